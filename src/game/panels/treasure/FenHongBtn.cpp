#include "game/panels/treasure/FenHongBtn.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/treasure/RankPanel.h"
#include "game/shell/UIManager.h"

namespace game {

void FenHongBtn::Init() {
  const std::string money =
      engine::Format::Fixed(GameData::Instance().PlayerInfo().dayEarnings, 2) + engine::Tr("unit.yuan");
  engine::Log::Info("分红" + money);
  if (text) text->text = money;
}

void FenHongBtn::Btn() {
  if (RankPanel* rank = UIManager::Get<RankPanel>()) {
    rank->Show();
  } else {
    engine::Log::Warn("没有找到面板 RankPanel");
  }
}

}  // namespace game

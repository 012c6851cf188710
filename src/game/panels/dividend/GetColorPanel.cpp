#include "game/panels/dividend/GetColorPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/GamePanel.h"
#include "game/panels/SetShown.h"
#include "game/platform/android/AdControl.h"
#include "game/panels/treasure/RankPanel.h"
#include "game/shell/UIManager.h"

namespace game {

void GetColorPanel::Start() {
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
  if (goBtn) goBtn->onClick.AddListener([this] { Go(); });
  if (remindBtn) remindBtn->onClick.AddListener([this] { Remind(); });
}

void GetColorPanel::Show() {
  GameData& data = GameData::Instance();
  data.AddColorBall();
  if (showText) showText->text = engine::Tr("dividend.owned") + std::to_string(data.PlayerInfo().colorBall);
  SetShown(remindBtn, data.PlayerInfo().canRemind);
  BasePanel::Show();
}

void GetColorPanel::Go() {
  if (BasePanel* rank = UIManager::Get<RankPanel>()) {
    rank->Show();
  } else {
    engine::Log::Warn("没有找到面板 RankPanel");
  }
  Close();
}

void GetColorPanel::Remind() {
  SetShown(remindBtn, false);
  AdControl::Instance().RemindTomorrow();
  GameData& data = GameData::Instance();
  data.SetCanRemind(false);
}

}  // namespace game

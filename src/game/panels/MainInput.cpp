#include "game/panels/MainInput.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/AwardPanel.h"
#include "game/panels/ExitPanel.h"
#include "game/shell/UIManager.h"

namespace game {

void MainInput::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
  if (ExitPanel* exit = UIManager::Get<ExitPanel>()) exit->Open();
}

void MainInput::MissBuy(std::string_view idText) {
  int id = 0;
  const char* end = idText.data() + idText.size();
  auto [ptr, ec] = std::from_chars(idText.data(), end, id);
  if (ec != std::errc() || ptr != end) {
    engine::Log::Warn("补单编号无法识别: " + std::string(idText));
    return;
  }
  const PropShopInfo* info = StaticData::Instance().GetPropShopInfo(id);
  if (!info) return;
  if (AwardPanel* award = UIManager::Get<AwardPanel>()) award->ShowAward(info);
  GameData::Instance().AddHeavyBall(info->HeavyBallCount);
  GameData::Instance().AddSmokeBall(info->SmokeBallCount);
}

}  // namespace game

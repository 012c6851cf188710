#include "game/panels/UpgradePanel.h"

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/GameData.h"
#include "game/data/SatAdd.h"
#include "game/data/StaticData.h"
#include "game/panels/GamePanel.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/play/PlayStage.h"
#include "game/panels/HBPanel.h"
#include "game/panels/SetShown.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/PETimeUnit.h"
#include "game/shell/TimerSystem.h"
#include "game/shell/TryParseExtension.h"
#include "game/panels/SetShown.h"
#include "game/panels/treasure/TreasurePage.h"
#include "game/panels/dividend/GetColorPanel.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

// The roll is fixed: the table's odds decide the reward alone.
constexpr int kRoll = 90;

// "min,max" as the two texts around the comma.
std::pair<std::string, std::string> RangeTexts(const std::string& range) {
  // Only the first comma splits. A text without one stands for both ends, so "5" reads as "5~5" in
  // the odds and draws exactly 5.
  const size_t comma = range.find(',');
  if (comma == std::string::npos) return {range, range};
  return {range.substr(0, comma), range.substr(comma + 1)};
}

// A whole number from min to max of the range, both included.
int DrawFrom(const std::string& range) {
  // The added 1 makes the upper bound reachable: "2,5" calls Range(2, 6) and yields 2 to 5. SatAdd
  // is used in place of a plain + so that a huge table value cannot overflow.
  const auto [lo, hi] = RangeTexts(range);
  return engine::Random::Range(TryParseExtension::TryParseInt(lo), SatAdd(TryParseExtension::TryParseInt(hi), 1));
}

std::string OddsLine(float point, const std::string& range, std::string_view what) {
  const auto [lo, hi] = RangeTexts(range);
  return engine::Format::General(point * 100) + engine::Tr("upgrade.chance") + lo + "~" + hi + std::string(what);
}

// Falls back to grade 0 while there is no model info.
int Grade() {
  const game::ModelInfo* mode = GameData::Instance().ModelInfo();
  return mode ? mode->Grade : 0;
}

}  // namespace

void UpgradePanel::Awake() {
  BasePanel::Awake();
  if (giftBtn) giftBtn->onClick.AddListener([this] { ShowTip(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
  if (exitBtn) exitBtn->onClick.AddListener([this] { ExitBtn(); });
  if (openHBBtn) openHBBtn->onClick.AddListener([this] { OpenHB(); });
  if (doubleBtn) doubleBtn->onClick.AddListener([this] { Double(); });
}

void UpgradePanel::Show() {
  BasePanel::Show();
  r = 0;
  SetShown(descriptPanel, true);
  SetShown(getPanel, false);

  const LevelInfo* next = StaticData::Instance().GetLevelInfo(SatAdd(Grade(), 1));
  engine::Transform* lines = descriptPanel ? descriptPanel->Find("miaosu") : nullptr;
  if (next && lines && lines->childCount() >= 3) {
    const std::string texts[] = {OddsLine(next->HBPoint, next->HBRange, engine::Tr("upgrade.yuan_packet")),
                                 OddsLine(next->ColorPoint, next->ColorRang, engine::Tr("upgrade.n_jokers")),
                                 OddsLine(next->JumpPoint, next->JumpRang, engine::Tr("upgrade.n_jump"))};
    for (int i = 0; i < 3; ++i) {
      if (auto* t = lines->GetChild(i)->gameObject().GetComponent<engine::Text>()) t->text = texts[i];
    }
  }

  SetShown(exitBtn, false);
  engine::Ref<UpgradePanel> self(this);
  TimerSystem::Instance()->AddTimeTask(
      [self] {
        if (self) SetShown(self->exitBtn, true);
      },
      2, 1, false, PETimeUnit::Second);
}

void UpgradePanel::ShowRewad() {
  if (UIManager::IsPanelOpen<TreasurePage>() || UIManager::IsPanelOpen<HBPanel>() || UIManager::IsPanelOpen<GetColorPanel>()) {
    // The field stopped counting drops for this screen; since it does not open, counting goes on now.
    PlayModes::Stage().ResumeDropCount();
    return;
  }
  Show();
  prop = 0;
  propNum = 0;
  can = 0;
  SetShown(doubleBtn, false);
  SetShown(tomorrwBtn, false);
  SetShown(openHBBtn, false);
  SetShown(descriptPanel, false);
  SetShown(tommorrwTip, false);
  SetShown(getPanel, true);

  const LevelInfo* info = StaticData::Instance().GetLevelInfo(Grade());
  if (!info) return;
  r = kRoll;
  auto sprite = [this](size_t i) { return i < allSprite.size() ? allSprite[i] : nullptr; };
  if (info->JumpPoint * 100 > r) {
    if (rewardImg) rewardImg->sprite = sprite(0);
    can = 1;
    prop = 1;
    SetShown(doubleBtn, true);
    propNum = DrawFrom(info->ColorRang);
    if (rewardText) rewardText->text = engine::Tr("upgrade.joker_x") + std::to_string(propNum);
  } else if ((info->JumpPoint + info->ColorPoint) * 100 > r) {
    if (rewardImg) rewardImg->sprite = sprite(1);
    can = 1;
    prop = 2;
    SetShown(doubleBtn, true);
    propNum = DrawFrom(info->JumpRang);
    if (rewardText) rewardText->text = engine::Tr("upgrade.bouncy_x") + std::to_string(propNum);
  } else {
    if (rewardImg) rewardImg->sprite = sprite(2);
    auto* openImage = openHBBtn ? openHBBtn->gameObject().GetComponent<engine::Image>() : nullptr;
    if (GameData::Instance().PlayerInfo().isFristJoin) {
      if (rewardText) rewardText->text = engine::Tr("packet.newcomer");
      SetShown(exitBtn, false);
      if (openImage) openImage->sprite = noViedo;
    } else {
      if (rewardText) rewardText->text.clear();
      if (openImage) openImage->sprite = hbVideo;
    }
    SetShown(openHBBtn, true);
  }
}

void UpgradePanel::ShowTip() {
  if (!tip) return;
  SetShown(tip, true);
  auto* rt = tip->gameObject().GetComponent<engine::RectTransform>();
  if (!rt) return;
  // The tip rises to y 170 in 0.8 seconds, then goes back to 65 and hides, so the next click
  // starts from the low position again.
  engine::UITweens::AnchorPos(*rt, {0, 170}, 0.8f)->OnComplete([ref = engine::Ref<engine::RectTransform>(rt)] {
    if (!ref) return;
    ref->SetAnchoredPosition({0, 65});
    ref->gameObject().SetActive(false);
  });
}

void UpgradePanel::ExitBtn() {
  if (PlayModes::Stage().CountExitIsSecond()) AdControl::Instance().ShowIntAd("hcq");
  GamePanel* hud = UIManager::Get<GamePanel>();
  if (hud && hud->flyHB) {
    engine::Transform& fly = hud->flyHB->transform();
    if (fly.localScale() == engine::Vec3(0, 0, 0)) {
      engine::Tweens::Scale(fly, 1.0f, 0.5f);
      engine::Tweens::Scale(fly, 0.0f, 0.5f)->SetDelay(10);
    }
  }
  Exit();
}

void UpgradePanel::Exit() {
  PlayModes::Running().ContinueGame();
  if (can == 1) {
    if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->PlayerEffect(prop, propNum);
  }
  Close();
}

// The red-packet panel will not open over this one, so this one goes first.
void UpgradePanel::OpenHB() {
  if (GameData::Instance().PlayerInfo().isFristJoin) {
    Exit();
    HBPanel::Open("", "", false, false, false, "", nullptr);
    return;
  }
  AdControl::Instance().SendEvent("packetp", std::to_string(Grade()));
  AdControl::Instance().ShowRwAd("hcq_hb_video", [this] {
    Exit();
    HBPanel::Open("", "hcq_hb_double_video", false, true, false, "", nullptr);
  });
}

void UpgradePanel::Double() {
  AdControl::Instance().ShowRwAd("level_up_dj_double_video", [this] {
    if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->PlayerEffect(prop, 2 * propNum);
    can = 0;
    Exit();
  });
}

void UpgradePanel::Close() {
  BasePanel::Close();
  TimerSystem::Instance()->AddTimeTask([] { AdControl::Instance().ShowBanner(); }, 10, 1, false, PETimeUnit::Second);
  TimerSystem::Instance()->AddTimeTask([] { PlayModes::Stage().ResumeDropCount(); }, 2, 1, false,
                                       PETimeUnit::Second);
}

}  // namespace game

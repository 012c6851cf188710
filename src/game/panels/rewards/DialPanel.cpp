#include "game/panels/rewards/DialPanel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/SetShown.h"
#include "game/panels/rewards/DialItem.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/ADPanel.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/UIManager.h"
#include "game/shell/UiSounds.h"

namespace game {

void DialPanel::Start() {
  if (turn) turn->onClick.AddListener([this] { Turn(); });
  if (exit) exit->onClick.AddListener([this] { Close(); });
}

void DialPanel::Show() {
  BasePanel::Show();
  SetShown(gain, false);
  SetShown(exit, true);
  // Reopening during a spin must neither offer another turn nor move the pointer. Otherwise the
  // pointer goes back to 180 degrees, the angle a new spin starts from.
  SetShown(turn, !spinning);
  if (pointer && !spinning) pointer->SetLocalEulerAngles({0, 0, 180});
  ShowGold();
}

void DialPanel::ShowGold() {
  if (goldText) goldText->text = std::to_string(GameData::Instance().PlayerInfo().Gold);
}

void DialPanel::Turn() {
  if (spinning) return;
  engine::Ref<DialPanel> self(this);
  AdControl::Instance().ShowRwAd(
      "lottery_video",
      [self] {
        if (self && !self->spinning) self->StartSpin(engine::Random::Range(0, 6));
      },
      nullptr,
      [] {
        if (ADPanel* ad = UIManager::Get<ADPanel>()) ad->Show();
      });
}

void DialPanel::StartSpin(int drawn) {
  SetShown(turn, false);
  index = drawn;
  spinning = true;
  GameData::Instance().WriteNowTime();
  if (!pointer) {
    Pay();
    return;
  }
  engine::Ref<DialPanel> self(this);
  UiSounds::SpinTicks(SpinSeconds(index), 28);
  engine::Tweens::Rotate(*pointer, {0, 0, -(60.0f * static_cast<float>(index) + 1440.0f)}, SpinSeconds(index),
                         engine::RotateMode::WorldAxisAdd)
      ->SetEase(engine::Ease::OutCubic)
      ->OnComplete([self] {
        if (self) self->Pay();
      });
}

void DialPanel::Pay() {
  spinning = false;
  UiSounds::Play(UiSounds::kWin);
  const std::vector<DialInfo> rows = StaticData::Instance().GetDialInfoList();
  if (index >= 0 && index < static_cast<int>(rows.size())) {
    const DialInfo& row = rows[static_cast<size_t>(index)];
    GameData& data = GameData::Instance();
    const char* iconPath = nullptr;
    switch (row.AwardType) {
      case AwardType::Gold:
        data.AddGold(row.Num);
        UiSounds::Play(UiSounds::kCoin);
        iconPath = "Textures/coin";
        break;
      case AwardType::SmokeBall:
        data.AddSmokeBall(row.Num);
        iconPath = "Textures/ShuffleBallIcon";
        break;
      case AwardType::HeavyBall:
        data.AddHeavyBall(row.Num);
        iconPath = "Textures/JokerBallIcon";
        break;
      default:
        break;
    }
    engine::Sprite* sprite = iconPath ? engine::Resources::Load<engine::Sprite>(iconPath) : nullptr;
    for (int i = 0; i < row.Num && iconPath; ++i) {
      engine::GameObject* go = ObjectPool::Instance()->Spawn("DialItem", "UI/", award);
      if (!go) break;
      go->transform().SetLocalPosition(
          {engine::Random::Range(-200.0f, 200.0f), engine::Random::Range(-200.0f, 200.0f), 0});
      if (auto* item = go->GetComponent<DialItem>()) item->SetIcon(sprite);
      const engine::Vec3 target = gold ? gold->position() : go->transform().position();
      engine::Ref<engine::GameObject> ref(go);
      engine::Tweens::Move(go->transform(), target, 0.5f)->SetDelay(0.5f)->OnComplete([ref] {
        if (ref) ObjectPool::Instance()->Unspawn(ref.Get());
      });
    }
  } else {
    engine::Log::Warn("没有找到对应转盘信息" + std::to_string(index));
  }
  ShowGold();
  EventSystem::Broadcast(EventDefine::UpdateUI);
}

}  // namespace game

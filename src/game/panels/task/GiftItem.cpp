#include "game/panels/task/GiftItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/panels/SetShown.h"
#include "game/panels/task/GiftPanel.h"
#include "game/shell/UiSounds.h"

namespace game {

void GiftItem::Start() {
  if (auto* b = gameObject().GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnClick(); });
}

void GiftItem::OnClick() {
  // isChose is set before the shake begins, so a second tap during it spends no further key.
  if (isChose || !giftPanel || giftPanel->keys <= 0) return;
  isChose = true;
  giftPanel->SpendKey();
  Open();
}

void GiftItem::Open() {
  engine::Ref<GiftItem> self(this);
  engine::Transform* shaking = chest ? chest : &transform();
  engine::Tweens::Kill(&shaking->gameObject());
  shaking->SetRotation(engine::Quat(1, 0, 0, 0));
  // A shake of the closed chest for two seconds, then the lid comes off.
  engine::Tweens::NewSequence()
      ->Append(engine::Tweens::Rotate(*shaking, {0, 0, 12}, 0.1f))
      ->Append(engine::Tweens::Rotate(*shaking, {0, 0, -12}, 0.2f))
      ->Append(engine::Tweens::Rotate(*shaking, {0, 0, 0}, 0.1f))
      ->SetLoops(5)
      ->SetTarget(&shaking->gameObject())
      ->OnComplete([self] {
        GiftItem* g = self.Get();
        if (!g || !g->isChose) return;
        engine::Transform* t = g->chest ? g->chest : &g->transform();
        t->SetRotation(engine::Quat(1, 0, 0, 0));
        SetShown(g->box, false);
        SetShown(g->effect, true);
        UiSounds::Play(UiSounds::kChest);
        SetShown(g->coinBox, true);
        if (g->coinBox) {
          g->coinBox->transform().SetLocalScale(engine::Vec3(0.3f));
          engine::Tweens::Scale(g->coinBox->transform(), 1.0f, 0.3f);
        }
        if (!g->isSpecial) g->FlyCoins();
        if (g->giftPanel) g->giftPanel->GetGiftInfo(*g);
      });
}

// A few coins leave the chest for the top of the screen, where the gold is counted.
void GiftItem::FlyCoins() {
  if (!coin || !giftPanel) return;
  UiSounds::Play(UiSounds::kCoin);
  engine::Transform& root = giftPanel->transform();
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*coin, &root);
    copy->SetActive(true);
    copy->transform().SetPosition(coin->transform().position());
    copy->transform().SetLocalScale(engine::Vec3(0.6f));
    const engine::Vec3 end = root.TransformPoint({-250, 600, 0});
    engine::Tweens::Move(copy->transform(), end, 0.5f)->SetDelay(0.08f * static_cast<float>(i))->OnComplete(
        [ref = engine::Ref<engine::GameObject>(copy)] {
          if (engine::GameObject* go = ref.Get()) engine::GameObject::Destroy(go);
        });
  }
}

void GiftItem::ResetView() {
  engine::Transform* t = chest ? chest : &transform();
  // The shake is stopped before the rotation is reset, or it would go on turning the chest.
  engine::Tweens::Kill(&t->gameObject());
  t->SetRotation(engine::Quat(1, 0, 0, 0));
  isChose = false;
  SetShown(special, false);
  SetShown(coin, false);
  SetShown(coinBox, false);
  SetShown(cointext, false);
  SetShown(effect, false);
  SetShown(box, true);
  ClearPrize();
}

void GiftItem::ClearPrize() {
  isBouneBall = isBoardSkin = isBoard = isHeavyBall = isSmokeBall = false;
}

}  // namespace game

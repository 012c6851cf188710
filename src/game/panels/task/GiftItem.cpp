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

namespace game {

void GiftItem::Start() {
  if (auto* b = gameObject().GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnClick(); });
}

void GiftItem::OnClick() {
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
        SetShown(g->coinBox, true);
        if (g->coinBox) {
          g->coinBox->transform().SetLocalScale(engine::Vec3(0.3f));
          engine::Tweens::Scale(g->coinBox->transform(), 1.0f, 0.3f);
        }
        if (g->giftPanel) g->giftPanel->GetGiftInfo(*g);
      });
}

void GiftItem::ResetView() {
  engine::Transform* t = chest ? chest : &transform();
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

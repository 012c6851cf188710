#include "game/modes/stacking/views/CoinEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/views/CoinView.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/shell/UiSounds.h"

namespace game {

using engine::Vec3;

void CoinEffect::ShowEffect(float num, Vec3 pos) {
  UiSounds::Play(UiSounds::kCoin);
  transform().SetPosition(pos);
  for (engine::GameObject* c : mCoinEffect) {
    engine::Tweens::Kill(c);
    c->SetActive(false);
    c->transform().SetLocalPosition({0, 0, 0});
  }
  gameObject().SetActive(true);
  ShowCoinEffect(num);
}

void CoinEffect::ShowCoinEffect(float num) {
  MergeMainGame* g = MergeMainGame::mThis;
  engine::Transform* icon = g && g->mMainView && g->mMainView->mCoinView ? g->mMainView->mCoinView->mCoinIcon : mParentTra;
  landed = 0;
  const int count = static_cast<int>(mCoinEffect.size());
  // Without coins no landing callback would ever run, so the amount is paid right away.
  if (count == 0) {
    HideView();
    if (g) g->AddCoin(num);
    return;
  }
  for (int i = 0; i < count; ++i) {
    engine::GameObject* c = mCoinEffect[static_cast<size_t>(i)];
    const Vec3 offset(static_cast<float>(engine::Random::Range(-100, 100)), static_cast<float>(engine::Random::Range(-100, 100)), 0);
    auto seq = engine::Tweens::NewSequence();
    // Coins start 0.05 s apart and take 0.75 s each, so with ten coins the last lands after about
    // 1.2 s.
    seq->AppendInterval(0.05f * static_cast<float>(i));
    seq->AppendCallback([c] { c->SetActive(true); });
    seq->Append(engine::Tweens::LocalMove(c->transform(), offset, 0.25f));
    seq->Append(engine::Tweens::Move(c->transform(), icon ? icon->position() : Vec3(0), 0.5f));
    seq->AppendCallback([this, c, count, num] {
      c->SetActive(false);
      c->transform().SetLocalPosition({0, 0, 0});
      if (++landed < count) return;
      HideView();
      // Looks the controller up again because it may have gone while the coins were flying.
      if (MergeMainGame* game = MergeMainGame::mThis) game->AddCoin(num);
    });
    seq->SetTarget(c);
  }
}

void CoinEffect::HideView() { gameObject().SetActive(false); }

}  // namespace game

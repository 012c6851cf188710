/*
 * Plays one of four looping picture animations, chosen by the animation field when the object is
 * enabled and stopped when it is disabled. Each loop calls Stop, puts its pictures back at their
 * start and builds a sequence whose last callback starts the loop again. The third is split in
 * two: showAnimationThre hands over to PlayfourMerge, which restarts it. Sequences take this
 * component as target so that Stop can find them.
 */
#include "game/modes/stacking/views/GuildOneAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

using engine::Tweens::LocalMoveY;
using engine::Vec3;

namespace {

void Shown(engine::Transform* t, bool on) {
  if (t) t->gameObject().SetActive(on);
}

void SetY(engine::Transform* t, float y) {
  if (!t) return;
  Vec3 p = t->localPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

void SetNumber(engine::Transform* t, const std::vector<engine::Sprite*>& sprites, size_t i) {
  // An index past the end keeps the present picture, so a short sprite list is harmless to the
  // loop.
  if (!t || i >= sprites.size()) return;
  if (auto* img = t->gameObject().GetComponent<engine::Image>()) img->sprite = sprites[i];
}

// Drawing order among the guide's pictures: a higher order draws in front.
void Order(engine::Transform* t, int order) {
  // The index is held to the last child: order 6 among five children becomes 4.
  if (!t || !t->parent()) return;
  t->SetSiblingIndex(std::min<int>(order, static_cast<int>(t->parent()->childCount()) - 1));
}

}  // namespace

void GuildOneAnimator::OnEnable() {
  switch (animation) {
    case 1: showAnimationOne(); break;
    case 2: showAnimationTwo(); break;
    case 3: showAnimationThre(); break;
    default: showAnimatorfour(); break;
  }
}

void GuildOneAnimator::OnDisable() { Stop(); }

void GuildOneAnimator::Stop() {
  for (engine::Transform* t : {oneTra, twoTra, threeTra, fourTra, thumbTra}) {
    if (t) engine::Tweens::Kill(&t->gameObject());
  }
  // Ends the sequences, which target this component and not the pictures killed above;
  // CancelInvoke then drops a restart that is still waiting.
  engine::Tweens::Kill(this);
  CancelInvoke();
}

void GuildOneAnimator::showAnimationOne() {
  if (!oneTra || !threeTra) return;
  Stop();
  Shown(thumbTra, true);
  SetY(oneTra, -202);
  auto seq = engine::Tweens::NewSequence();
  // Rises past its resting height, measured from the third picture, then settles at 59 once the
  // hand has gone.
  seq->Append(LocalMoveY(*oneTra, threeTra->localPosition().y + 117.333336f, 1.0f));
  seq->AppendCallback([this] { Shown(thumbTra, false); });
  seq->Append(LocalMoveY(*oneTra, 59, 0.2f));
  seq->AppendInterval(0.4f);
  // Goes through Invoke because showAnimationOne begins with Stop, which would kill the very
  // sequence that is running this callback.
  seq->AppendCallback([this] { Invoke([this] { showAnimationOne(); }, 0); });
  seq->SetTarget(this);
}

void GuildOneAnimator::showAnimationTwo() {
  if (!oneTra || !twoTra || !threeTra) return;
  Stop();
  Shown(thumbTra, true);
  SetY(oneTra, -202);
  SetY(twoTra, -86);
  SetY(threeTra, -10);
  Order(oneTra, 3);
  auto seq = engine::Tweens::NewSequence();
  seq->Append(LocalMoveY(*oneTra, -149, 0.3f));
  // Both pushed pictures start at 0.1 and take 0.2 seconds, so they finish with the 0.3-second
  // rise of the first.
  seq->Insert(0.1f, LocalMoveY(*twoTra, -56, 0.2f));
  seq->Insert(0.1f, LocalMoveY(*threeTra, 21, 0.2f));
  seq->AppendCallback([this] {
    // The moving cube was in front during the push and now drops behind its neighbours.
    Order(oneTra, 1);
    Shown(thumbTra, false);
  });
  seq->Append(LocalMoveY(*oneTra, -128, 0.2f));
  seq->AppendInterval(0.4f);
  seq->AppendCallback([this] { Invoke([this] { showAnimationTwo(); }, 0); });
  seq->SetTarget(this);
}

void GuildOneAnimator::showAnimationThre() {
  if (!oneTra || !twoTra || !threeTra || !fourTra) return;
  Stop();
  const float ys[] = {-201, -72, -9, 60};
  engine::Transform* ts[] = {oneTra, twoTra, threeTra, fourTra};
  for (int i = 0; i < 4; ++i) {
    SetY(ts[i], ys[i]);
    Shown(ts[i], true);
    ts[i]->SetLocalScale(Vec3(1));
  }
  SetNumber(threeTra, m_NumSprite, 1);
  SetNumber(fourTra, m_NumSprite, 2);
  Order(fourTra, 4);
  Order(oneTra, 6);
  auto seq = engine::Tweens::NewSequence();
  seq->Append(LocalMoveY(*oneTra, 80, 1.0f));
  // Starts while the first cube is still rising and ends at 0.8 seconds, clearing the way before
  // it arrives at 1.0.
  seq->Insert(0.6f, LocalMoveY(*fourTra, 132, 0.2f));
  seq->Append(LocalMoveY(*oneTra, 62, 0.2f));
  seq->AppendCallback([this] {
    Order(oneTra, 4);
    Order(fourTra, 5);
  });
  seq->AppendInterval(0.4f);
  seq->AppendCallback([this] { PlayfourMerge(); });
  seq->SetTarget(this);
}

// Relies on showAnimationThre for the null checks and starting places. It doesn't call Stop, since
// it is entered from that method's last callback.
void GuildOneAnimator::PlayfourMerge() {
  auto seq = engine::Tweens::NewSequence();
  seq->Append(engine::Tweens::Scale(*oneTra, 0.0f, 0.3f));
  seq->Join(LocalMoveY(*fourTra, 60, 0.3f));
  // The third picture changes from sprite 1 to 2 while the first cube shrinks, so it matches the
  // fourth before they join.
  seq->InsertCallback(0.1f, [this] { SetNumber(threeTra, m_NumSprite, 2); });
  seq->AppendCallback([this] { Shown(oneTra, false); });
  seq->AppendInterval(0.2f);
  seq->Append(LocalMoveY(*threeTra, twoTra->localPosition().y, 0.2f));
  // Starts with the third picture but takes twice as long, so it arrives last and is the one left
  // visible, with sprite 4.
  seq->Join(LocalMoveY(*fourTra, twoTra->localPosition().y, 0.4f));
  seq->AppendCallback([this] {
    Shown(twoTra, false);
    Shown(threeTra, false);
    SetNumber(fourTra, m_NumSprite, 4);
  });
  seq->AppendInterval(0.4f);
  seq->AppendCallback([this] { Invoke([this] { showAnimationThre(); }, 0); });
  seq->SetTarget(this);
}

void GuildOneAnimator::showAnimatorfour() {
  if (!oneTra || !twoTra || !thumbTra) return;
  Stop();
  Shown(oneTra, true);
  // The second picture stands for the pressed result, so it stays hidden until the hand has moved
  // in.
  Shown(twoTra, false);
  oneTra->SetLocalScale(Vec3(1));
  thumbTra->SetLocalPosition({76, -42, 0});
  auto seq = engine::Tweens::NewSequence();
  seq->Append(engine::Tweens::Scale(*oneTra, 1.1f, 0.5f));
  seq->Join(engine::Tweens::LocalMove(*thumbTra, Vec3(66, -24, 0), 0.5f));
  seq->AppendCallback([this] {
    Shown(oneTra, false);
    Shown(twoTra, true);
  });
  seq->AppendInterval(0.4f);
  seq->AppendCallback([this] { Invoke([this] { showAnimatorfour(); }, 0); });
  seq->SetTarget(this);
}

}  // namespace game

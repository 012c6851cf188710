#include "engine/tween/TweenSystem.h"

#include "engine/core/ChangeEpoch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

TweenSystem& TweenSystem::Get() {
  static TweenSystem instance;
  World::Get().AddSystem(&instance);
  return instance;
}

TweenSystem::~TweenSystem() {
  // Callbacks may hold their own tween; break those loops before the memory goes.
  for (TweenRef& t : tweens_) t->Release();
}

void TweenSystem::Add(TweenRef t) {
  if (!t) return;
  t->addedFrame_ = Time::frameCount();
  tweens_.push_back(std::move(t));
}

bool TweenSystem::Unseen(Tween& t, const Transform& only) {
  // The group found last time still hides it while nothing above was added, removed, switched or moved.
  if (t.hider_ && t.hiderEpoch_ == ChangeEpoch::Now() && t.hider_->Hides()) return true;
  t.hider_ = CanvasGroup::HidingGroup(only.gameObject());
  t.hiderEpoch_ = ChangeEpoch::Now();
  return t.hider_ != nullptr;
}

void TweenSystem::AdvanceTweens(float dt, float realDt) {
  const int frame = Time::frameCount();
  // Only the tweens present now: ones made by callbacks wait for the next frame.
  const size_t n = tweens_.size();
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t->active_ && !t->nested_) {
      const float step = t->addedFrame_ == frame ? 0.0f : (t->realTime_ ? realDt : dt);
      // An endless loop on a hidden panel: its state is worked out from its time alone when it is seen.
      const Transform* only = t->loops_ < 0 && t->started_ && t->playing_ && !t->backwards_ && !t->TargetDead()
                                  ? t->OnlyTurnsOrScales()
                                  : nullptr;
      if (only && Unseen(*t, *only)) {
        t->elapsed_ += step;
        unseen_.emplace_back(t, only);
      } else {
        t->Tick(step);
      }
    }
    if (t->active_ && !t->nested_) {
      if (kept != i) tweens_[kept] = std::move(tweens_[i]);
      ++kept;
    } else if (!t->nested_) {
      t->Release();
    }
  }
  // Keep the ones added during the pass, after the survivors.
  for (size_t i = n; i < tweens_.size(); ++i) {
    if (kept != i) tweens_[kept] = std::move(tweens_[i]);
    ++kept;
  }
  tweens_.resize(kept);
  // A panel shown by a tween later in the pass shows these in their phase in this same frame.
  for (auto [t, only] : unseen_) {
    if (t->active_ && !Unseen(*t, *only)) t->Goto(t->elapsed_, true);
  }
  unseen_.clear();
}

void TweenSystem::Reset() {
  std::vector<TweenRef> all;
  all.swap(tweens_);
  for (TweenRef& t : all) {
    t->Die(false);
    t->Release();
  }
}

int TweenSystem::KillAll(const Object* target, bool complete) {
  int killed = 0;
  // By index: completing a tween may start others. A callback run by AdvanceTweens can get here while
  // the list is being compacted, so moved-from (empty) slots are skipped.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t && t->active_ && !t->nested_ && t->target_ == target && target) {
      t->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  int killed = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t && t->active_ && !t->nested_) {
      t->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::CountOf(const Object* target) const {
  int n = 0;
  for (const TweenRef& t : tweens_) {
    if (t && t->active_ && !t->nested_ && !t->TargetDead() && t->target_ == target) ++n;
  }
  return n;
}

int TweenSystem::Count() const {
  int n = 0;
  for (const TweenRef& t : tweens_) {
    if (t && t->active_ && !t->nested_ && !t->TargetDead()) ++n;
  }
  return n;
}

}  // namespace engine

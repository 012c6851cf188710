#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

SequenceRef Sequence::SelfSequence() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::CanChange() {
  if (started_ || !IsActive()) {
    Log::Warn("Sequence: already running or killed; it can no longer be changed");
    return false;
  }
  return true;
}

bool Sequence::Adopt(const TweenRef& tween) {
  if (!tween || tween.get() == this || !tween->active_ || tween->nested_) {
    Log::Warn("Sequence: a tween that is missing, killed or already in a sequence cannot be added");
    return false;
  }
  if (tween->started_) {
    Log::Warn("Sequence: a tween that has already started cannot be added");
    return false;
  }
  // An infinite length would make the item's span, and with it the sequence's duration_, infinite
  // too.
  if (!std::isfinite(tween->FullDuration())) {
    Log::Warn("Sequence: endless loops cannot be nested; the tween runs once");
    tween->loops_ = 1;
  }
  tween->nested_ = true;
  return true;
}

void Sequence::Place(double at, Item item) {
  // lastStart_ is where a following Join goes. Append a 2 s tween and Join one of 3 s: both start
  // at 0, duration_ grows to 3, and the next Append starts at 3.
  item.at = std::max(0.0, at);
  lastStart_ = item.at;
  duration_ = std::max(duration_, static_cast<float>(item.at + item.span));
  items_.push_back(std::move(item));
}

void Sequence::ShiftAll(double by) {
  for (Item& it : items_) it.at += by;
  duration_ += static_cast<float>(by);
}

SequenceRef Sequence::Append(const TweenRef& tween) {
  // CanChange must come first, because Adopt marks the tween as nested and a refused call should
  // leave it untouched. The sequence is returned either way, so a chain goes on.
  if (CanChange() && Adopt(tween)) Place(duration_, Item{0, tween->FullDuration(), tween, nullptr});
  return SelfSequence();
}

SequenceRef Sequence::Join(const TweenRef& tween) {
  if (CanChange() && Adopt(tween)) Place(lastStart_, Item{0, tween->FullDuration(), tween, nullptr});
  return SelfSequence();
}

SequenceRef Sequence::Insert(float atSeconds, const TweenRef& tween) {
  if (CanChange() && Adopt(tween)) Place(atSeconds, Item{0, tween->FullDuration(), tween, nullptr});
  return SelfSequence();
}

SequenceRef Sequence::Prepend(const TweenRef& tween) {
  if (CanChange() && Adopt(tween)) {
    const double span = tween->FullDuration();
    ShiftAll(span);
    Place(0, Item{0, span, tween, nullptr});
  }
  return SelfSequence();
}

SequenceRef Sequence::AppendInterval(float seconds) {
  if (CanChange()) {
    // A gap is not an item, but it moves the point for Join: after a 1 s tween and a 2 s interval,
    // Join starts at 1, together with the gap.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
  }
  return SelfSequence();
}

SequenceRef Sequence::PrependInterval(float seconds) {
  if (CanChange()) ShiftAll(std::max(0.0f, seconds));
  return SelfSequence();
}

SequenceRef Sequence::AppendCallback(TweenCallback fn) {
  if (CanChange()) Place(duration_, Item{0, 0, nullptr, std::move(fn)});
  return SelfSequence();
}

SequenceRef Sequence::InsertCallback(float atSeconds, TweenCallback fn) {
  if (CanChange()) Place(atSeconds, Item{0, 0, nullptr, std::move(fn)});
  return SelfSequence();
}

void Sequence::Startup() {
  // DriveTo stops at the first item that lies ahead, so it relies on this order. The stable sort
  // keeps items with equal starts in their items_ order.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void Sequence::ApplyLoop(int loop, double position) {
  const double d = duration_;
  // A sequence without length counts as being at its end at once.
  double f = d > 0 ? position * invDuration_ : 1.0;
  if (loopType_ == LoopType::Yoyo && (loop & 1)) f = 1.0 - f;
  // Linear skips EaseValue, whose float argument would round the sequence time.
  const double s = ease_ == Ease::Linear ? f * d : d * EaseValue(ease_, static_cast<float>(f));
  if (loop != shownLoop_) {
    // A new Restart loop replays from the top; Yoyo simply turns round.
    if (loop > shownLoop_ && loopType_ != LoopType::Yoyo) RewindItems();
    shownLoop_ = loop;
  }
  DriveTo(s);
}

void Sequence::DriveTo(double s) {
  // Copied because a callback may call Goto on this sequence, which sets firing_ anew.
  const bool fire = firing_;
  constexpr double eps = kTimeEpsilon;
  // shown_ begins at -1, so time 0 takes the forward branch and callbacks placed at 0 run.
  if (s >= shown_) {
    for (Item& it : items_) {
      if (s + eps < it.at) break;  // sorted by start
      if (it.tween) {
        Tween& tw = *it.tween;
        // An item at 1 lasting 2 gets local time 2 when s is 5, so a long frame still brings it to
        // its end.
        const double local = std::clamp(s - it.at, 0.0, it.span);
        // A tween not yet started is let through even at local time 0, since Goto is what starts
        // it.
        if (!tw.active_ || (tw.started_ && local <= tw.elapsed_)) continue;  // nothing new for it
        tw.Goto(local, fire);
      } else if (!it.fired) {
        // Set before the call, so a callback that moves the sequence does not run itself again.
        it.fired = true;
        if (fire && it.callback) it.callback();
      }
      if (!IsActive()) return;  // a callback killed the sequence
    }
  } else {
    for (auto i = items_.rbegin(); i != items_.rend(); ++i) {
      Item& it = *i;
      if (it.tween) {
        Tween& tw = *it.tween;
        const double local = std::clamp(s - it.at, 0.0, it.span);
        if (!tw.active_ || !tw.started_ || local >= tw.elapsed_) continue;  // not reached, or already there
        tw.Goto(local, fire);
      } else if (it.fired && s + eps < it.at) {
        // Going back past a callback runs it again and re-arms it for the next forward pass.
        it.fired = false;
        if (fire && it.callback) it.callback();
      }
      if (!IsActive()) return;
    }
  }
  shown_ = s;
}

void Sequence::RewindItems() {
  // Latest first, so what the earliest items show is what stays.
  for (auto i = items_.rbegin(); i != items_.rend(); ++i) {
    if (i->tween) {
      // -1 lies below any local time, so DriveTo drives the child again even at local time 0.
      if (i->tween->active_) i->tween->Rewind(-1);
    } else {
      i->fired = false;
    }
  }
  shown_ = -1;
}

void Sequence::ShowStart() {
  RewindItems();
  shownLoop_ = 0;
}

void Sequence::OnDied() {
  for (Item& it : items_) {
    // Children die without their onKill callbacks.
    if (it.tween) it.tween->Die(false);
  }
}

void Sequence::Release() {
  Tween::Release();
  // The list is emptied before the children let go of their callbacks, so anything that reaches
  // back from there finds no items.
  std::vector<Item> items;
  items.swap(items_);
  for (Item& it : items) {
    if (it.tween) it.tween->Release();
  }
}

const Transform* Sequence::OnlyTurnsOrScales() const {
  if (HasFrameCallbacks()) return nullptr;
  const Transform* only = nullptr;
  for (const Item& item : items_) {
    if (item.callback) return nullptr;
    if (!item.tween) continue;  // an interval
    const Transform* t = item.tween->OnlyTurnsOrScales();
    if (!t || (only && t != only)) return nullptr;
    only = t;
  }
  return only;
}

}  // namespace engine

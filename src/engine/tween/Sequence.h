#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

using SequenceRef = std::shared_ptr<Sequence>;

// Tweens and callbacks placed on one timeline. A tween placed here is owned and driven by the sequence
// (the tween system no longer advances it); give a tween its delay and loops before placing it, as its
// length is taken then. Build the sequence in the frame it is made; once it runs it is fixed.
// A sequence eases its own time linearly unless told otherwise.
class Sequence : public Tween {
 public:
  Sequence();

  SequenceRef Append(const TweenRef& tween);                // after everything so far
  SequenceRef Join(const TweenRef& tween);                  // with the last item placed
  SequenceRef Insert(float atSeconds, const TweenRef& tween);
  SequenceRef Prepend(const TweenRef& tween);               // before everything, which moves later
  SequenceRef AppendInterval(float seconds);
  SequenceRef PrependInterval(float seconds);
  SequenceRef AppendCallback(TweenCallback fn);
  SequenceRef InsertCallback(float atSeconds, TweenCallback fn);

  size_t itemCount() const { return items_.size(); }
  // When every item turns or scales one and the same transform and there is no callback.
  const Transform* OnlyTurnsOrScales() const override;

 protected:
  void Startup() override;
  void ApplyLoop(int loop, double position) override;
  void Release() override;
  void OnDied() override;
  void ShowStart() override;

 private:
  struct Item {
    double at = 0;
    double span = 0;
    TweenRef tween;
    TweenCallback callback;
    bool fired = false;
  };

  SequenceRef SelfSequence();
  bool CanChange();
  bool Adopt(const TweenRef& tween);
  void Place(double at, Item item);
  void ShiftAll(double by);
  // Shows sequence time s: every item from the last shown time to s, in time order (reverse when going back).
  void DriveTo(double s);
  // Back to the beginning without callbacks, for the next Restart loop.
  void RewindItems();

  std::vector<Item> items_;
  double lastStart_ = 0;
  double shown_ = -1;  // sequence time last shown; -1 before the first
  int shownLoop_ = 0;
};

}  // namespace engine

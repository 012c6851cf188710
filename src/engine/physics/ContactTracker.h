#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class btDispatcher;

namespace engine {

class Collider;
class GameObject;

// Turns Bullet's contact manifolds into enter / stay / exit events per pair of colliders, once per step
// on each side, in the order Bullet keeps its manifolds (so a replay delivers in the same order).
class ContactTracker {
 public:
  // Reads the manifolds of the step that just ran.
  void Collect(btDispatcher& dispatcher);
  // Calls the hooks of every component on both sides; callbacks may destroy or deactivate anything.
  void Deliver();
  // A collider left the world: its pairs are dropped without an exit.
  void Forget(const Collider* c);
  void Clear();

 private:
  enum class Event { Enter, Stay, Exit };
  struct Seen;
  struct Pair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    uint64_t key = 0;
    bool trigger = false;
    Seen* seen = nullptr;  // its entry in seen_, valid while a and b are set (map nodes stay put)
  };

  static bool Usable(const Collider* c);
  static void DeliverSide(Collider* self, Collider* other, bool trigger, Event e);
  // checked: both sides were found usable just before, with no hook run since.
  static void DeliverTo(GameObject& target, Collider* self, Collider* other, bool trigger, Event e, bool checked);

  // What is known of a pair across steps: kept while it touches, so a resting pile's pairs cost no
  // allocation step after step.
  struct Seen {
    uint64_t current = 0;   // the step it was last collected in
    uint64_t previous = 0;  // the step it was last kept as touching, after delivery
    bool previousTrigger = false;
  };

  // The first pair read from the manifold at the same index last step; good while no entry of seen_ has
  // gone since (its Seen would be gone too).
  struct Memo {
    const void* manifold = nullptr;
    const Collider* a = nullptr;
    const Collider* b = nullptr;
    Seen* seen = nullptr;
    uint64_t erasures = 0;
  };
  void Erase(uint64_t key);

  std::vector<Memo> memo_;
  uint64_t erasures_ = 0;
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Pair> exits_;
  std::unordered_map<uint64_t, Seen> seen_;
  uint64_t step_ = 1;  // 0 never names a step
};

}  // namespace engine

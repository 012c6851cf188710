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
  static void DeliverTo(GameObject& target, Collider* self, Collider* other, bool trigger, Event e);

  // What is known of a pair across steps: kept while it touches, so a resting pile's pairs cost no
  // allocation step after step.
  struct Seen {
    uint64_t current = 0;   // the step it was last collected in
    uint64_t previous = 0;  // the step it was last kept as touching, after delivery
    bool previousTrigger = false;
  };

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Pair> exits_;
  std::unordered_map<uint64_t, Seen> seen_;
  uint64_t step_ = 1;  // 0 never names a step
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Invoke-style calls after a delay of game time, optionally repeating; they die with their owner.
class DelayedCalls {
 public:
  void Add(Component* owner, std::string method, std::function<void()> fn, float delay, float rate);
  void Cancel(const Component* owner);
  void Cancel(const Component* owner, std::string_view method);
  bool IsPending(const Component* owner, std::string_view method) const;
  void Advance();  // fires what is due at the current game time
  void Clear() { calls_.clear(); }
  size_t Count() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    std::string method;
    std::function<void()> fn;
    double due = 0;
    float rate = -1;  // < 0: once
    bool dead = false;
    bool owned = true;  // ownerless calls (delayed destroys) run regardless
  };
  std::vector<Call> calls_;
};

}  // namespace engine

/*
 * Keeps timed callbacks in one list, keyed by owner address and method name, and fires the due
 * ones from Advance. Cancelling only marks an entry dead; erasing waits until Advance has finished
 * its loop, so a callback may add or cancel calls while the list is being walked.
 */
#include "engine/routine/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

void DelayedCalls::Add(Component* owner, std::string method, std::function<void()> fn, float delay, float rate) {
  calls_.push_back({Ref<Component>(owner), owner, std::move(method), std::move(fn),
                    Time::timeAsDouble() + std::max(0.0f, delay), rate, false, owner != nullptr});
}

void DelayedCalls::Cancel(const Component* owner) {
  for (auto& c : calls_) {
    if (c.ownerKey == owner) c.dead = true;
  }
}

void DelayedCalls::Cancel(const Component* owner, std::string_view method) {
  for (auto& c : calls_) {
    if (c.ownerKey == owner && c.method == method) c.dead = true;
  }
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.dead && c.ownerKey == owner && c.method == method && (!c.owned || c.owner);
  });
}

void DelayedCalls::Advance() {
  const double now = Time::timeAsDouble();
  // Calls added while firing wait for the next frame.
  const size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (calls_[i].dead) continue;
    if (calls_[i].owned && !calls_[i].owner) {
      calls_[i].dead = true;
      continue;
    }
    if (now + 1e-9 < calls_[i].due) continue;
    // Copied out because the callback may call Add, and a reallocation of calls_ would destroy the
    // function while it runs.
    std::function<void()> fn = calls_[i].fn;
    if (calls_[i].rate < 0) {
      calls_[i].dead = true;
    } else {
      // Counting from the old due time avoids drift: due 1.0 with rate 0.5, fired at 1.1, is next
      // due at 1.5.
      calls_[i].due += std::max(calls_[i].rate, 1e-4f);
    }
    if (fn) fn();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }), calls_.end());
}

}  // namespace engine

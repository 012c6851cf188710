#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>

namespace game {

// A bus callback with an identity, so registering the same handler twice keeps one copy and Cancel finds it.
class EventHandler {
 public:
  using Fn = std::function<void(const std::any&)>;
  EventHandler() = default;
  explicit EventHandler(Fn fn) : key_(NextKey()), fn_(std::move(fn)) {}

  uint64_t key() const { return key_; }
  const Fn& fn() const { return fn_; }
  explicit operator bool() const { return static_cast<bool>(fn_); }

 private:
  static uint64_t NextKey() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }
  uint64_t key_ = 0;
  Fn fn_;
};

}  // namespace game

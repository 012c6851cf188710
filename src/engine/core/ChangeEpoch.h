#pragma once

#include <cstdint>

namespace engine {

// Moves on every change that can alter whether a control takes input: an object shown or hidden, moved
// to another parent, a component enabled, added or destroyed, a watched flag set. A per-frame result
// that depends only on these is worked out again only when the epoch has moved.
class ChangeEpoch {
 public:
  static uint64_t Now() { return now_; }
  static void Bump() { ++now_; }

 private:
  static inline uint64_t now_ = 1;
};

// A plain value whose every change moves the epoch; reads and writes as the value.
template <class T>
class Watched {
 public:
  explicit Watched(T v = T()) : v_(v) {}
  Watched& operator=(T v) {
    if (!(v == v_)) {
      v_ = v;
      ChangeEpoch::Bump();
    }
    return *this;
  }
  operator T() const { return v_; }

 private:
  T v_;
};

}  // namespace engine

#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// A number no other texture or mesh ever had; copies get their own, so GPU caches keyed by it never
// confuse a new object with a freed one at the same address.
class ResourceId {
 public:
  ResourceId() : value_(Next()) {}
  ResourceId(const ResourceId&) : value_(Next()) {}
  ResourceId& operator=(const ResourceId&) { return *this; }
  uint64_t value() const { return value_; }

 private:
  static uint64_t Next() {
    static std::atomic<uint64_t> counter{1};
    return counter++;
  }
  uint64_t value_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <utility>

#include "engine/tween/ValueTween.h"

namespace engine {

// A value reached through a getter and a setter: the building block for shortcuts of other engine parts
// (fill amounts, anchored positions, material colours, texture offsets).
template <class T>
class FunctionTween : public ValueTween<T> {
 public:
  FunctionTween(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration)
      : ValueTween<T>(end, duration), getter_(std::move(getter)), setter_(std::move(setter)) {}

 protected:
  T Read() const override { return getter_ ? getter_() : T{}; }
  void Write(const T& value) override {
    if (setter_) setter_(value);
  }
  void Release() override {
    Tween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
};

}  // namespace engine

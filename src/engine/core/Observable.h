#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A value whose subscribers hear of every change. Setting the value it already holds tells nobody.
template <class T>
class Observable {
 public:
  using Handler = std::function<void(const T&)>;

  Observable() = default;
  explicit Observable(T initial) : value_(std::move(initial)) {}

  const T& Get() const { return value_; }
  // Returns whether the value changed (and so whether subscribers were told).
  bool Set(T v) {
    if (v == value_) return false;
    value_ = std::move(v);
    // A copy, so a handler may subscribe or unsubscribe while being told.
    const auto handlers = handlers_;
    for (const auto& [id, h] : handlers) {
      if (h) h(value_);
    }
    return true;
  }
  int Subscribe(Handler h) {
    handlers_.emplace_back(nextId_, std::move(h));
    return nextId_++;
  }
  void Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
  }
  // Back to a value and no subscribers, without telling anyone.
  void Reset(T v = T()) {
    value_ = std::move(v);
    handlers_.clear();
  }

 private:
  T value_{};
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine

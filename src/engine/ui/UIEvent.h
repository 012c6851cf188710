#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast callback list. Listeners are added in code and named by the id AddListener returns.
// Copies (Instantiate) start with no listeners: handlers point at the original's objects.
template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  int AddListener(Handler h) {
    auto e = std::make_shared<Entry>();
    e->id = ++lastId_;
    e->fn = std::move(h);
    entries_.push_back(std::move(e));
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->alive = false;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  // Listeners added while invoking wait for the next call; removed ones are skipped at once.
  void Invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (e->alive && e->fn) e->fn(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    bool alive = true;
    Handler fn;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int lastId_ = 0;
};

}  // namespace engine

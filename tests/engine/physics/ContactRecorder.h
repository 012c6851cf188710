#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

// Writes down every contact hook with the other object's name and the step it came in.
class ContactRecorder : public engine::Component {
 public:
  struct Entry {
    std::string kind;  // "enter", "stay", "exit", "tenter", "tstay", "texit"
    std::string other;
    int step;
  };
  std::vector<Entry> log;
  std::function<void(const std::string& kind, engine::Collider& other)> onContact;
  static inline int step = 0;  // set by the test before each frame

  int Count(const std::string& kind, const std::string& other) const {
    int n = 0;
    for (const auto& e : log) n += e.kind == kind && e.other == other;
    return n;
  }
  int CountOther(const std::string& other) const {
    int n = 0;
    for (const auto& e : log) n += e.other == other;
    return n;
  }

  void OnCollisionEnter(engine::Collider& o) override { Note("enter", o); }
  void OnCollisionStay(engine::Collider& o) override { Note("stay", o); }
  void OnCollisionExit(engine::Collider& o) override { Note("exit", o); }
  void OnTriggerEnter(engine::Collider& o) override { Note("tenter", o); }
  void OnTriggerStay(engine::Collider& o) override { Note("tstay", o); }
  void OnTriggerExit(engine::Collider& o) override { Note("texit", o); }

 private:
  void Note(const char* kind, engine::Collider& o) {
    log.push_back({kind, o.gameObject().name, step});
    if (onContact) onContact(kind, o);
  }
};

#pragma once

#include "engine/core/Component.h"
#include "game/shell/IReusable.h"

namespace game {

// A component that answers the pool's "OnSpawn" and "OnUnspawn" messages.
class ReusbleObject : public engine::Component, public IReusable {
 public:
  bool OnMessage(std::string_view method, std::string_view arg) override {
    if (method == "OnSpawn") {
      OnSpawn();
      return true;
    }
    if (method == "OnUnspawn") {
      OnUnspawn();
      return true;
    }
    return engine::Component::OnMessage(method, arg);
  }
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The three key pictures and their empty slots, for the views that show keys.
class OpenItem : public engine::Component {
 public:
  NM_COMPONENT_CLONE(OpenItem)
  engine::GameObject* key1 = nullptr;
  engine::GameObject* noKey1 = nullptr;
  engine::GameObject* key2 = nullptr;
  engine::GameObject* noKey2 = nullptr;
  engine::GameObject* key3 = nullptr;
  engine::GameObject* noKey3 = nullptr;
};

}  // namespace game

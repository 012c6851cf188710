#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The stacking mode has a key bar of the same name; the gift box's lives in its own namespace.
namespace game::gift {

// The gift box's key bar: three keys and their used pictures.
class OpenItem : public engine::Component {
 public:
  engine::GameObject* key1 = nullptr;
  engine::GameObject* noKey1 = nullptr;
  engine::GameObject* key2 = nullptr;
  engine::GameObject* noKey2 = nullptr;
  engine::GameObject* key3 = nullptr;
  engine::GameObject* noKey3 = nullptr;
};

}  // namespace game::gift

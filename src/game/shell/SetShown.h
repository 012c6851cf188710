#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// Shows or hides a part of a screen by its object's active flag; a part the scene left out is skipped.
inline void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
inline void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
inline void SetShown(engine::Transform* t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}

}  // namespace game

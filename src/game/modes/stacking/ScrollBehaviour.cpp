#include "game/modes/stacking/ScrollBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ScrollBehaviour::LateUpdate() {
  uvOffset += uvAnimationRate * engine::Time::deltaTime();
  // The texture repeats every unit; keeping the offset small keeps its precision.
  uvOffset = {uvOffset.x - std::floor(uvOffset.x), uvOffset.y - std::floor(uvOffset.y)};
  auto* r = gameObject().GetComponent<engine::MeshRenderer>();
  if (r && r->enabled() && materialIndex < r->materialCount()) {
    r->material(materialIndex).SetTextureOffset(textureName, uvOffset);
  }
}

}  // namespace game

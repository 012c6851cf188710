/*
 * Finds the light for a frame: the first enabled one, otherwise null.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

Light* Light::main() {
  for (Light* l : World::Get().FindObjectsOfType<Light>()) {
    if (l->enabled()) return l;
  }
  return nullptr;
}

}  // namespace engine

/*
 * Runs a prefab's factory inside a World batch, so naming and parenting are finished before the
 * batch ends.
 */
#include "engine/resources/Prefab.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace engine {

GameObject* Prefab::Instantiate(Transform* parent) const {
  World& w = World::Get();
  w.BeginBatch();
  // Without a factory the result is null, but the batch is still closed.
  GameObject* go = build_ ? build_(parent) : nullptr;
  if (go) {
    go->name = name_;
    if (parent && go->transform().parent() != parent) go->transform().SetParent(parent, false);
  }
  w.EndBatch();
  return go;
}

void Prefab::Register(const std::string& path, std::string name, Build build) {
  Resources::Register<Prefab>(path, std::make_shared<Prefab>(std::move(name), std::move(build)));
}

}  // namespace engine

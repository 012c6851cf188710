#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
}

namespace game {

// The objects built from one template, active (handed out) or inactive (available). An object taken
// back starts a new life, so what still refers to its old one reads null (see engine/core/Ref.h).
class SubPool {
 public:
  SubPool(const engine::Prefab* tmpl, engine::Transform* defaultParent);

  const std::string& Name() const;
  engine::GameObject* Spawn(engine::Transform* parent);
  void Unspawn(engine::GameObject* go);
  void UnspawnAll();
  bool Contains(const engine::GameObject* go) const;
  std::vector<engine::GameObject*> ActiveObjects() const;
  size_t Size() const { return m_objects.size(); }

 private:
  const engine::Prefab* m_template;
  // The pool keeps its objects through all their lives.
  std::vector<engine::PartRef<engine::GameObject>> m_objects;
};

}  // namespace game

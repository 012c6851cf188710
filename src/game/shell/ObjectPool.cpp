/*
 * Keeps one SubPool per prefab name, made when that name is first spawned. Spawn has RegisterNew
 * load the prefab if no pool is found, then passes the work to the pool; Unspawn asks the pools in
 * turn which one contains the object.
 */
#include "game/shell/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace game {

engine::GameObject* ObjectPool::Spawn(std::string_view name, std::string_view dir, engine::Transform* parent) {
  if (m_pools.find(name) == m_pools.end()) RegisterNew(name, dir);
  // Looked up again because RegisterNew returns no result: a missing prefab adds no pool, and
  // Spawn then gives null.
  auto it = m_pools.find(name);
  if (it == m_pools.end()) return nullptr;
  return it->second->Spawn(parent);
}

void ObjectPool::RegisterNew(std::string_view name, std::string_view dir) {
  // No separator is added, so dir must bring its own slash: "Ball/" and "Red" give
  // "Prefabs/Ball/Red".
  const std::string path = "Prefabs/" + std::string(dir) + std::string(name);
  const engine::Prefab* prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) {
    engine::Log::Warn("找不到" + std::string(name) + "的预制体,路径是：" + path);
    return;
  }
  // A template registered again under its own name keeps the pool it already has.
  if (m_pools.find(prefab->name()) != m_pools.end()) return;
  m_pools.emplace(prefab->name(), std::make_unique<SubPool>(prefab, nullptr));
}

void ObjectPool::Unspawn(engine::GameObject* go) {
  for (auto& [n, pool] : m_pools) {
    // An object that no pool contains is left untouched.
    if (pool->Contains(go)) {
      pool->Unspawn(go);
      return;
    }
  }
}

void ObjectPool::UnspawnAll() {
  for (auto& [n, pool] : m_pools) pool->UnspawnAll();
}

std::optional<std::vector<engine::GameObject*>> ObjectPool::GetSubPoolActive(std::string_view typePool) const {
  auto it = m_pools.find(typePool);
  if (it == m_pools.end()) return std::nullopt;
  return it->second->ActiveObjects();
}

}  // namespace game

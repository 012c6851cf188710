#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/MonoSingleton.h"
#include "game/shell/SubPool.h"

namespace game {

// Hands out scene objects built from templates under "Prefabs/" and takes them back (deactivating them).
// Spawn can return nothing when a template is missing: every caller checks and skips its step.
class ObjectPool : public MonoSingleton<ObjectPool> {
 public:
  engine::GameObject* Spawn(std::string_view name, std::string_view dir = "", engine::Transform* parent = nullptr);
  void RegisterNew(std::string_view name, std::string_view dir);
  void Unspawn(engine::GameObject* go);
  void UnspawnAll();
  // The active objects of that pool, or nothing when no such pool exists.
  std::optional<std::vector<engine::GameObject*>> GetSubPoolActive(std::string_view typePool) const;
  void CleanAllObjPool() { m_pools.clear(); }
  bool HasPool(std::string_view name) const { return m_pools.find(name) != m_pools.end(); }

  std::string ResourceDir;

 private:
  std::map<std::string, std::unique_ptr<SubPool>, std::less<>> m_pools;
};

}  // namespace game

/*
 * Reuses inactive instances of one template before building new ones. Spawn activates an object
 * before sending "OnSpawn", while Unspawn sends "OnUnspawn" first and deactivates afterwards, so
 * both messages reach an object whose own flag is on. That flag is the sole record of
 * availability: an object switched off elsewhere counts as free too.
 */
#include "game/shell/SubPool.h"

#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"

namespace game {

SubPool::SubPool(const engine::Prefab* tmpl, engine::Transform*) : m_template(tmpl) {}

const std::string& SubPool::Name() const { return m_template->name(); }

engine::GameObject* SubPool::Spawn(engine::Transform* parent) {
  engine::GameObject* found = nullptr;
  for (size_t i = 0; i < m_objects.size();) {
    engine::GameObject* go = m_objects[i].Get();
    if (!go || go->IsDestroying()) {
      engine::Log::Info("被意外删除" + Name());
      // Dead entries would only grow the walk; drop them as we meet them.
      m_objects.erase(m_objects.begin() + static_cast<long>(i));
      // The index stays put because the erase moved the next entry into this position.
      continue;
    }
    if (!go->activeSelf()) {
      found = go;
      break;
    }
    ++i;
  }
  if (!found) {
    found = m_template->Instantiate(parent);
    if (!found) return nullptr;
    m_objects.emplace_back(found);
  }
  found->SetActive(true);
  found->SendMessage("OnSpawn");
  return found;
}

// Null and objects this pool does not hold are ignored.
void SubPool::Unspawn(engine::GameObject* go) {
  if (!Contains(go)) return;
  go->SendMessage("OnUnspawn");
  go->SetActive(false);
  go->StartNewLife();
}

void SubPool::UnspawnAll() {
  for (auto& ref : m_objects) {
    engine::GameObject* go = ref.Get();
    if (!go) {
      engine::Log::Info("有一个游戏物体被意外销毁,他的预制体名字是：" + Name());
      continue;
    }
    // Inactive objects are already back, so they get no second "OnUnspawn".
    if (go->activeSelf()) Unspawn(go);
  }
}

bool SubPool::Contains(const engine::GameObject* go) const {
  if (!go) return false;
  for (const auto& ref : m_objects) {
    if (ref.Get() == go) return true;
  }
  return false;
}

std::vector<engine::GameObject*> SubPool::ActiveObjects() const {
  std::vector<engine::GameObject*> out;
  for (const auto& ref : m_objects) {
    if (engine::GameObject* go = ref.Get(); go && go->activeSelf()) out.push_back(go);
  }
  return out;
}

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named object in the scene tree: a transform plus components.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Created in the active scene, or under parent (taking its scene).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Copies original's hierarchy with every copyable component; Awake runs once all are in place.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  // Deferred to the end of the frame; the object and its children read as dead from then on.
  static void Destroy(GameObject* go, float delaySeconds = 0);
  static void Destroy(Component* c);
  static GameObject* Find(std::string_view path);  // root name, then child path
  // The first object, depth-first from the roots, named as the path's first part and under which the rest
  // resolves ("Menu/playBtn" finds the menu wherever it sits); `a//b` finds b at any depth below a.
  static GameObject* FindPath(std::string_view path);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool IsDestroying() const { return destroying_; }
  // Ends the current life of this object, its components and everything below it: every Ref taken
  // so far reads null from now on (PartRefs do not). Pools call it when they take an object back.
  void StartNewLife();

  Scene* scene() const;
  bool persistent() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = CastTo<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = CastTo<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children()) {
      if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Some component here (perhaps one being destroyed) is of one of these kinds; false means none is.
  bool HasKind(uint32_t kinds) const { return (kinds_ & kinds) != 0; }

  // Sends a named message to every component of this object; no receiver is required.
  bool SendMessage(std::string_view method, std::string_view arg = {});
  bool BroadcastMessage(std::string_view method, std::string_view arg = {});

 private:
  friend class Transform;
  friend class World;

  // dynamic_cast<T*>, cheaper where it can be: an object of exactly T needs no walk of its class tree,
  // and a class found not to be a T is passed by a pointer compare the next few times (contact handlers
  // look components up on every step).
  template <class T>
  static T* CastTo(Component* c) {
    const std::type_info* type = &typeid(*c);
    if constexpr (requires(Component* p) { static_cast<T*>(p); }) {
      if (type == &typeid(T)) return static_cast<T*>(c);
    }
    thread_local const std::type_info* notA[8] = {};
    thread_local unsigned next = 0;
    for (const std::type_info* seen : notA) {
      if (seen == type) return nullptr;
    }
    T* t = dynamic_cast<T*>(c);
    if (!t) {
      notA[next] = type;
      next = (next + 1) % 8;
    }
    return t;
  }

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = CastTo<T>(c.get())) out.push_back(t);
    }
    for (Transform* ch : transform_.children()) ch->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  void AttachComponent(std::unique_ptr<Component> c);
  static GameObject* CloneTree(const GameObject& src, Transform* parent, class CloneMap& map,
                               std::vector<Component*>& cloned);
  void OnParentChanged(bool wasActiveInHierarchy);
  void RefreshActive(bool notify);

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;  // meaningful on roots; children follow their root
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  uint32_t kinds_ = 0;  // the union of the components' Kinds()
};

// Original → copy, for RemapReferences after Instantiate.
class CloneMap {
 public:
  void Add(const Object* from, Object* to) { pairs_.emplace_back(from, to); }
  template <class T>
  T* Map(T* original) const {
    for (const auto& [f, t] : pairs_) {
      if (f == original) return static_cast<T*>(t);
    }
    return original;
  }

 private:
  std::vector<std::pair<const Object*, Object*>> pairs_;
};

}  // namespace engine

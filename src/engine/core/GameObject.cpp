#include "engine/core/ChangeEpoch.h"
#include "engine/core/GameObject.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string n, Transform* parent) {
  return World::Get().CreateObject(std::move(n), parent);
}

// Parents are made before their children, so each child is created straight under its copied
// parent. The copies own their components; cloned only borrows raw pointers for the remapping
// pass.
GameObject* GameObject::CloneTree(const GameObject& src, Transform* parent, CloneMap& map,
                                  std::vector<Component*>& cloned) {
  GameObject* copy = GameObject::Create(src.name, parent);
  map.Add(&src, copy);
  copy->tag = src.tag;
  copy->layer = src.layer;
  copy->transform().SetLocalPosition(src.transform().localPosition());
  copy->transform().SetLocalRotation(src.transform().localRotation());
  copy->transform().SetLocalScale(src.transform().localScale());
  // Set before components are attached, so that AttachComponent sees the final state and an
  // inactive copy's components are not announced as live.
  copy->SetActive(src.activeSelf());
  for (const auto& c : src.components()) {
    if (c->IsAlive() == false) continue;
    std::unique_ptr<Component> cc = c->Clone();
    if (!cc) {
      Log::Warn(std::string("Instantiate: ") + c->TypeName() + " on " + src.name + " cannot be copied");
      continue;
    }
    // Taken now because cc is empty once it has been moved into the copy.
    Component* raw = cc.get();
    map.Add(c.get(), raw);
    cloned.push_back(raw);
    copy->AttachComponent(std::move(cc));
  }
  for (Transform* ch : src.transform().children()) {
    if (ch->gameObject().IsDestroying()) continue;
    CloneTree(ch->gameObject(), &copy->transform(), map, cloned);
  }
  return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
  World& w = World::Get();
  // The batch stays open until references are remapped, so no Awake meets a half-built copy.
  w.BeginBatch();
  CloneMap map;
  std::vector<Component*> cloned;
  GameObject* copy = CloneTree(original, parent, map, cloned);
  // Needs the complete map, since a component may refer to an object copied after it. Map hands
  // back a pointer it does not hold unchanged, so references out of the tree can stay as they are.
  for (Component* c : cloned) c->RemapReferences(map);
  w.EndBatch();
  return copy;
}

void GameObject::StartNewLife() {
  Object::StartNewLife();
  for (const auto& c : components_) c->Object::StartNewLife();
  for (Transform* ch : transform_.children()) ch->gameObject().StartNewLife();
}

void GameObject::Destroy(GameObject* go, float delaySeconds) {
  if (!go) return;
  if (delaySeconds > 0) {
    // A Ref instead of a raw pointer: if the object is gone or has started a new life before the
    // delay ends, Get gives null and nothing is destroyed.
    Ref<GameObject> ref(go);
    // A delayed destroy is a delayed call owned by no component: keep it in the world's own list.
    World::Get().delayedCalls().Add(nullptr, "", [ref] {
      if (GameObject* g = ref.Get()) World::Get().ScheduleDestroy(g);
    }, delaySeconds, -1);
    return;
  }
  World::Get().ScheduleDestroy(go);
}

void GameObject::Destroy(Component* c) {
  if (c) World::Get().ScheduleDestroy(c);
}

GameObject* GameObject::Find(std::string_view path) {
  // Without a slash the whole text is the root's name. "Menu/a/b" looks up root "Menu" and passes
  // "a/b" to its transform.
  const size_t slash = path.find('/');
  GameObject* root = World::Get().FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  Transform* t = root->transform().Find(path.substr(slash + 1));
  return t ? &t->gameObject() : nullptr;
}

namespace {

// One step of a scenario path: a name, found among the children, or at any depth below for `a//b`.
struct PathStep {
  std::string_view name;
  bool anyDepth = false;
};

// "a//b/c" gives a, then b with anyDepth set, then c without it. A trailing slash adds no step,
// and text of slashes alone gives an empty list. The names are views into path, so the steps must
// not outlive its text.
std::vector<PathStep> PathSteps(std::string_view path) {
  std::vector<PathStep> steps;
  bool deep = false;
  while (true) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part.empty()) {
      deep = true;  // "a//b": the empty step between two slashes
    } else {
      steps.push_back({part, deep});
      deep = false;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return steps;
}

// Declared ahead because TryCandidate and MatchFrom call each other.
GameObject* MatchFrom(Transform& t, const std::vector<PathStep>& steps, size_t i);

// Tries step i on one candidate; on a name match goes on with the next step, so a later candidate is
// tried when this one leads nowhere.
GameObject* TryCandidate(Transform& c, const std::vector<PathStep>& steps, size_t i) {
  GameObject& go = c.gameObject();
  if (go.IsDestroying() || go.name != steps[i].name) return nullptr;
  return i + 1 == steps.size() ? &go : MatchFrom(c, steps, i + 1);
}

// Tries each child before that child's own subtree, and the subtree before the next sibling. For
// "a//b/c", a b without a c below it does not end the search.
GameObject* SearchBelow(Transform& t, const std::vector<PathStep>& steps, size_t i) {
  for (Transform* c : t.children()) {
    if (GameObject* g = TryCandidate(*c, steps, i)) return g;
    if (GameObject* g = SearchBelow(*c, steps, i)) return g;
  }
  return nullptr;
}

// t matched step i - 1; finds step i among its children (or, for `//`, anywhere below it).
GameObject* MatchFrom(Transform& t, const std::vector<PathStep>& steps, size_t i) {
  if (steps[i].anyDepth) return SearchBelow(t, steps, i);
  for (Transform* c : t.children()) {
    if (GameObject* g = TryCandidate(*c, steps, i)) return g;
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::FindPath(std::string_view path) {
  const std::vector<PathStep> steps = PathSteps(path);
  if (steps.empty()) return nullptr;
  // The first step matches at any depth, depth first from the roots.
  for (GameObject* root : World::Get().roots()) {
    if (GameObject* g = TryCandidate(root->transform(), steps, 0)) return g;
    if (GameObject* g = SearchBelow(root->transform(), steps, 0)) return g;
  }
  return nullptr;
}

Scene* GameObject::scene() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().scene_;
}

bool GameObject::persistent() const { return scene() == World::Get().persistentScene(); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(true);
}

void GameObject::RefreshActive(bool notify) {
  const Transform* p = transform_.parent();
  const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  ChangeEpoch::Bump();
  if (notify && !destroying_) World::Get().NotifyActiveChanged(*this, now);
  for (Transform* ch : transform_.children()) ch->gameObject().RefreshActive(notify);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
  ChangeEpoch::Bump();
  World::Get().SetRootOrderChanged(this, transform_.parent() == nullptr);
  (void)wasActiveInHierarchy;
  RefreshActive(true);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->awoken_ = raw->started_ = raw->enableNotified_ = raw->destroyed_ = false;
  raw->methods_.clear();  // bound handlers point at their own component; copies bind again in Awake
  components_.push_back(std::move(c));
  kinds_ |= raw->Kinds();
  ChangeEpoch::Bump();
  World& w = World::Get();
  w.Register(raw);
  if (activeInHierarchy_ && !destroying_) w.ComponentBecameLive(raw);
}

bool GameObject::SendMessage(std::string_view method, std::string_view arg) {
  bool any = false;
  // Handlers may add components; walk by index.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    // The call stands left of || so that later components still get the message after one has
    // handled it.
    any = c->OnMessage(method, arg) || any;
  }
  return any;
}

bool GameObject::BroadcastMessage(std::string_view method, std::string_view arg) {
  bool any = SendMessage(method, arg);
  // Walks a copy of the child list, as a handler may add, remove or re-parent children during the
  // loop.
  for (Transform* ch : std::vector<Transform*>(transform_.children())) {
    any = ch->gameObject().BroadcastMessage(method, arg) || any;
  }
  return any;
}

}  // namespace engine

#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/ChangeEpoch.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {
std::unique_ptr<World>& Instance() {
  static std::unique_ptr<World> w;
  return w;
}
}  // namespace

World& World::Get() {
  auto& w = Instance();
  // Built on first use, and again on the first call after a reset.
  if (!w) w = std::make_unique<World>();
  return *w;
}

void World::ResetForTests() {
  SaveWriter::Flush();  // a test that reads the folder next, or removes it, sees the last frame's save
  auto& w = Instance();
  if (w) {
    // Systems outlive the objects; let them drop what they hold first.
    for (WorldSystem* s : w->systems_) s->Reset();
    w->Teardown();  // while Get() still answers this world
    w.reset();
  }
  Time::Reset();
  MainThreadQueue::Clear();
}

World::World()
    : activeOwned_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(activeOwned_.get()) {}

// After ResetForTests the lists are already empty, so this second teardown finds nothing to do.
World::~World() { Teardown(); }

void World::Teardown() {
  routines_.Clear();
  delayed_.Clear();
  // Tear down as a scene unload would: hooks first, then memory.
  for (auto& o : objects_) o->destroying_ = true;
  for (Component* c : components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  components_.clear();
  for (auto& list : live_) list.clear();
  ++liveVersion_;
  roots_.clear();
  objects_.clear();
}

void World::AddSystem(WorldSystem* system) {
  // Adding a system twice has no effect; systems are called in the order they were added.
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::RemoveSystem(WorldSystem* system) { std::erase(systems_, system); }

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto go = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
    // Linked by hand, not through SetParent, so no parent-change notice is sent and the active
    // state is copied here.
    raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    raw->scene_ = active_;
    roots_.push_back(raw);
  }
  return raw;
}

void World::SetRootOrderChanged(GameObject* go, bool isRoot) {
  const bool listed = std::find(roots_.begin(), roots_.end(), go) != roots_.end();
  if (isRoot && !listed) {
    // A child created under a parent was given no scene, so it joins the active one on becoming a
    // root; an object that has a scene keeps it.
    if (!go->scene_) go->scene_ = active_;
    roots_.push_back(go);
  } else if (!isRoot && listed) {
    std::erase(roots_, go);
  }
}

GameObject* World::FindRoot(std::string_view name) const {
  for (GameObject* r : roots_) {
    if (!r->destroying_ && r->name == name) return r;
  }
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  GameObject& root = go->transform().root()->gameObject();
  // The mark goes on the root, since SwitchScene looks only at roots; the whole tree then stays.
  root.scene_ = persistent_.get();
}

void World::Register(Component* c) {
  c->serial_ = nextSerial_++;
  components_.push_back(c);
}

namespace {
constexpr uint16_t kPlainBit[] = {4, 1, 2, 512};  // Component's plain-hook bits, by World::Hook

}  // namespace

std::vector<Component*>::iterator World::Place(std::vector<Component*>& list, uint64_t serial) {
  return std::lower_bound(list.begin(), list.end(), serial, [](const Component* a, uint64_t s) { return a->serial_ < s; });
}

void World::EnteredLive(Component* c) {
  for (int h = 0; h < kHooks; ++h) {
    if (c->started_ && (c->plainHooks_ & kPlainBit[h])) continue;
    std::vector<Component*>& list = live_[h];
    auto it = Place(list, c->serial_);
    if (it != list.end() && *it == c) continue;
    list.insert(it, c);
  }
  ++liveVersion_;
}

void World::LeftLive(Component* c) {
  for (std::vector<Component*>& list : live_) {
    auto it = Place(list, c->serial_);
    if (it != list.end() && *it == c) list.erase(it);
  }
  ++liveVersion_;
}

void World::ComponentBecameLive(Component* c) {
  if (batch_ > 0) {
    batchPending_.push_back(c);
  } else {
    DoAwakeEnable(c);
  }
}

void World::DoAwakeEnable(Component* c) {
  if (c->destroyed_ || !c->gameObject_->activeInHierarchy() || c->gameObject_->destroying_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->enableNotified_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) {
    c->enableNotified_ = true;
    EnteredLive(c);
    c->OnEnable();
  }
}

void World::EndBatch() {
  // Only the outermost end flushes; a call without a matching BeginBatch is ignored.
  if (batch_ == 0 || --batch_ > 0) return;
  // Awakes may build more objects; those join this flush.
  for (size_t i = 0; i < batchPending_.size(); ++i) DoAwakeEnable(batchPending_[i]);
  batchPending_.clear();
}

void World::NotifyActiveChanged(GameObject& go, bool nowActive) {
  // Copy: hooks may add components to this object.
  std::vector<Component*> comps;
  comps.reserve(go.components_.size());
  for (auto& c : go.components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (nowActive) {
      ComponentBecameLive(c);
    } else {
      routines_.StopAll(c);
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        LeftLive(c);
        c->OnDisable();
      }
    }
  }
}

void World::ScheduleDestroy(GameObject* go) {
  if (!go || go->destroying_) return;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // The whole subtree is marked at once, so its components get no further update hooks although
    // they stay in memory until the flush.
    g->destroying_ = true;
    for (Transform* ch : g->transform_.children()) stack.push_back(&ch->gameObject());
  }
  // Only the top object is queued, as DestroyNow works through its children itself.
  pendingDestroy_.push_back(go);
}

void World::ScheduleDestroy(Component* c) {
  if (!c || c->destroyed_) return;
  pendingComponentDestroy_.push_back(c);
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  routines_.StopAll(c);
  delayed_.Cancel(c);
  if (c->enableNotified_) {
    c->enableNotified_ = false;
    LeftLive(c);
    c->OnDisable();
  }
  c->destroyed_ = true;
  deadComponents_ = true;
  ChangeEpoch::Bump();
  if (c->awoken_) c->OnDestroy();
  c->MarkDead();
}

void World::DestroyNow(GameObject* go) {
  // Children first, so a parent's OnDestroy still sees a consistent tree above it.
  std::vector<Transform*> kids = go->transform_.children();
  // Walks the copy, because each child takes itself out of the parent's live list as it is
  // destroyed.
  for (Transform* ch : kids) DestroyNow(&ch->gameObject());
  go->destroying_ = true;
  for (auto& c : go->components_) DestroyComponentNow(c.get());
  go->transform_.DetachFromParent();
  std::erase(roots_, go);
  go->MarkDead();
}

void World::FlushDestroys() {
  for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i) DestroyComponentNow(pendingComponentDestroy_[i]);
  // OnDestroy hooks may destroy more; loop until quiet.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    for (GameObject* go : batch) {
      if (go->IsAlive()) DestroyNow(go);
    }
  }
  if (!deadComponents_ && pendingComponentDestroy_.empty()) return;
  deadComponents_ = false;
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  for (auto& o : objects_) {
    if (std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; }) > 0) {
      o->kinds_ = 0;
      for (const auto& c : o->components_) o->kinds_ |= c->Kinds();
    }
  }
  pendingComponentDestroy_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

void World::SwitchScene(std::string name, std::function<void()> build) {
  for (WorldSystem* s : systems_) s->BeforeSceneSwitch();
  for (GameObject* r : std::vector<GameObject*>(roots_)) {
    if (r->scene_ != persistent_.get()) ScheduleDestroy(r);
  }
  // OnDestroy hooks run here while the old Scene still exists; the next line frees it.
  FlushDestroys();
  activeOwned_ = std::make_unique<Scene>(std::move(name));
  active_ = activeOwned_.get();
  BeginBatch();
  if (build) build();
  EndBatch();
}

void World::RequestSceneSwitch(std::string name, std::function<void()> build) {
  // A second request in the same frame replaces the first.
  switchPending_ = true;
  switchName_ = std::move(name);
  switchBuild_ = std::move(build);
}

void World::RunFixedSteps(float dt) {
  constexpr int kMaxSteps = 5;
  fixedAccumulator_ += dt;
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && steps < kMaxSteps) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    ++steps;
    ForEachHook(&Component::FixedUpdate, kFixedHook);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(Time::fixedDeltaTime);
  }
  // A long stall is not made up for; the game simply runs slower for that frame.
  if (steps == kMaxSteps && fixedAccumulator_ > Time::fixedDeltaTime) fixedAccumulator_ = 0;
}

template <class Visit>
void World::ForEachLive(Hook hook, Visit visit) {
  std::vector<Component*>& list = live_[hook];
  const uint64_t limit = nextSerial_;
  uint64_t version = liveVersion_;
  for (size_t i = 0; i < list.size();) {
    Component* c = list[i];
    const uint64_t serial = c->serial_;
    if (serial >= limit) break;  // registered during the walk: next time
    visit(c);
    if (liveVersion_ != version) {
      // A hook enabled or disabled something: carry on after this one's place in the new list.
      version = liveVersion_;
      i = static_cast<size_t>(std::upper_bound(list.begin(), list.end(), serial,
                                               [](uint64_t s, const Component* a) { return s < a->serial_; }) -
                              list.begin());
      continue;
    }
    if (c->started_ && (c->plainHooks_ & kPlainBit[hook])) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));  // it does nothing here: never again
      continue;
    }
    ++i;
  }
}

// Components added during the walk wait for the next one; Start runs once, just before the first hook.
void World::ForEachHook(void (Component::*hook)(), Hook which) {
  // On the live lists a component is awake, enabled and active; only a coming destroy is left to check.
  ForEachLive(which, [hook](Component* c) {
    if (c->gameObject_->destroying_) return;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->isActiveAndEnabled()) return;
    }
    (c->*hook)();
  });
}

void World::RunUpdate() { ForEachHook(&Component::Update, kUpdateHook); }

void World::RunLateUpdate() {
  ForEachLive(kLateHook, [](Component* c) {
    if (!c->started_ || c->gameObject_->destroying_) return;
    c->LateUpdate();
  });
  if (epochWalked_ == ChangeEpoch::Now()) return;
  epochWalked_ = ChangeEpoch::Now();
  bool unstarted = false;
  ForEachLive(kLateOnChangeHook, [&unstarted](Component* c) {
    if (c->gameObject_->destroying_) return;
    if (!c->started_) {
      unstarted = true;  // it gets its turn once started, even if nothing else moves
      return;
    }
    c->LateUpdateOnChange();
  });
  if (unstarted) epochWalked_ = 0;
}

void World::Frame(float dt) {
  SaveWriter::BeginFrame();
  Time::BeginFrame(dt);
  MainThreadQueue::Drain();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterInput();
  RunFixedSteps(Time::deltaTime());
  RunUpdate();
  routines_.ResumeFrame();
  delayed_.Advance();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AdvanceTweens(Time::deltaTime(), Time::unscaledDeltaTime());
  RunLateUpdate();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
  routines_.ResumeEndOfFrame();
  FlushDestroys();
  if (switchPending_) {
    switchPending_ = false;
    SwitchScene(std::move(switchName_), std::move(switchBuild_));
  }
  SaveWriter::EndFrame();
}

}  // namespace engine

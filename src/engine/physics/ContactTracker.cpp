#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Solid contacts count within Unity-like contact offset, so resting pairs do not flicker;
// trigger volumes need a real overlap.
constexpr float kTouchDistance = 0.01f;
constexpr float kOverlapDistance = 0.0f;
}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
  current_.clear();
  ++step_;
  const int n = dispatcher.getNumManifolds();
  if (memo_.size() < static_cast<size_t>(n)) memo_.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const bool eitherTrigger = !o0->hasContactResponse() || !o1->hasContactResponse();
    // A manifold's points mostly name one pair (always, between single-shape bodies): look it up once.
    const Collider* lastA = nullptr;
    const Collider* lastB = nullptr;
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      Collider* a = PhysicsWorld::ColliderOf(o0, pt.m_index0);
      Collider* b = PhysicsWorld::ColliderOf(o1, pt.m_index1);
      if (!a || !b || a == b || (a == lastA && b == lastB)) continue;
      const bool trigger = eitherTrigger || a->isTrigger || b->isTrigger;
      if (pt.getDistance() > (trigger ? kOverlapDistance : kTouchDistance)) continue;
      const uint32_t ia = a->state_.id, ib = b->state_.id;
      const uint64_t key = ia < ib ? (uint64_t(ia) << 32 | ib) : (uint64_t(ib) << 32 | ia);
      // A resting manifold keeps its place in Bullet's list and its pair step after step.
      Memo& memo = memo_[static_cast<size_t>(i)];
      const bool first = !lastA;
      const bool remembered = first && memo.manifold == m && memo.a == a && memo.b == b && memo.erasures == erasures_;
      Seen& seen = remembered ? *memo.seen : seen_[key];
      if (first && !remembered) memo = {m, a, b, &seen, erasures_};
      lastA = a;
      lastB = b;
      if (seen.current == step_) continue;
      seen.current = step_;
      current_.push_back({a, b, key, trigger, &seen});
    }
  }
}

bool ContactTracker::Usable(const Collider* c) {
  if (!c || !c->isActiveAndEnabled() || c->gameObject().IsDestroying()) return false;
  const Rigidbody* rb = c->attachedRigidbody();
  return !rb || !rb->gameObject().IsDestroying();
}

void ContactTracker::DeliverTo(GameObject& target, Collider* self, Collider* other, bool trigger, Event e,
                               bool checked) {
  const uint16_t plain = trigger ? (e == Event::Enter  ? Component::kPlainTriggerEnter
                                    : e == Event::Stay ? Component::kPlainTriggerStay
                                                       : Component::kPlainTriggerExit)
                                 : (e == Event::Enter  ? Component::kPlainCollisionEnter
                                    : e == Event::Stay ? Component::kPlainCollisionStay
                                                       : Component::kPlainCollisionExit);
  // Hooks may add components; those hear from the next step on.
  const size_t n = target.components().size();
  bool called = !checked;  // a hook ran since both sides were last found usable
  for (size_t i = 0; i < n && i < target.components().size(); ++i) {
    Component* comp = target.components()[i].get();
    if (comp->plainHooks_ & plain) continue;
    if (called && (!Usable(self) || !Usable(other))) return;
    called = false;
    if (!comp->isActiveAndEnabled() || target.IsDestroying()) continue;
    called = true;
    if (trigger) {
      if (e == Event::Enter) comp->OnTriggerEnter(*other);
      else if (e == Event::Stay) comp->OnTriggerStay(*other);
      else comp->OnTriggerExit(*other);
    } else {
      if (e == Event::Enter) comp->OnCollisionEnter(*other);
      else if (e == Event::Stay) comp->OnCollisionStay(*other);
      else comp->OnCollisionExit(*other);
    }
  }
}

void ContactTracker::DeliverSide(Collider* self, Collider* other, bool trigger, Event e) {
  if (!Usable(self) || !Usable(other)) return;
  GameObject& own = self->gameObject();
  DeliverTo(own, self, other, trigger, e, true);
  // A child collider's contacts are also the body's: the piece logic lives on the body's object.
  Rigidbody* rb = self->attachedRigidbody();
  if (rb && &rb->gameObject() != &own && Usable(self)) DeliverTo(rb->gameObject(), self, other, trigger, e, false);
}

void ContactTracker::Deliver() {
  exits_.clear();
  for (const Pair& p : previous_) {
    if (!p.a || !p.b) continue;
    if (p.seen->current != step_) exits_.push_back(p);
  }
  // Indexes, not iterators: Forget() may clear entries while callbacks run.
  for (size_t i = 0; i < current_.size(); ++i) {
    const Pair p = current_[i];
    if (!p.a || !p.b) continue;
    const bool touched = p.seen->previous == step_ - 1;
    const bool wasTrigger = touched && p.seen->previousTrigger;
    if (touched && wasTrigger != p.trigger) {
      // Trigger flag switched while touching: the old kind of contact ends, the new one starts.
      Pair old = p;
      old.trigger = wasTrigger;
      exits_.push_back(old);
    }
    const Event e = touched && wasTrigger == p.trigger ? Event::Stay : Event::Enter;
    DeliverSide(p.a, p.b, p.trigger, e);
    if (current_[i].a && current_[i].b) DeliverSide(p.b, p.a, p.trigger, e);
  }
  for (size_t i = 0; i < exits_.size(); ++i) {
    const Pair p = exits_[i];
    if (!p.a || !p.b) continue;
    DeliverSide(p.a, p.b, p.trigger, Event::Exit);
    if (exits_[i].a && exits_[i].b) DeliverSide(p.b, p.a, p.trigger, Event::Exit);
  }
  // Pairs whose objects went away during the callbacks are forgotten, never reported again.
  for (const Pair& p : exits_) {
    if (p.a && p.b && p.seen->current != step_) Erase(p.key);
  }
  previous_.clear();
  for (const Pair& p : current_) {
    if (!p.a || !p.b) continue;
    if (!Usable(p.a) || !Usable(p.b)) {
      Erase(p.key);
      continue;
    }
    previous_.push_back(p);
    p.seen->previous = step_;
    p.seen->previousTrigger = p.trigger;
  }
  current_.clear();
  exits_.clear();
}

void ContactTracker::Erase(uint64_t key) {
  seen_.erase(key);
  ++erasures_;
}

void ContactTracker::Forget(const Collider* c) {
  for (auto* list : {&previous_, &current_, &exits_}) {
    for (Pair& p : *list) {
      if (p.a == c || p.b == c) {
        Erase(p.key);
        p.a = p.b = nullptr;
      }
    }
  }
}

void ContactTracker::Clear() {
  previous_.clear();
  current_.clear();
  exits_.clear();
  seen_.clear();
  memo_.clear();
  ++erasures_;
}

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale in a parent-child tree. World matrices are cached and refreshed on demand.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  // Parents and children hold this node's address, so a copy would not be part of the tree.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local space.
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  // Worked out from the quaternion on each call, so angles come back wrapped to 0..360 and may
  // differ from those set: -90 about Y reads as 270.
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(EulerToQuat(deg)); }

  // World space.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetEulerAngles(const Vec3& deg) { SetRotation(EulerToQuat(deg)); }
  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const Vec3& eulerDeg, bool worldSpace = false);

  // Unit axes turned by the world rotation; scale plays no part.
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

  const Mat4& localToWorldMatrix() const;
  // Kept until the transform or a parent changes: hit tests ask for it every frame.
  const Mat4& worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  // The live list, in sibling order. Reparenting or destroying a child changes it, so copy it
  // before a loop that does either.
  const std::vector<Transform*>& children() const { return children_; }
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;
  // "a/b/c": direct children by name at each step, inactive ones included.
  Transform* Find(std::string_view path) const;
  Transform* FindDescendant(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Bumped on every change of this transform or an ancestor; lets caches (physics, UI) notice moves.
  unsigned version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void DetachFromParent();

  GameObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable bool dirty_ = true;
  mutable Mat4 inverse_{1.0f};
  mutable bool inverseKept_ = false;
  unsigned version_ = 0;
};

}  // namespace engine

#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {

// Our vectors and rotations to Bullet's and back. Only the physics sources include this: Bullet stays
// behind the engine.
inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine

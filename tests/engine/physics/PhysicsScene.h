#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Small builders for physics tests: a walled box like the play field, bodies, and frame stepping.
class PhysicsScene {
 public:
  // Floor top at y = 0, inner size width × depth, walls `height` high; all tagged "Changjing".
  static engine::GameObject* WalledBox(float width, float depth, float height = 4);
  static engine::GameObject* StaticBox(const std::string& name, engine::Vec3 centre, engine::Vec3 size);
  static engine::GameObject* Sphere(const std::string& name, engine::Vec3 at, float radius = 0.5f);
  static engine::GameObject* Box(const std::string& name, engine::Vec3 at, engine::Vec3 size = {1, 1, 1});
  // One frame of exactly one fixed step.
  static void Step(int steps = 1);
  static engine::Rigidbody& Body(engine::GameObject* go) { return *go->GetComponent<engine::Rigidbody>(); }
};

/*
 * Builds the objects physics tests need in the current world and advances that world by whole
 * fixed steps. Objects without a Rigidbody serve as scenery, while Sphere and Box add one and so
 * make bodies. WalledBox parents its five static boxes to one root.
 */
#include "PhysicsScene.h"

#include "engine/core/Time.h"

using namespace engine;

GameObject* PhysicsScene::StaticBox(const std::string& name, Vec3 centre, Vec3 size) {
  GameObject* go = GameObject::Create(name);
  go->tag = "Changjing";
  go->transform().SetPosition(centre);
  go->AddComponent<BoxCollider>()->size = size;
  return go;
}

GameObject* PhysicsScene::WalledBox(float width, float depth, float height) {
  constexpr float t = 0.5f;  // wall thickness
  GameObject* root = GameObject::Create("Field");
  auto wall = [&](const char* name, Vec3 c, Vec3 s) { StaticBox(name, c, s)->transform().SetParent(&root->transform()); };
  // With width 6 the floor is 7 wide, so it reaches under the side walls, whose centres at 3.25
  // put their inner faces at exactly 3.
  wall("floor", {0, -t / 2, 0}, {width + 2 * t, t, depth + 2 * t});
  wall("left", {-(width + t) / 2, height / 2, 0}, {t, height, depth});
  wall("right", {(width + t) / 2, height / 2, 0}, {t, height, depth});
  // These span only the inner width, meeting the side walls at the inner corner edges.
  wall("back", {0, height / 2, -(depth + t) / 2}, {width, height, t});
  wall("front", {0, height / 2, (depth + t) / 2}, {width, height, t});
  return root;
}

GameObject* PhysicsScene::Sphere(const std::string& name, Vec3 at, float radius) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  go->AddComponent<Rigidbody>();
  go->AddComponent<SphereCollider>()->radius = radius;
  return go;
}

GameObject* PhysicsScene::Box(const std::string& name, Vec3 at, Vec3 size) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  go->AddComponent<Rigidbody>();
  go->AddComponent<BoxCollider>()->size = size;
  return go;
}

void PhysicsScene::Step(int steps) {
  for (int i = 0; i < steps; ++i) World::Get().Frame(Time::fixedDeltaTime);
}

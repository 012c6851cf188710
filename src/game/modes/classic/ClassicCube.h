#pragma once

#include <string>

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shell/ReusbleObject.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class Sequence;
}  // namespace engine

namespace game {

// One classic tile: its level and cell, and its slide, merge and pop animations.
class ClassicCube : public ReusbleObject {
 public:
  static constexpr float kMoveTime = 0.2f;

  int levelNum = 1;
  int x = 0, y = 0;  // the cell it belongs to (its destination while it slides)
  bool IsUpgrade = false;
  engine::Vec3 tarPos{0, 0, 0};  // destination of a running slide, zero otherwise
  engine::Ref<ClassicCube> targetCube;
  engine::Material* material = nullptr;   // face: the number texture
  engine::Material* material2 = nullptr;  // body: the level's colour
  std::shared_ptr<engine::Sequence> sequence;      // the pop
  std::shared_ptr<engine::Sequence> turnSequence;  // the turn after a merge
  float size = 1;
  // The mesh of the 2048 tile; the scene may give the board's own tile shape in its place.
  std::string specialMesh = "Cube/cube_yj2048";
  engine::Mesh* oldMest = nullptr;
  engine::MeshFilter* mesh = nullptr;

  void Awake() override;
  void OnSpawn() override {}
  // Stops every animation, so a tile given back mid-move never lands on a board it left.
  void OnUnspawn() override;

  void Init(int cellX, int cellY, int level, bool isAnim);
  void SetLevel(int level, bool isAnim);
  void SetTargetPos(engine::Vec3 pos);
  void SetTargetCube(ClassicCube* cube);
  void Recycle();

 private:
  void Arrive();
};

}  // namespace game

#include "game/modes/classic/ClassicCube.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameData.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/classic/ClassicPalette.h"
#include "game/play/FieldScreens.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayStage.h"
#include "game/shell/ObjectPool.h"

namespace game {

namespace {
constexpr int kVictoryLevel = 15;
constexpr int kUnlockLevel = 11;  // the 2048 tile
constexpr SoundType kMergeSound = SoundType::Guse;
}  // namespace

void ClassicCube::Awake() {
  // Init shrinks the tile to 0.1, so the resting size has to be read here; the pop in SetLevel
  // scales by it and ends on it.
  size = transform().localScale().x;
  mesh = gameObject().GetComponentInChildren<engine::MeshFilter>(true);
  if (auto* r = gameObject().GetComponentInChildren<engine::MeshRenderer>(true)) {
    material = &r->material(0);
    if (r->materialCount() > 1) material2 = &r->material(1);
  }
}

void ClassicCube::OnUnspawn() {
  engine::Tweens::Kill(&gameObject());
  sequence.reset();
  turnSequence.reset();
  // Init resets neither tarPos nor targetCube. Left set, they would send a later merge to an old
  // destination or make RecycleAll give back a tile that this one no longer merges with.
  tarPos = engine::Vec3(0);
  targetCube = nullptr;
  IsUpgrade = false;
}

// Sets the cell but not the world position, which is left to the caller. The tile starts at a
// scale of 0.1 and grows through the pop that SetLevel starts.
void ClassicCube::Init(int cellX, int cellY, int level, bool) {
  x = cellX;
  y = cellY;
  transform().SetRotation(engine::Quat(1, 0, 0, 0));
  transform().SetLocalScale(engine::Vec3(0.1f));
  SetLevel(level, false);
  IsUpgrade = false;
}

void ClassicCube::SetLevel(int level, bool) {
  levelNum = level;
  PlayStage* field = &PlayModes::Stage();
  if (material) material->mainTexture = engine::Resources::Load<engine::Texture>(ClassicPalette::TexturePath(level));
  if (material2) {
    engine::Material* body = material2;
    engine::Tweens::To(
        this, [body] { return body->color; }, [body](engine::Color c) { body->color = c; }, ClassicPalette::Fill(level),
        kMoveTime)
        ->SetTarget(&gameObject());
  }
  // The pop plays whatever isAnim says; a new one replaces a pop still under way.
  if (sequence) sequence->Kill();
  engine::Transform& t = transform();
  sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, 1.5f * size, 0.15f))
      ->Append(engine::Tweens::Scale(t, 0.8f * size, 0.15f))
      ->Append(engine::Tweens::Scale(t, 1.2f * size, 0.1f))
      ->Append(engine::Tweens::Scale(t, size, 0.1f))
      ->SetTarget(&gameObject());
  if (mesh) {
    if (level == kUnlockLevel) {
      if (engine::Mesh* special = engine::Resources::Load<engine::Mesh>(specialMesh); special && mesh->mesh != special) {
        if (!oldMest) oldMest = mesh->mesh;
        mesh->mesh = special;
      }
    } else if (oldMest) {
      mesh->mesh = oldMest;
      oldMest = nullptr;
    }
  }
}

// A non-zero tarPos tells a tile merging into this one where the slide will end, so it is cleared
// only when the tween completes.
void ClassicCube::SetTargetPos(engine::Vec3 pos) {
  tarPos = pos;
  engine::Ref<ClassicCube> self(this);
  engine::Tweens::Move(transform(), pos, kMoveTime)->OnComplete([self] {
    if (ClassicCube* c = self.Get()) c->tarPos = engine::Vec3(0);
  });
}

// cube must not be null. If it is sliding in the same move, its SetTargetPos has to come first:
// with equal tiles at x = 1 and x = 3 moving left, the first slides to x = 0 and the second must
// aim there, not at x = 1.
void ClassicCube::SetTargetCube(ClassicCube* cube) {
  targetCube = cube;
  IsUpgrade = true;
  const engine::Vec3 dest = cube->tarPos != engine::Vec3(0) ? cube->tarPos : cube->transform().position();
  engine::Ref<ClassicCube> self(this);
  engine::Tweens::Move(transform(), dest, kMoveTime)->OnComplete([self] {
    if (ClassicCube* c = self.Get()) c->Arrive();
  });
}

void ClassicCube::Arrive() {
  engine::Transform& t = transform();
  t.SetRotation(engine::Quat(1, 0, 0, 0));
  if (turnSequence) turnSequence->Kill();
  engine::Ref<ClassicCube> self(this);
  using engine::RotateMode;
  turnSequence = engine::Tweens::NewSequence();
  turnSequence->Append(engine::Tweens::Rotate(t, {0, -240, 0}, 0.15f, RotateMode::WorldAxisAdd))
      ->Append(engine::Tweens::Rotate(t, {0, 100, 0}, 0.15f, RotateMode::WorldAxisAdd))
      ->Append(engine::Tweens::Rotate(t, {0, -60, 0}, 0.1f, RotateMode::WorldAxisAdd))
      ->Append(engine::Tweens::Rotate(t, {0, 20, 0}, 0.1f, RotateMode::WorldAxisAdd))
      ->SetTarget(&gameObject())
      ->OnKill([self] {
        if (ClassicCube* c = self.Get()) c->transform().SetRotation(engine::Quat(1, 0, 0, 0));
      });

  if (ClassicCube* other = targetCube.Get()) other->Recycle();
  IsUpgrade = false;
  targetCube = nullptr;
  PlayStage* field = &PlayModes::Stage();
  field->Vibrate();

  FieldScreens::CountTaskMerge(1);
  field->PlaySoundEffect(kMergeSound);
  const int newLevel = levelNum + 1;
  if (engine::GameObject* fx = ObjectPool::Instance()->Spawn("Explode")) {
    fx->transform().SetPosition(t.position());
    fx->transform().SetLocalScale(engine::Vec3(1));
    const auto& kids = fx->transform().children();
    if (kids.size() > 1) {
      if (auto* sr = kids[1]->gameObject().GetComponent<engine::SpriteRenderer>())
        sr->color = ClassicPalette::Fill(newLevel);
    }
  } else {
    engine::Log::Warn("没有找到Explode");
  }
  SetLevel(newLevel, false);

  if (levelNum >= kVictoryLevel) ClassicBattleManager::Instance()->Victory();
  if (levelNum >= kUnlockLevel) {
    GameData& data = GameData::Instance();
    if (data.PlayerInfo().nowMode <= ToInt(PlayModes::RunningType())) {
      engine::Log::Debug("模式++");
      data.AddMode();
      FieldScreens::ShowModeOpened(data.PlayerInfo().nowMode);
    }
  }
}

// Leaves the ClassicCubeManager table untouched, so the caller has to empty or overwrite the cell.
void ClassicCube::Recycle() {
  if (sequence) sequence->Kill();
  ObjectPool::Instance()->Unspawn(&gameObject());
}

}  // namespace game

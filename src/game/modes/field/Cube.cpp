#include "game/modes/field/Cube.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameData.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/CubeManager.h"
#include "game/play/FieldScreens.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/TimerSystem.h"
#include "game/play/MergePunch.h"

namespace game {

namespace {

constexpr const char* kSpecialMesh = "Cube/cube_yj2048";

bool BallMode() { return BattleManager::Instance()->gameType == GameType::Ball; }

// The piece behind a collider: on the collider's object or on the body it moves with.
Cube* CubeOf(engine::Collider& other) {
  if (Cube* c = other.gameObject().GetComponent<Cube>()) return c;
  if (engine::Rigidbody* rb = other.attachedRigidbody()) return rb->gameObject().GetComponent<Cube>();
  return nullptr;
}

bool TaggedCube(engine::Collider& other) {
  if (other.gameObject().CompareTag("Cube")) return true;
  engine::Rigidbody* rb = other.attachedRigidbody();
  return rb && rb->gameObject().CompareTag("Cube");
}

bool TaggedChangjing(engine::Collider& other) { return other.gameObject().CompareTag("Changjing"); }

// Merge effect by the level before the upgrade, modulo 11.
const char* EffectName(int level) {
  switch (level % 11) {
    case 2:
    case 6:
      return "effect_jianshe_2";
    case 3:
    case 7:
      return "effect_jianshe_3";
    case 4:
      return "effect_jianshe_4";
    default:
      return "effect_jianshe_1";
  }
}

}  // namespace

void Cube::Awake() {
  rbody = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
  boxCollider = engine::Ref<engine::Collider>(gameObject().GetComponentInChildren<engine::Collider>(true));
  sprite = engine::Ref<engine::SpriteRenderer>(gameObject().GetComponentInChildren<engine::SpriteRenderer>(true));
  // Keeps a mesh that has already been assigned and searches the children, inactive ones included,
  // only when there is none.
  if (!mesh) mesh = engine::Ref<engine::MeshFilter>(gameObject().GetComponentInChildren<engine::MeshFilter>(true));
}

void Cube::LateUpdate() {
  // Both flags last one frame. OnTriggerStay sets isTrigger again for as long as the overlap
  // lasts, so a held piece can be dropped soon after it is moved clear.
  isTrigger = false;
  isSound = false;
}

void Cube::OnDisable() {
  // A piece going back to the pool must not keep sliding, popping or flying in its next life.
  engine::Tweens::Kill(&gameObject());
  if (sequence) sequence->Kill();
  sequence.reset();
  targetCube.Reset();
  isTrigger = false;
  isSound = false;
}

void Cube::OnDestroy() {
  auto& list = CubeManager::Instance().cubeList;
  // cubeList holds plain pointers, so a destroyed piece must leave it or later loops would reach
  // freed memory.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Cube::Init(int level, std::string_view name, bool isAnim) {
  isCollision = false;
  CloseRigidbody();
  transform().SetRotation(engine::Quat(1, 0, 0, 0));
  // Starts tiny so that the birth animation has something to grow from; without animation SetLevel
  // replaces this scale at once.
  transform().SetLocalScale(engine::Vec3(0.1f));
  SetLevel(level, isAnim, true);
  // Comes after SetLevel, so the chosen ball look has the last word on the mesh.
  if (!name.empty()) SetMest(name);
}

void Cube::SetLevel(int level, bool isAnim, bool isBestLevel) {
  levelNum = level;
  SetSize(BattleManager::Instance()->GetSize(level, isBestLevel), isAnim);
  SetTexture(level);
  if (!BallMode()) SetMest();
}

void Cube::SetSize(float size, bool isAnim) {
  if (isAnim) {
    BornAnim(size);
    return;
  }
  // A growth animation still running would overwrite the fixed scale in the next frames.
  if (sequence) sequence->Kill();
  sequence.reset();
  transform().SetLocalScale(engine::Vec3(size));
}

void Cube::BornAnim(float size) {
  if (sequence) sequence->Kill();
  engine::Transform& t = transform();
  sequence = engine::Tweens::NewSequence();
  sequence->SetTarget(&gameObject());
  // Swells to 1.1, dips to 0.8, swells again and settles at the exact size, half a second in all.
  // At size 2 that is 2.2, 1.6, 2.2 and 2.
  sequence->Append(engine::Tweens::Scale(t, 1.1f * size, 0.15f));
  sequence->Append(engine::Tweens::Scale(t, 0.8f * size, 0.15f));
  sequence->Append(engine::Tweens::Scale(t, 1.1f * size, 0.1f));
  sequence->Append(engine::Tweens::Scale(t, size, 0.1f));
}

void Cube::SetTexture(int level) {
  if (!sprite) return;
  sprite->sprite = BattleManager::Instance()->GetSprite(level);
}

engine::Vec3 Cube::PreviewPosition() { return transform().position(); }

void Cube::DropFrom(engine::Vec3 start, int level) {
  CloseRigidbody();
  transform().SetPosition(start);
  transform().SetRotation(engine::Quat(1, 0, 0, 0));
  if (rbody) {
    rbody->SetVelocity(engine::Vec3(0));
    rbody->SetAngularVelocity(engine::Vec3(0));
  }
  SetLevel(level, true, false);
  OpenRigidbody();
}

void Cube::SetMest(std::string_view name) {
  if (!mesh) return;
  engine::Mesh* m = engine::Resources::Load<engine::Mesh>("Cube/Ball/" + std::string(name));
  if (!m) {
    engine::Log::Warn("没有找到对应球信息 " + std::string(name));
    return;
  }
  mesh->mesh = m;
}

void Cube::SetMest() {
  if (!mesh) return;
  if (levelNum == 11 || levelNum == 21 || levelNum == 31) {
    engine::Mesh* special = engine::Resources::Load<engine::Mesh>(kSpecialMesh);
    // Stops when the special mesh is already on; otherwise oldMest would be overwritten with it
    // and the normal mesh lost. Level 12 then puts the normal mesh back.
    if (!special || mesh->mesh == special) return;
    oldMest = mesh->mesh;
    mesh->mesh = special;
  } else if (oldMest) {
    mesh->mesh = oldMest;
    oldMest = nullptr;
  }
}

void Cube::OpenRigidbody() {
  isOpenRigidbody = true;
  if (boxCollider) boxCollider->isTrigger = false;
  if (rbody) {
    rbody->useGravity = true;
    rbody->isKinematic = false;
  }
  if (isShuffleBall) {
    // The timer may outlive this life of the piece; the Ref then reads null.
    engine::Ref<Cube> self(this);
    // Removes a released shuffle piece that touches no other piece within about a second.
    TimerSystem::Instance()->AddTimeTask(
        [self] {
          Cube* c = self.Get();
          if (!c || !c->gameObject().activeSelf()) return;
          c->Recycle();
        },
        1, 1, false, PETimeUnit::Second);
  }
}

void Cube::CloseRigidbody() {
  isOpenRigidbody = false;
  // As a trigger the held piece pushes nothing, yet overlaps are still reported to OnTriggerStay,
  // which Release depends on.
  if (boxCollider) boxCollider->isTrigger = true;
  if (rbody) {
    rbody->useGravity = false;
    rbody->isKinematic = true;
  }
}

void Cube::SetSmokeBall() {
  isSmokeBall = true;
  isShuffleBall = false;
  isCollision = false;
  transform().SetRotation(engine::Quat(1, 0, 0, 0));
  transform().SetLocalScale(engine::Vec3(1));
  BornAnim(1);
}

void Cube::SetShuffleBall() {
  isShuffleBall = true;
  isSmokeBall = false;
  isCollision = false;
  transform().SetLocalScale(engine::Vec3(1));
  BornAnim(1);
}

void Cube::OnCollisionEnter(engine::Collider& other) {
  // Judged first, and a shuffle piece may be recycled here; ContactSound therefore checks that the
  // piece is still active.
  JudgeCollision(other);
  ContactSound(other);
}

void Cube::OnCollisionStay(engine::Collider& other) { JudgeCollision(other); }

void Cube::OnTriggerStay(engine::Collider& other) {
  if (!TaggedCube(other)) return;
  Cube* c = CubeOf(other);
  if (c && c->levelNum != levelNum) isTrigger = true;
}

void Cube::ContactSound(engine::Collider& other) {
  if (!gameObject().activeInHierarchy()) return;
  if (TaggedChangjing(other)) {
    BattleManager::Instance()->PlaySoundEffect(SoundType::Crash);
    return;
  }
  if (!TaggedCube(other) || isSound) return;
  BattleManager::Instance()->PlaySoundEffect(SoundType::Crash);
  // Marks both pieces, so the partner's own callback for the same contact does not play the sound
  // a second time.
  isSound = true;
  if (Cube* c = CubeOf(other)) c->isSound = true;
}

void Cube::JudgeCollision(engine::Collider& other) {
  if (!TaggedCube(other)) return;
  Cube* o = CubeOf(other);
  if (!o || o == this || !gameObject().activeInHierarchy() || !o->gameObject().activeInHierarchy()) return;
  if (isCollision || o->isCollision) return;
  const FieldModel& model = BattleManager::Instance()->Model();
  // A lost game is frozen: nothing merges, no smoke ball upgrades, until a revive or a restart.
  if (model.IsLost()) return;

  if (model.CanMerge(levelNum, o->levelNum) && !o->isSmokeBall && !o->isShuffleBall && !isSmokeBall && !isShuffleBall) {
    // The faster piece's own handler does the merge.
    if (FieldModel::IsMover(Speed(), o->Speed())) StartMerge(*o);
    return;
  }
  if (isSmokeBall && !o->isSmokeBall && !o->isShuffleBall) {
    targetCube = engine::Ref<Cube>(o);
    isCollision = true;
    o->isCollision = true;
    Unlock(o->transform());
    return;
  }
  if (isShuffleBall) {
    isCollision = true;
    const bool ballMode = BallMode();
    const float force = ballMode ? 1000.0f : 5000.0f;
    const float radius = ballMode ? 2.0f : 3.0f;
    const engine::Vec3 at = transform().position();
    for (Cube* c : CubeManager::Instance().cubeList) {
      if (c->rbody) c->rbody->AddExplosionForce(force, at, radius);
    }
    Recycle();
  }
}

float Cube::Speed() const {
  const engine::Vec3 v = rbody ? rbody->velocity() : engine::Vec3(0);
  return std::abs(v.x) + std::abs(v.y);
}

void Cube::StartMerge(Cube& other) {
  targetCube = engine::Ref<Cube>(&other);
  isCollision = true;
  other.isCollision = true;
  CloseRigidbody();
  other.CloseRigidbody();
  Merge();
}

void Cube::Merge() {
  Cube* target = targetCube.Get();
  if (!target) return;
  engine::Transform& t = transform();
  engine::Tweens::Move(t, target->transform().position(), 0.2f)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([self = engine::Ref<Cube>(this)] {
        if (Cube* c = self.Get()) c->Arrive();
      });
  if (BallMode()) engine::Tweens::Scale(t, t.localScale() * 1.2f, 0.2f);
}

void Cube::Arrive() {
  // A loss came while this piece slid: the merge lands when the player revives.
  if (BattleManager::Instance()->Model().IsLost()) {
    BattleManager::Instance()->HoldArrival(this);
    return;
  }
  OpenRigidbody();
  if (!BallMode() && rbody) {
    const engine::Vec3 from = transform().position() - engine::Vec3(0, transform().localScale().y, 0);
    rbody->AddExplosionForce(500, from, 10);
  }
  if (Cube* target = targetCube.Get()) target->Recycle();
  targetCube.Reset();
  BattleManager::Instance()->Vibrate();
  Upgrade();
}

void Cube::Upgrade() {
  GameData& data = GameData::Instance();
  BattleManager* bm = BattleManager::Instance();
  const FieldModel::MergeResult result = bm->Model().Upgrade(levelNum, bm->ModelRecord());
  if (result.level == 0) return;  // frozen by a loss
  data.AddMergeBall();
  const int merged = data.PlayerInfo().mergeBall;
  if (FieldModel::ReportsMergeCount(merged)) AdControl::Instance().SendEvent("syn_ball", std::to_string(merged));

  bm->noUpgrade = 0;
  bm->AddBatter();
  data.AddScore(result.score);
  MergePunch::ScoreFloat(transform().position(), result.score, 0.21f * transform().localScale().x);
  bm->PlaySoundEffect(SoundType::Guse);

  if (engine::GameObject* fx = ObjectPool::Instance()->Spawn(EffectName(levelNum), "Effect/")) {
    fx->transform().SetPosition(transform().position());
    MergePunch::SizeBurst(fx, levelNum + 1);
  } else {
    engine::Log::Info(std::string("没有找到特效 ") + EffectName(levelNum));
  }

  isCollision = false;
  FieldScreens::CountTaskMerge(levelNum);
  levelNum = result.level;
  engine::Log::Debug("合成 " + std::to_string(levelNum));
  SetLevel(levelNum, true, true);
  bm->IsMaxLevel(levelNum);

  // Making 2048 opens the next mode, as the lock hint promises.
  if (result.opensMode) {
    engine::Log::Debug("模式++");
    data.AddMode();
    FieldScreens::ShowModeOpened(data.PlayerInfo().nowMode);
  }
  bm->MergeLanded();

  if (!result.reachesGoal) return;
  bm->Unlock(this);
  if (result.offersGoalPacket) bm->ShowInTurn(&FieldScreens::ShowGoalRedPacket);
}

void Cube::Unlock(engine::Transform& target) {
  CloseRigidbody();
  engine::Transform& t = transform();
  engine::Tweens::Move(t, target.position(), 0.5f)->OnComplete([self = engine::Ref<Cube>(this)] {
    if (Cube* c = self.Get()) c->UnlockArrive();
  });
  engine::Tweens::Scale(t, target.localScale(), 0.5f);
}

void Cube::UnlockArrive() {
  if (isSmokeBall && BattleManager::Instance()->Model().IsLost()) {
    BattleManager::Instance()->HoldArrival(this);
    return;
  }
  if (isSmokeBall) {
    if (Cube* target = targetCube.Get(); target && target->gameObject().activeInHierarchy()) target->Upgrade();
    targetCube.Reset();
  }
  Recycle();
}

void Cube::Recycle() {
  CloseRigidbody();
  // Prop pieces never came through CubeManager, so only plain pieces are taken out of its list.
  if (!isSmokeBall && !isShuffleBall) CubeManager::Instance().RemoveCube(this);
  ObjectPool::Instance()->Unspawn(&gameObject());
}

}  // namespace game

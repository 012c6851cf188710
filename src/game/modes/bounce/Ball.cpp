#include "game/modes/bounce/Ball.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameData.h"
#include "game/modes/bounce/BounceBallManager.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayStage.h"
#include "game/play/FieldScreens.h"
#include "game/shell/ObjectPool.h"
#include "game/play/MergePunch.h"

namespace game {

namespace {

// A slower ball contact makes no click, though it still uses up the ball's one hit sound for the
// frame.
constexpr float kHitSoundSpeed = 1.0f;
constexpr float kExplosionForce = 1000.0f;
constexpr float kExplosionRadius = 10.0f;
constexpr int kModeUnlockLevel = 11;  // the 2048 ball

// Looks on the collider's own object first, then on the object of its body, so a collider placed
// on a child still leads to the ball.
Ball* BallOf(engine::Collider& other) {
  if (Ball* b = other.gameObject().GetComponent<Ball>()) return b;
  if (engine::Rigidbody* rb = other.attachedRigidbody()) return rb->gameObject().GetComponent<Ball>();
  return nullptr;
}

bool Tagged(engine::Collider& other, std::string_view tag) {
  if (other.gameObject().CompareTag(tag)) return true;
  engine::Rigidbody* rb = other.attachedRigidbody();
  return rb && rb->gameObject().CompareTag(tag);
}

// level > 0: a merge's burst, sized to the level it makes.
void SpawnEffect(const char* name, engine::Vec3 at, int level = 0) {
  if (engine::GameObject* fx = ObjectPool::Instance()->Spawn(name, "Effect/")) {
    fx->transform().SetPosition(at);
    if (level > 0) MergePunch::SizeBurst(fx, level);
  } else {
    engine::Log::Info(std::string("没有找到特效 ") + name);
  }
}

// Sum of the sideways parts, not the true length: (3, 0, 4) gives 7, not 5. It serves only to rank
// two balls, and height is left out.
float Horizontal(engine::Vec3 v) { return std::abs(v.x) + std::abs(v.z); }

}  // namespace

// Reads the constraints here, before any Jump replaces them, because Init and Jump both restore
// from this copy. Any of the three parts may be absent, and later code checks for that.
void Ball::Awake() {
  rbody = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
  collider = engine::Ref<engine::Collider>(gameObject().GetComponentInChildren<engine::Collider>(true));
  if (auto* r = gameObject().GetComponentInChildren<engine::MeshRenderer>(true)) material = &r->material(0);
  if (rbody) restConstraints = rbody->constraints;
  isLeave = false;
}

// A frame stamp rather than a flag cleared after every frame: a resting ball then has no per-frame work.
bool Ball::isSound() const { return soundFrame == engine::Time::frameCount(); }

// Contacts are reported after the solver has already bounced the pair apart; the merge rule compares
// the speeds the two balls met with.
void Ball::FixedUpdate() { approachVelocity = isOpenRigidbody ? Velocity() : engine::Vec3(0); }

void Ball::OnDisable() {
  // A ball going back to the pool must not keep growing, flying or hopping in its next life.
  engine::Tweens::Kill(&gameObject());
  if (sequence) sequence->Kill();
  sequence.reset();
  if (tween) tween->Kill();
  tween.reset();
  growTween_.reset();
  targetCube.Reset();
  soundFrame = -1;
}

engine::Vec3 Ball::Velocity() const { return rbody ? rbody->velocity() : engine::Vec3(0); }

// Wipes what the last life left behind and ends held and unlaunched. Physics stays shut until
// Launch or OpenRigidbody.
void Ball::Init(int level, std::string_view, bool isAnim) {
  isCollision = false;
  isLaunch = false;
  isSmokeBall = false;
  isShuffleBall = false;
  // "Since it was made" means this turn out of the pool, not an earlier one.
  isLeave = false;
  power = engine::Vec3(0);
  approachVelocity = engine::Vec3(0);
  // A ball recycled in the middle of Jump never reaches the callback that restores these.
  if (rbody) rbody->constraints = restConstraints;
  CloseRigidbody();
  transform().SetRotation(engine::Quat(1, 0, 0, 0));
  // Starts tiny so that an animated SetSize has something to grow from; without animation the full
  // size replaces it at once.
  transform().SetLocalScale(engine::Vec3(0.1f));
  SetLevel(level, isAnim, true);
}

void Ball::SetLevel(int level, bool isAnim, bool isBestLevel) {
  levelNum = level;
  SetSize(BounceBattleManager::Instance()->GetSize(levelNum, isBestLevel), isAnim);
  SetTexture(level);
}

// Stops any running growth first, or the old tween would go on writing the scale over the new
// size.
void Ball::SetSize(float size, bool isAnim) {
  if (growTween_) growTween_->Kill();
  growTween_.reset();
  if (sequence) sequence->Kill();
  sequence.reset();
  if (isAnim) {
    growTween_ = engine::Tweens::Scale(transform(), size, 0.5f)->SetEase(engine::Ease::OutBounce);
    return;
  }
  transform().SetLocalScale(engine::Vec3(size));
}

void Ball::SetTexture(int level) {
  if (!material) return;
  material->mainTexture = BounceBattleManager::Instance()->GetTexture(level, BounceBattleManager::SkinName());
}

// For a bomb this also lights the fuse, so it burns from the shot and not from the purchase.
void Ball::OpenRigidbody() {
  isOpenRigidbody = true;
  if (rbody) {
    rbody->useGravity = true;
    rbody->isKinematic = false;
  }
  if (isShuffleBall) StartRoutine(BombFuse());
}

// isOpenRigidbody is also what SaveCubeInfo tests: a ball closed here is left out of the saved
// table.
void Ball::CloseRigidbody() {
  isOpenRigidbody = false;
  if (rbody) {
    rbody->useGravity = false;
    rbody->isKinematic = true;
  }
}

// Physics opens before the impulse, since a kinematic body does not answer to forces. isLaunch is
// what lets JudgeCollision consider the ball at all.
void Ball::Launch(float x, float y, float z) {
  isLaunch = true;
  OpenRigidbody();
  if (rbody) rbody->AddForce(engine::Vec3(x, y, z) * kShotImpulse, engine::ForceMode::Impulse);
}

// Covers a shot that touches no launched ball. One that does goes off earlier, in JudgeCollision.
engine::Routine Ball::BombFuse() {
  co_await engine::WaitSeconds(1.0f);
  // The routine ends with the bomb's life: bought again, it is another bomb waiting for its own shot.
  if (!isShuffleBall) co_return;
  Explode();
}

void Ball::SetSmokeBall() {
  isSmokeBall = true;
  isShuffleBall = false;
  ResetAsSpecial(1.5f);
  if (tween) tween->Kill();
  tween.reset();
  if (material) {
    material->mainTextureOffset = {0, 0};
    engine::Material* m = material;
    // Scrolls the texture by one whole height per second, over and over. OnDisable ends it, as the
    // tween belongs to this object.
    tween = engine::Tweens::To(
                &gameObject(), [m] { return m->mainTextureOffset; }, [m](engine::Vec2 v) { m->mainTextureOffset = v; },
                engine::Vec2(0, 1), 1.0f)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(-1);
  }
}

void Ball::SetShuffleBall() {
  isShuffleBall = true;
  isSmokeBall = false;
  ResetAsSpecial(1.0f);
}

// Jokers and bombs carry level 0 and wait, held, at their own size until shot.
void Ball::ResetAsSpecial(float size) {
  isLaunch = false;
  isCollision = false;
  // Numbered balls start at 1, so 0 matches none of them and a special ball stays out of the
  // equal-level merge.
  levelNum = 0;
  isLeave = false;
  CloseRigidbody();
  transform().SetRotation(engine::Quat(1, 0, 0, 0));
  transform().SetLocalScale(engine::Vec3(0.1f));
  SetSize(size, true);
}

// ---- contacts ----

void Ball::OnCollisionEnter(engine::Collider& other) {
  JudgeCollision(other);
  ContactSound(other);
}

// Judged again while touching, because a pair can become a match later: a ball upgraded from 3 to
// 4 may already rest against a 4.
void Ball::OnCollisionStay(engine::Collider& other) { JudgeCollision(other); }

// Sounds only as a contact begins: a ball resting on a wall would otherwise click every step.
void Ball::ContactSound(engine::Collider& other) {
  if (!gameObject().activeInHierarchy()) return;
  PlayStage* bm = &PlayModes::Stage();
  if (Tagged(other, "Changjing")) {
    isLeave = true;
    bm->PlaySoundEffect(SoundType::Crash);
    return;
  }
  if (!Tagged(other, "Cube") || isSound()) return;
  isLeave = true;
  if (glm::length(Velocity()) > kHitSoundSpeed) bm->PlaySoundEffect(SoundType::HitBall);
  soundFrame = engine::Time::frameCount();
}

void Ball::JudgeCollision(engine::Collider& other) {
  // This ball's own state first: it settles most resting contacts without looking at the other side.
  if (isCollision || !isLaunch || !gameObject().activeInHierarchy() || !Tagged(other, "Cube")) return;
  Ball* o = BallOf(other);
  if (!o || o == this || !o->gameObject().activeInHierarchy() || o->isCollision || !o->isLaunch) return;

  if (levelNum == o->levelNum && !o->isSmokeBall && !o->isShuffleBall) {
    // The slower ball survives; the faster one's own contact leaves it to this one.
    if (Horizontal(approachVelocity) > Horizontal(o->approachVelocity)) return;
    targetCube = engine::Ref<Ball>(o);
    isCollision = true;
    o->isCollision = true;
    power = o->approachVelocity;
    CloseRigidbody();
    o->CloseRigidbody();
    Merge();
    return;
  }
  if (isSmokeBall && !o->isSmokeBall && !o->isShuffleBall) {
    targetCube = engine::Ref<Ball>(o);
    isCollision = true;
    o->isCollision = true;
    SpawnEffect("effect_baoyan", o->transform().position());
    JokerHit(*o);
    return;
  }
  if (isShuffleBall) Explode();
}

void Ball::Merge() {
  // While the failure panel is up the pair waits, kinematic, until the next shot frees it.
  if (FieldScreens::IsBounceFailureShown()) return;
  Ball* target = targetCube.Get();
  if (!target) return;
  SpawnEffect("effect_baoyan", target->transform().position(), levelNum + 1);
  engine::Transform& t = transform();
  const engine::Vec3 size = t.localScale();
  growTween_ = engine::Tweens::Scale(t, size * 1.5f, 0.2f);
  engine::Tweens::Move(t, target->transform().position(), 0.05f)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([self = engine::Ref<Ball>(this)] {
        if (Ball* b = self.Get()) b->Arrive();
      });
}

void Ball::Arrive() {
  if (growTween_) growTween_->Kill();
  growTween_.reset();
  engine::Transform& t = transform();
  const float y = t.position().y;
  auto hop = engine::Tweens::NewSequence();
  hop->SetTarget(&gameObject());
  hop->Append(engine::Tweens::MoveY(t, y + 0.4f, 0.2f));
  hop->Append(engine::Tweens::MoveY(t, kRestHeight, 0.2f));
  if (Ball* target = targetCube.Get()) target->Recycle();
  targetCube.Reset();
  PlayModes::Stage().Vibrate();
  // Physics back before the upgrade: a level pass in there takes the ball out of physics for its flight.
  OpenRigidbody();
  if (rbody) rbody->SetVelocity(power * 0.5f);
  Upgrade();
}

void Ball::JokerHit(Ball& target) {
  CloseRigidbody();
  // Sets the body directly instead of calling CloseRigidbody, so isOpenRigidbody stays true. The
  // target is still saved, and the callback can tell that it should be freed.
  if (target.rbody) target.rbody->isKinematic = true;
  engine::Transform& t = transform();
  engine::Tweens::Scale(t, target.transform().localScale(), 0.1f);
  engine::Tweens::Move(t, target.transform().position(), 0.2f)
      ->OnComplete([self = engine::Ref<Ball>(this), other = engine::Ref<Ball>(&target)] {
        Ball* joker = self.Get();
        if (!joker) return;
        Ball* b = other.Get();
        if (b && b->gameObject().activeInHierarchy()) {
          // A target that was closed during the flight, as UnlockAnim does, stays held.
          if (b->rbody && b->isOpenRigidbody) b->rbody->isKinematic = false;
          b->Upgrade();
        }
        joker->Recycle();
      });
}

void Ball::Explode() {
  if (isCollision) return;
  isCollision = true;
  const engine::Vec3 at = transform().position();
  for (Ball* b : BounceBallManager::Instance().cubeList) {
    if (b->rbody) b->rbody->AddExplosionForce(kExplosionForce, at, kExplosionRadius);
  }
  SpawnEffect("effect_zhasan", at);
  PlayModes::Stage().PlaySoundEffect(SoundType::Bomb);
  Recycle();
}

void Ball::Upgrade() {
  GameData& data = GameData::Instance();
  BounceBattleManager* bounce = BounceBattleManager::Instance();
  const int oldLevel = levelNum;
  PlayModes::Stage().PlaySoundEffect(SoundType::Merge);
  data.AddBallCount(1);
  FieldScreens::CountTaskMerge(oldLevel);
  // A merge scores its old level, as the drop-and-merge pieces do: grades and their rewards follow.
  data.AddScore(oldLevel);
  MergePunch::ScoreFloat(transform().position(), oldLevel, 0.5f * transform().localScale().x);
  if (!gameObject().activeInHierarchy()) return;

  isCollision = false;
  levelNum = oldLevel + 1;
  SetLevel(levelNum, true, true);
  if (upgradeAction) upgradeAction(levelNum);

  // Making 2048 opens the next mode, as the lock hint promises.
  const PlayerInfo& p = data.PlayerInfo();
  if (levelNum >= kModeUnlockLevel && p.nowMode <= ToInt(GameType::Bounce) && p.nowMode < 6 &&
      data.RunningMode() == GameType::Bounce) {
    engine::Log::Info("模式++");
    data.AddMode();
    FieldScreens::ShowModeOpened(p.nowMode);
  }

  bounce->IsMaxLevel(levelNum);
  if (!gameObject().activeInHierarchy()) return;
  const ModelInfo* mode = data.ModelInfo();
  if (mode && levelNum >= static_cast<long long>(mode->Level) + 7) bounce->Unlock(this);
}

void Ball::GoUp() { StartRoutine(Jump()); }

// The two waits add up to 2.5 s whatever the random delay, so balls rise one by one but are
// released together. The last move ends at about 4.7 s, just before NextAnim starts the next level
// at 5 s.
engine::Routine Ball::Jump() {
  engine::Transform& t = transform();
  const float delay = engine::Random::Range(1.0f, 1.3f);
  co_await engine::WaitSeconds(delay);
  // Lifted by hand, so the flight is not fought by the solver.
  if (rbody) rbody->isKinematic = true;
  engine::Tweens::MoveY(t, t.position().y + 8, 0.5f);
  co_await engine::WaitSeconds(2.5f - delay);
  if (rbody) {
    // Leaves the height free so the ball can fall, and holds x and z so it lands where it rose
    // from.
    rbody->constraints =
        engine::Rigidbody::FreezePositionX | engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotation;
  }
  OpenRigidbody();
  co_await engine::WaitSeconds(2.0f);
  engine::Tweens::MoveY(t, kRestHeight, 0.2f)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([self = engine::Ref<Ball>(this)] {
        Ball* b = self.Get();
        if (b && b->rbody) b->rbody->constraints = b->restConstraints;
      });
}

// Bombs are in neither list, so nothing is removed for them. The registry is edited here, so a
// loop that recycles must walk a copy.
void Ball::Recycle() {
  CloseRigidbody();
  if (isSmokeBall) {
    BounceBallManager::Instance().RemoveColorBall(this);
  } else if (!isShuffleBall) {
    BounceBallManager::Instance().RemoveCube(this);
  }
  if (recycleAction) {
    // Moved out and cleared before the call, so an action that recycles again or sets a new one is
    // neither repeated nor overwritten.
    auto action = std::move(recycleAction);
    recycleAction = nullptr;
    action();
  }
  upgradeAction = nullptr;
  ObjectPool::Instance()->Unspawn(&gameObject());
}

}  // namespace game

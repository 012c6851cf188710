#include "game/modes/field/BattleManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIEventSystem.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/CubeManager.h"
#include "game/modes/field/PieceLooks.h"
#include "game/modes/field/Planks.h"
#include "game/modes/field/SceneObjItem.h"
#include "game/play/FieldScreens.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/ObjectPool.h"

namespace game {

namespace {

// The held piece's radius at scale 1: its top then sits at the map's spawn point.
constexpr float kPieceRadius = 0.21f;
// Arrow keys move the held piece this many units per second.
constexpr float kKeySpeed = 5.0f;

engine::Transform* CameraTransform() {
  engine::Camera* cam = engine::Camera::main();
  return cam ? &cam->transform() : nullptr;
}

}  // namespace

void BattleManager::SingletonAwake() {
  GameData& data = GameData::Instance();
  // GameData calls these later, so each looks the instance up at call time and answers None or
  // does nothing when there is no field.
  data.runningGameType = [] { return BattleManager::HasInstance() ? BattleManager::Instance()->gameType : GameType::None; };
  data.passBarrier = [] {
    if (BattleManager::HasInstance()) BattleManager::Instance()->PassBarrier();
  };
  // The save is loaded by now (the start-up object wakes first): the music follows the saved switch.
  if (engine::AudioSource* music = audioBG.Get()) music->SetEnabled(data.PlayerInfo().IsMucis);
}

void BattleManager::Start() {
  // The scene builder sets these; a field without them would play silently.
  engine::Require(static_cast<bool>(audio), "BattleManager.audio is not set by the scene");
  engine::Require(static_cast<bool>(audioBG), "BattleManager.audioBG is not set by the scene");
}

void BattleManager::OnDestroy() { StopAllRoutines(); }

int BattleManager::PlayLevel() const {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  return m ? m->Level : 1;
}

int BattleManager::BestLevel() const {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  return m ? m->BestLevel : 0;
}

int BattleManager::GoalLevel() const {
  const HBData* row = StaticData::Instance().GetHBData();
  return row ? row->BallLevel : 0;
}

FieldModel::Record BattleManager::ModelRecord() const {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  FieldModel::Record r;
  r.mode = gameType;
  r.playLevel = PlayLevel();
  r.bestLevel = BestLevel();
  // A level without a red-packet record has no goal.
  const HBData* row = StaticData::Instance().FindHBData(r.playLevel);
  r.goalLevel = row ? row->BallLevel : 0;
  r.nowMode = p.nowMode;
  r.isFristJoin = p.isFristJoin;
  return r;
}

// ---- start of a mode ----

void BattleManager::SetStage(GameType mode) {
  canDown = true;
  targetDown = engine::Random::Range(5, 9);
  ballLayer = gameType == GameType::Ball ? "Ball" : "Cube";
  cube.Reset();
  isPause = false;
  engine::Camera* cam = engine::Camera::main();
  if (mode == GameType::Ball || mode == GameType::Cube || mode == GameType::CubeSZ) {
    if (light) light->SetActive(true);
    if (cam) cam->orthographic = false;
  } else if (mode == GameType::Classic) {
    if (light) light->SetActive(true);
    if (classicBg) classicBg->SetActive(true);
    if (cam) {
      cam->orthographic = true;
      cam->transform().SetPosition({0, 3, -21.75f});
      cam->transform().SetEulerAngles({0, 0, 0});
    }
  } else if (mode == GameType::Bounce) {
    if (light) light->SetActive(false);
    if (classicBg) classicBg->SetActive(false);
    if (cam) {
      cam->transform().SetPosition({0, 23.6f, -12.09f});
      cam->transform().SetEulerAngles({62, 0, 0});
      cam->orthographic = false;
    }
  }
}

void BattleManager::StartGame() {
  model.Reset();
  heldArrivals.clear();
  engine::Camera* cam = engine::Camera::main();
  sceneCount = 0;
  NextScene();
  MoveCamera({0, 3, -25}, true);
  if (cam) cam->transform().SetEulerAngles({0, 0, 0});
  ReadCubeInfo();
  CreateBall();
}

void BattleManager::ContinueGame() {
  // A level change keeps the field paused until the next level starts: the goal passes one level only.
  if (model.IsPassing()) return;
  isPause = false;
  TestPass();
}

void BattleManager::Revive() {
  CleanGlobule();
  ContinueGame();
}

int BattleManager::Score() const {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  return m ? m->Score : 0;
}

// ---- maps ----

SceneObjItem* BattleManager::CreationScene() {
  engine::GameObject* go = ObjectPool::Instance()->Spawn("Changjing");
  if (!go) return nullptr;
  SceneObjItem* item = go->GetComponent<SceneObjItem>();
  if (!item) engine::Log::Warn("Changjing没有SceneObjItem");
  return item;
}

void BattleManager::NextScene() {
  sceneCount += 1;
  // The old map stays in map2 because the camera still shows it while moving down; StartLevel
  // gives it back to the pool.
  map2 = map1;
  map1 = engine::Ref<SceneObjItem>(CreationScene());
  if (!map1) {
    engine::Log::Warn("没有生成地图");
    return;
  }
  // Maps stack downwards: the third one sits at (3 - 1) * -12.8 = -25.6.
  map1->transform().SetPosition({0, (sceneCount - 1) * -kMapHeight, 0});
  if (sceneCount != 1) map1->OpenUpAisle();
  indicate = map1->indicate;
  UpdateMap();
}

void BattleManager::UpdateMap() {
  if (!map1) return;
  std::string bg;
  if (const SkinInfo* skin = StaticData::Instance().GetSkinInfo(GameData::Instance().PlayerInfo().SelectSkinID)) {
    bg = skin->TexturesName;
  }
  map1->Init(GoalLevel(), bg);
}

// Only forgets the maps, so callers return the objects to the pool first. indicate is a plain
// pointer into a map and has to be cleared along with the references.
void BattleManager::DropMaps() {
  map1.Reset();
  map2.Reset();
  indicate = nullptr;
}

// ---- spawning ----

int BattleManager::GetLevel() {
  const int r = engine::Random::Range(0, 100);
  const int b = GoalLevel();
  int level;
  // Tests r against rising limits, so each limit includes the shares before it. With goal 8 and r
  // = 50, the tests against 15 and 43 fail, 50 is below 73, and the piece is level 3.
  switch (b) {
    case 3:
    case 4:
      level = engine::Random::Range(1, 3);
      break;
    case 5:
      level = r < 30 ? 1 : r < 70 ? 2 : 3;
      break;
    case 6:
      level = r < 20 ? 1 : r < 60 ? 2 : 3;
      break;
    case 7:
      level = engine::Random::Range(1, 5);
      break;
    case 8:
      level = r < 15 ? 1 : r < 43 ? 2 : r < 73 ? 3 : 4;
      break;
    case 9:
      level = r < 10 ? 1 : r < 35 ? 2 : r < 67 ? 3 : 4;
      break;
    case 10:
      level = r < 30 ? 2 : r < 55 ? 3 : r < 80 ? 4 : 5;
      break;
    default:
      // The lowest level follows the goal: 11 starts at 2 and 14 at 5. A missing row gives goal 0
      // and a negative result, which the clamp below turns into 1.
      level = b - 9 + engine::Random::Range(0, 3);
      break;
  }
  // A goal below 3 (a row left without one) would give levels of nothing.
  return std::max(level, 1);
}

// Tests for a loss only after the new piece is held, so a piece is already hanging there when the
// over screen opens. CleanGlobule takes that piece back before it makes a fresh one.
void BattleManager::CreateBall() {
  nextLevel = GetLevel();
  FailureDetection2();
  CreateCube(nextLevel, true);
  TestFailure();
}

Cube* BattleManager::CreateCube(int level, bool isAnim) {
  Cube* c = CubeManager::Instance().Create();
  if (!c) return nullptr;
  std::string meshName;
  // Only ball mode has a chosen look; elsewhere the name stays empty and Init leaves the mesh to
  // SetLevel.
  if (gameType == GameType::Ball) {
    if (const BallInfo* look = StaticData::Instance().GetBallInfo(GameData::Instance().PlayerInfo().SelectBallID)) {
      meshName = look->PrefabName;
    }
  }
  c->Init(level, meshName, isAnim);
  const float originY = map1 && map1->origin ? map1->origin->position().y : 0.0f;
  // Lowers the centre by the radius at this size, so that the top stays at the spawn point for
  // small and large pieces alike: size 2 hangs 0.42 below it.
  c->transform().SetPosition({0, originY - kPieceRadius * GetSize(level), 0});
  cube = engine::Ref<Cube>(c);
  isControl = true;
  return c;
}

// ---- per frame ----

void BattleManager::Update() {
  ShowWaitingScreen();
  UpdateCombo();
  // A lost game takes no drops until the player revives or restarts.
  if (isControl && cube && !isPause && !model.IsLost()) UpdateInput();
}

void BattleManager::UpdateCombo() {
  const float dt = engine::Time::deltaTime();
  // A combo is judged once 0.6 seconds pass without a merge, since AddBatter restarts batterTime.
  // Five or more merges play Excellent, three or four play Good. The one-second batterTime2 then
  // delays the next judgement; merges made meanwhile still count towards it.
  if (batterTime2 <= 0 && batter >= 1) {
    batterTime += dt;
    if (batterTime > 0.6f) {
      if (batter >= 5) {
        PlaySoundEffect(SoundType::Excellent);
      } else if (batter >= 3) {
        PlaySoundEffect(SoundType::Good);
      }
      batter = 0;
      batterTime = 0;
      batterTime2 = 1;
    }
  } else if (batterTime2 > 0) {
    batterTime2 = std::max(0.0f, batterTime2 - dt);
  }
  sounds.Tick(dt);
}

void BattleManager::UpdateInput() {
  Cube* held = cube.Get();
  engine::Transform& t = held->transform();

  // Desktop keys: arrows slide the held piece, Space drops it.
  float keyDir = 0;
  if (engine::Input::GetKey(engine::Key::Left)) keyDir -= 1;
  if (engine::Input::GetKey(engine::Key::Right)) keyDir += 1;
  if (keyDir != 0) {
    engine::Vec3 p = t.position();
    p.x = std::clamp(p.x + keyDir * kKeySpeed * engine::Time::deltaTime(), -kDragLimit, kDragLimit);
    t.SetPosition(p);
    if (indicate) {
      indicate->gameObject().SetActive(true);
      engine::Vec3 ip = indicate->position();
      indicate->SetPosition({p.x, ip.y, ip.z});
    }
  }
  if (engine::Input::GetKeyDown(engine::Key::Space)) {
    Release();
    return;
  }

  if (engine::Input::touchSupported()) {
    if (engine::Input::touchCount() >= 1) {
      const engine::Touch touch = engine::Input::GetTouch(0);
      if (engine::IsPointerOverUI()) {
        isClickUI = true;
        return;
      }
      if (isClickUI && touch.phase == engine::TouchPhase::Ended) {
        isClickUI = false;
        return;
      }
    }
  } else if ((engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0) ||
              engine::Input::GetMouseButtonUp(0)) &&
             engine::IsPointerOverUI()) {
    // Only the mouse's button acts below; without it the hit test through the whole UI answers nothing.
    return;
  }

  const float mouseX = engine::Input::mousePosition().x;
  if (engine::Input::GetMouseButtonDown(0)) {
    oldMousePosX = mouseX;
    if (indicate) indicate->gameObject().SetActive(true);
    return;
  }
  if (engine::Input::GetMouseButton(0)) {
    engine::Vec3 p = t.position();
    p.x = std::clamp(p.x + (mouseX - oldMousePosX) * engine::Time::deltaTime() * speed, -kDragLimit, kDragLimit);
    t.SetPosition(p);
    oldMousePosX = mouseX;
    if (indicate) {
      engine::Vec3 ip = indicate->position();
      indicate->SetPosition({p.x, ip.y, ip.z});
    }
  }
  if (engine::Input::GetMouseButtonUp(0)) Release();
}

void BattleManager::Release() {
  Cube* held = cube.Get();
  // isTrigger means the held piece overlaps one of another level. Dropping it now would make its
  // collider solid inside that piece, so the release is refused and the piece stays held.
  if (!held || held->isTrigger) return;
  ShowProps();
  held->OpenRigidbody();
  engine::Log::Debug(std::string("是否可以掉球   ") + (canDown ? "True" : "False"));
  if (canDown) {
    downBall += 1;
    // The count is raised first and must exceed the target, so a target of 5 opens the reward on
    // the sixth release. canDown then stays false and stops the counting until something sets it
    // again, as StartGame does.
    if (downBall > targetDown) {
      downBall = 0;
      canDown = false;
      ShowUpgradeReward();
      targetDown = engine::Random::Range(5, 9);
      engine::Log::Debug(std::string("是否可以掉球   ") + (canDown ? "True" : "False"));
    }
  }
  engine::Log::Debug("掉球数   " + std::to_string(downBall));
  isControl = false;
  // The handle is kept so that a goal, a restart, going home or a prop can cancel the piece that
  // is on its way.
  nextRoutine = StartRoutine(NextBall());
  routineStarted = true;
  if (indicate) {
    indicate->gameObject().SetActive(false);
    engine::Vec3 ip = indicate->position();
    indicate->SetPosition({0, ip.y, ip.z});
  }
  cube.Reset();
}

engine::Routine BattleManager::NextBall() {
  // Counts releases since the last merge; Cube::Upgrade sets it back to 0, and ShowColorTip reads
  // it.
  noUpgrade += 1;
  ShowColorTip();
  SaveCubeInfo();
  co_await engine::WaitSeconds(0.3f);
  CreateBall();
}

// ---- failure ----

bool BattleManager::FailureDetection2() {
  // True means the line is free, which is also the answer when there is no map or no line to test.
  isLayDown = true;
  if (!map1 || !map1->loseLine) return isLayDown;
  // Starts 5 units to the right and looks 10 units left, so the ray covers 5 units on either side
  // of the line's centre.
  const engine::Vec3 from = map1->loseLine->transform().position() + engine::Vec3(5, 0, 0);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from, {-1, 0, 0}, hit, 10, engine::LayerMask::GetMask(ballLayer))) return isLayDown;
  engine::Rigidbody* rb = hit.rigidbody();
  // The collider may sit on a child object, so the size is read from the object that carries the
  // body.
  engine::GameObject& go = rb ? rb->gameObject() : hit.collider->gameObject();
  const engine::Vec3 v = rb ? rb->velocity() : engine::Vec3(0);
  const float speedSum = std::abs(v.x) + std::abs(v.y) + std::abs(v.z);
  // Only a nearly still piece counts: one falling through at (0, -3, 0) has a sum of 3 and passes.
  // The scale test leaves out pieces that have just started to grow from 0.1.
  if (speedSum < 1 && go.transform().localScale().x > 0.2f) {
    isLayDown = false;
    // A normal loss: the next piece would sit on the line.
    engine::Log::Info("碰撞到球");
  }
  return isLayDown;
}

void BattleManager::TestFailure() {
  if (FailureDetection2()) return;
  model.Lose();
  AdControl::Instance().SendEvent("level_fail", std::to_string(PlayLevel()));
  ShowOverPanel();
  GameData::Instance().CleanScore();
}

// ---- gate and next level ----

void BattleManager::Unlock(Cube* c) {
  if (isPause || !c) return;
  if (!model.BeginPass()) return;
  if (map1) map1->Next();
  isPause = true;
  StopRoutine(nextRoutine);
  // The goal piece is spoken for: it must not merge away while the gate opens.
  c->isCollision = true;
  const engine::Ref<Cube> goal(c);
  const engine::Ref<SceneObjItem> map(map1);
  Invoke(
      [this, goal, map] {
        Cube* g = goal.Get();
        if (map && map->plank) {
          map->plank->Unlock(g);
        } else {
          NextLevel(g ? g->levelNum : 0);
        }
      },
      1.5f);
}

void BattleManager::TestPass() {
  const int play = PlayLevel();
  for (Cube* c : CubeManager::Instance().cubeList) {
    if (model.PassesOnContinue(c->levelNum, play)) {
      Unlock(c);
      return;
    }
  }
}

void BattleManager::NextLevel(int level) {
  engine::Log::Info("当前关卡 " + std::to_string(PlayLevel()) + " " + std::to_string(level));
  if (Cube* held = cube.Get()) held->Recycle();
  cube.Reset();
  isControl = false;
  isPause = true;
  GameData::Instance().AddLevel();
  // The field saved at the goal merge still held the goal piece: a start during the pass would bring it
  // back on the new level.
  SaveCubeInfo();
  NextScene();
  Invoke([this] { MoveScene(); }, 1.5f);
  RemoveBalls();
  AdControl::Instance().SendEvent("level_win", std::to_string(PlayLevel() - 1));
}

void BattleManager::MoveScene() {
  // To the new map's own place, not one map on from wherever the camera is.
  if (engine::Transform* cam = CameraTransform()) {
    MoveCamera({0, 3 - (sceneCount - 1) * kMapHeight, cam->position().z}, false);
  }
  Invoke([this] { StartLevel(); }, 2.0f);
}

void BattleManager::StartLevel() {
  model.EndPass();
  CleanLeakBall();
  if (map1) map1->CloseUpAisle();
  if (SceneObjItem* old = map2.Get()) ObjectPool::Instance()->Unspawn(&old->gameObject());
  map2.Reset();
  isPause = false;
  SaveCubeInfo();
  nextLevel = GetLevel();
  CreateCube(nextLevel, true);
}

void BattleManager::CleanLeakBall() {
  if (!map1 || !map1->origin) return;
  const float top = map1->origin->position().y;
  // Recycle takes the piece out of cubeList, which would upset a loop running over the list
  // itself.
  const std::vector<Cube*> copy = CubeManager::Instance().cubeList;
  for (Cube* c : copy) {
    if (c->transform().position().y > top) c->Recycle();
  }
}

void BattleManager::ShakeUp() {
  const float k = gameType == GameType::Ball ? 100.0f : 500.0f;
  for (Cube* c : CubeManager::Instance().cubeList) {
    if (c->rbody) c->rbody->AddForce(engine::Vec3(0, 1, 0) * k);
  }
}

void BattleManager::IsMaxLevel(int level) {
  if (!GameData::Instance().ModelInfo() || !FieldModel::IsNewBest(level, BestLevel())) return;
  GameData::Instance().RaiseBestLevel(level);
  RemoveBalls();
}

void BattleManager::RemoveBalls() {
  const int best = BestLevel();
  if (best < 12) return;
  const int play = PlayLevel();
  // With best 14, play level 9 removes levels up to 3, play level 12 up to 2 and play level 16 up
  // to 1. The limit is at least 11 below the best, so the piece that set a new best survives.
  const int threshold = play >= 16 ? best - 13 : play < 10 ? best - 11 : best - 12;
  const std::vector<Cube*> copy = CubeManager::Instance().cubeList;
  for (Cube* c : copy) {
    if (c->levelNum <= threshold) c->Recycle();
  }
  // The levels stay the same; setting them again gives the remaining pieces their size for the new
  // best.
  for (Cube* c : CubeManager::Instance().cubeList) c->SetLevel(c->levelNum, true, true);
}

void BattleManager::AddBatter() {
  batter += 1;
  if (batterTime2 <= 0) batterTime = 0;
}

void BattleManager::PassBarrier() {
  engine::Log::Debug("qweqweqrqwrqwtqwtqw");
  ShowColorPanel();
}

void BattleManager::ShowInTurn(void (*show)()) {
  if (!show) return;
  if (model.IsLost() || FieldScreens::IsFrontTaken() || !waitingScreens.empty()) {
    waitingScreens.push_back(show);
    return;
  }
  show();
}

void BattleManager::HoldArrival(Cube* piece) {
  if (piece) heldArrivals.emplace_back(piece);
}

void BattleManager::ResumeArrivals() {
  const std::vector<engine::Ref<Cube>> held = std::move(heldArrivals);
  heldArrivals.clear();
  for (const engine::Ref<Cube>& ref : held) {
    Cube* c = ref.Get();
    if (!c || !c->gameObject().activeInHierarchy()) continue;
    Cube* target = c->targetCube.Get();
    if (!target || !target->gameObject().activeInHierarchy()) {
      // The continue's clean-up took its partner: the piece simply goes on falling.
      c->targetCube.Reset();
      c->isCollision = false;
      if (!c->isSmokeBall) {
        c->OpenRigidbody();
      } else {
        c->Recycle();
      }
      continue;
    }
    if (c->isSmokeBall) {
      c->UnlockArrive();
    } else {
      c->Arrive();
    }
  }
}

void BattleManager::ShowWaitingScreen() {
  if (waitingScreens.empty() || model.IsLost() || FieldScreens::IsFrontTaken()) return;
  void (*show)() = waitingScreens.front();
  waitingScreens.erase(waitingScreens.begin());
  show();
}

void BattleManager::MergeLanded() { SaveCubeInfo(); }

// ---- continue, restart, home ----

void BattleManager::CleanGlobule() {
  model.Resume();
  const int play = PlayLevel();
  const int limit = play < 5 ? numMax - 1 : play - 5 + numMax;
  for (Cube* c : CubeManager::Instance().GetCubeInLevelList(limit)) c->Recycle();
  if (Cube* held = cube.Get(); held && held->gameObject().activeSelf()) held->Recycle();
  cube.Reset();
  SaveCubeInfo();
  isPause = false;
  TestPass();
  nextLevel = GetLevel();
  CreateCube(nextLevel, true);
  // What the loss held back lands now, as if it had come just after the continue; equal pieces that came
  // to rest together meanwhile merge too.
  ResumeArrivals();
  MergeTouchingPairs();
}

void BattleManager::Again() {
  // A next piece still on its way would be a second held piece in the new game.
  StopRoutine(nextRoutine);
  GameData& data = GameData::Instance();
  model.Reset();
  heldArrivals.clear();
  data.CleanScore();
  sceneCount = 0;
  ObjectPool::Instance()->UnspawnAll();
  CubeManager::Instance().CleanAllCube();
  cube.Reset();
  DropMaps();
  data.RestartModeProgress();
  NextScene();
  if (engine::Transform* cam = CameraTransform()) MoveCamera({0, 3, cam->position().z}, true);
  SaveCubeInfo();
  isPause = false;
  TestPass();
  CreateBall();
}

void BattleManager::BaceHome() {
  if (isPause) return;
  StopRoutine(nextRoutine);
  sceneCount = 0;
  ObjectPool::Instance()->UnspawnAll();
  CubeManager::Instance().CleanAllCube();
  DropMaps();
  model.Reset();
  heldArrivals.clear();
  // Nothing a merge opened is shown over the home screen.
  waitingScreens.clear();
  ShowHome();
  if (engine::Transform* cam = CameraTransform()) MoveCamera({0, 3, cam->position().z}, true);
  cube.Reset();
  isControl = false;
}

// ---- props and looks ----

void BattleManager::CutBall(bool isSmokeBall) {
  if (Cube* held = cube.Get()) held->Recycle();
  cube.Reset();
  // A prop can be used just after a release. The pending piece is cancelled so it cannot replace
  // the prop, and control is given back, since Release had taken it away.
  if (routineStarted) {
    StopRoutine(nextRoutine);
    isControl = true;
  }
  const bool ballMode = gameType == GameType::Ball;
  const char* name = isSmokeBall ? (ballMode ? "Ball_Joker" : "Cube_Joker") : (ballMode ? "Ball_Shuffle" : "Cube_Shuffle");
  // Comes straight from the object pool and not through CubeManager, which is why Cube::Recycle
  // skips RemoveCube for prop pieces.
  engine::GameObject* go = ObjectPool::Instance()->Spawn(name);
  Cube* c = go ? go->GetComponent<Cube>() : nullptr;
  if (!c) {
    engine::Log::Warn(std::string("没有生成道具球 ") + name);
    return;
  }
  c->CloseRigidbody();
  if (isSmokeBall) {
    c->SetSmokeBall();
  } else {
    c->SetShuffleBall();
  }
  cube = engine::Ref<Cube>(c);
  const float originY = map1 && map1->origin ? map1->origin->position().y : 0.0f;
  c->transform().SetPosition({0, originY, 0});
}

void BattleManager::CutBg(std::string_view name) {
  if (map1) map1->CutBg(name);
}

void BattleManager::CutAllMesh(std::string_view name) {
  for (Cube* c : CubeManager::Instance().cubeList) c->SetMest(name);
}

void BattleManager::WearLook(Look look, std::string_view name) {
  if (look == Look::FieldSkin) CutBg(name);
  if (look == Look::BallMesh && gameType == GameType::Ball) CutAllMesh(name);
}

void BattleManager::SetMusic(bool on) {
  if (engine::AudioSource* music = audioBG.Get()) music->SetEnabled(on);
}

bool BattleManager::CountExitIsSecond() {
  closeTimes += 1;
  if (closeTimes < 2) return false;
  closeTimes = 0;
  return true;
}

// ---- saving the field ----

void BattleManager::SaveCubeInfo() {
  std::vector<CubeInfo> list;
  for (Cube* c : CubeManager::Instance().cubeList) {
    // Held pieces and pieces caught in a merge have their bodies closed, so only pieces in free
    // play are recorded.
    if (!c->isOpenRigidbody) continue;
    const engine::Vec3 p = c->transform().position();
    const engine::Vec3 e = c->transform().eulerAngles();
    CubeInfo info;
    info.level = c->levelNum;
    info.x = p.x;
    // Stores the height as if on the first map, where a later start rebuilds the field. On the
    // third map, y = -24.6 becomes -24.6 + 25.6 = 1.
    info.y = p.y + (sceneCount - 1) * kMapHeight;
    info.z = p.z;
    info.rotationX = e.x;
    info.rotationY = e.y;
    info.rotationZ = e.z;
    list.push_back(info);
  }
  GameData::Instance().SaveCubeInfo(std::move(list));
}

void BattleManager::ReadCubeInfo() {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  if (!m) return;
  const std::vector<CubeInfo> saved = m->CubeDataList;
  for (const CubeInfo& info : saved) {
    Cube* c = CreateCube(info.level, false);
    if (!c) continue;
    c->transform().SetPosition({info.x, info.y, info.z});
    c->transform().SetEulerAngles({info.rotationX, info.rotationY, info.rotationZ});
    c->OpenRigidbody();
  }
  cube.Reset();
  MergeTouchingPairs();
}

void BattleManager::MergeTouchingPairs() {
  // Pieces restored touching, or left touching by a loss, begin no new contact, and the physics reports
  // no touch without one: equal neighbours merge as they would have, had they met in play.
  constexpr float kTouch = 0.01f;
  const std::vector<Cube*> pieces = CubeManager::Instance().cubeList;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Cube* a = pieces[i];
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      Cube* b = pieces[j];
      if (a->isCollision || b->isCollision || !a->isOpenRigidbody || !b->isOpenRigidbody) continue;
      if (!model.CanMerge(a->levelNum, b->levelNum)) continue;
      const float reach = kPieceRadius * (a->transform().localScale().x + b->transform().localScale().x) + kTouch;
      if (glm::length(a->transform().position() - b->transform().position()) > reach) continue;
      if (FieldModel::IsMover(a->Speed(), b->Speed())) {
        a->StartMerge(*b);
      } else {
        b->StartMerge(*a);
      }
      break;
    }
  }
}

// ---- shared helpers ----

float BattleManager::GetSize(int levelNum, bool) const { return PieceLooks::SizeOf(levelNum, BestLevel()); }

engine::Sprite* BattleManager::GetSprite(int level) { return looks.SpriteOf(level); }

engine::Texture* BattleManager::GetTexture(int level) { return looks.TextureOf(level, gameType); }

engine::Color BattleManager::GetColor(int level) const { return PieceLooks::ColorOf(level, gameType); }

std::string BattleManager::GetTargetText(int level) { return looks.TextOf(level); }

void BattleManager::PlaySoundEffect(SoundType type) { sounds.Play(audio.Get(), type); }

void BattleManager::Vibrate() { sounds.Vibrate(); }

void BattleManager::MoveCamera(engine::Vec3 position, bool isImmediately) {
  engine::Transform* cam = CameraTransform();
  if (!cam) return;
  if (isImmediately) {
    // A camera move still running would pull the camera away from the position set here.
    engine::Tweens::Kill(&cam->gameObject());
    cam->SetPosition(position);
  } else {
    engine::Tweens::Move(*cam, position, 2.0f);
  }
}

// ---- screens ----

void BattleManager::ShowProps() { FieldScreens::ShowPropsSoon(); }

void BattleManager::ShowColorTip() {
  if (!GameData::Instance().PlayerInfo().colorTip || noUpgrade <= 4) return;
  FieldScreens::ShowPropTip();
  GameData::Instance().UseColorTip();
}

void BattleManager::ShowUpgradeReward() { FieldScreens::ShowUpgradeReward(); }

void BattleManager::ShowOverPanel() { FieldScreens::ShowOver(false, false); }

// The failure screen or a red packet in front: the new dividend ball waits its turn.
void BattleManager::ShowColorPanel() { ShowInTurn(&FieldScreens::ShowColorPanel); }

void BattleManager::ShowHome() { FieldScreens::ShowHome(); }

}  // namespace game

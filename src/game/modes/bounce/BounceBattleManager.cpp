#include "game/modes/bounce/BounceBattleManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "game/data/GameData.h"
#include "game/data/SatAdd.h"
#include "game/data/StaticData.h"
#include "game/modes/bounce/Ball.h"
#include "game/modes/bounce/BounceBallManager.h"
#include "game/modes/bounce/BounceBoard.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayStage.h"
#include "game/play/FieldScreens.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/SetShown.h"

namespace game {

namespace {

// Parts of the texture paths, in level order: level 1 is White, level 2 Yellow, level 10 Green.
// Changing the order recolours the balls.
constexpr const char* kColours[10] = {"White",  "Yellow", "Blue",    "Red",   "Purple",
                                      "Orange", "Pink",   "RedWine", "Black", "Green"};
// Last level with a suffix in GetNum: 211 uses symbol index 19, and 212 would need index 20.
constexpr int kLastNamedLevel = 211;
const engine::Vec3 kPassCamera{0, 23.82f, -12.2f};
const engine::Vec3 kAfterPassCamera{0, 22.5f, -11.5f};

// Brings an angle into 0 to 360. fmod keeps the sign, so -30 stays -30 and becomes 330 by the
// addition, while 370 becomes 10.
float NormalisedYaw(float y) {
  y = std::fmod(y, 360.0f);
  return y < 0 ? y + 360 : y;
}

// The ball a collider belongs to.
Ball* BallOf(engine::Collider* c) {
  if (!c) return nullptr;
  if (Ball* b = c->gameObject().GetComponent<Ball>()) return b;
  engine::Rigidbody* rb = c->attachedRigidbody();
  return rb ? rb->gameObject().GetComponent<Ball>() : nullptr;
}

}  // namespace

// The hook is held by GameData and could be called when no manager exists, so it checks before
// asking for the instance.
void BounceBattleManager::SingletonAwake() {
  GameData::Instance().bouncePassBarrier = [] {
    if (BounceBattleManager::HasInstance()) BounceBattleManager::Instance()->PassBarrier();
  };
}

void BounceBattleManager::Start() {
  // The handler is kept as a member because OnDestroy must cancel the same one that was
  // registered.
  if (!launchHandler) launchHandler = EventHandler([this](const std::any&) { TestLaunch(); });
  EventSystem::Register(EventDefine::UpdateBounceBallCount, launchHandler);
}

void BounceBattleManager::OnDestroy() {
  if (launchHandler) EventSystem::Cancel(EventDefine::UpdateBounceBallCount, launchHandler);
  // Only the current instance clears the hook; another copy being destroyed must not unhook the
  // live one.
  if (BounceBattleManager::HasInstance() && BounceBattleManager::Instance() == this) {
    GameData::Instance().bouncePassBarrier = nullptr;
  }
}

int BounceBattleManager::Level() const {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  return m ? m->Level : 1;
}

int BounceBattleManager::Score() const {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  return m ? m->Score : 0;
}

void BounceBattleManager::WearLook(Look look, std::string_view name) {
  if (look == Look::BallSkin) CutQiuSkin(name);
  if (look == Look::Pattern) CutSkin(name);
  if (look == Look::Board) CutBoard(name);
}

// Falls back to a fixed spot when the board or its origin is not there.
engine::Vec3 BounceBattleManager::LauncherPosition() const {
  BounceBoard* board = bounceBoard.Get();
  return board && board->origin ? board->origin->position() : engine::Vec3(0, Ball::kRestHeight, -5.5f);
}

float BounceBattleManager::Yaw() const {
  BounceBoard* board = bounceBoard.Get();
  if (!board || !board->origin) return 0;
  const float y = NormalisedYaw(board->origin->localEulerAngles().y);
  // Folds the angle so that left is negative: 330 becomes -30.
  return y > 180 ? y - 360 : y;
}

// ---- start ----

void BounceBattleManager::StartGame() {
  GameData& data = GameData::Instance();
  const ModelInfo* m = data.ModelInfo();
  // Grants the first allowance only when there are neither balls in hand nor saved ones on the
  // table. A saved table with no balls left gets nothing here.
  if (m && m->CubeDataList.empty() && data.PlayerInfo().BounceBallCount == 0) AddBallCount();
  if (BounceBoard* board = bounceBoard.Get()) {
    board->gameObject().SetActive(true);
    if (const BoardInfo* row = StaticData::Instance().GetBounceBoardInfo(data.PlayerInfo().SelectBounceBoardID)) {
      board->Init(row->PrefabName);
    } else if (!board->board) {
      // The selected board has no row and none is built yet, so the first row's board is used. A
      // board already built is kept.
      const std::vector<BoardInfo> rows = StaticData::Instance().GetBoardInfoList();
      if (!rows.empty()) board->Init(rows.front().PrefabName);
    }
  }
  isControl = true;
  endTime = 0;
  // Must come before StartLevel: the supply started there saves the table again, and TestPass
  // needs the restored balls to be listed.
  ReadCubeInfo();
  StartLevel();
}

// Common entry for a new game, a restart and the next level. Balls already on the table are left
// alone.
void BounceBattleManager::StartLevel() {
  isCreate = false;
  FieldScreens::ShowBounceGameInfo(true);
  if (BounceBoard* board = bounceBoard.Get()) {
    SetShown(board->origin, true);
    SetShown(board->count, true);
  }
  CreateTerminus();
  CreateBall();
  // Lifted before TestPass, because Unlock does nothing while paused.
  isPause = false;
  TestPass();
}

void BounceBattleManager::CreateTerminus() {
  Ball* goal = CreateBall(SatAdd(Level(), 7), false);
  terminusBall = engine::Ref<Ball>(goal);
  if (!goal) return;
  BounceBoard* board = bounceBoard.Get();
  goal->transform().SetPosition(board && board->terminus ? board->terminus->position()
                                                         : engine::Vec3(0, Ball::kRestHeight, 6.5f));
  goal->transform().SetLocalScale(engine::Vec3(kGoalScale));
}

// ---- supply ----

void BounceBattleManager::CreateBall() {
  // Refuses when a ball is held, a supply is under way or no balls are left, so callers may ask at
  // any time.
  if (ball || isCreate || GameData::Instance().PlayerInfo().BounceBallCount <= 0) return;
  isCreate = true;
  supplyRoutine = StartRoutine(Supply());
}

// isCreate stays true until the launch delay has passed, and InputUpdate ignores the player
// meanwhile. The new ball can therefore not be shot as soon as it appears.
engine::Routine BounceBattleManager::Supply() {
  isCreate = true;
  co_await engine::WaitSeconds(kSupplyDelay);
  // Saves once per supplied ball, which also records how the earlier shots have come to lie.
  SaveCubeInfo();
  Ball* b = CreateBall(GetLevel(), true);
  ball = engine::Ref<Ball>(b);
  if (b) b->transform().SetPosition(LauncherPosition());
  co_await engine::WaitSeconds(kLaunchDelay);
  isLauch = true;
  isCreate = false;
}

void BounceBattleManager::StopSupply() {
  if (supplyRoutine) StopRoutine(supplyRoutine);
  supplyRoutine = {};
  // The stopped routine never reaches its own last line, so the flag is cleared here; otherwise
  // CreateBall would refuse from then on.
  isCreate = false;
}

// Makes and lists a numbered ball with its number label, but leaves the launcher's ball reference
// to the caller.
Ball* BounceBattleManager::CreateBall(int level, bool isAnim) {
  Ball* b = BounceBallManager::Instance().Create();
  if (!b) return nullptr;
  b->Init(level, "", isAnim);
  FieldScreens::ShowBounceNumber(b);
  return b;
}

// Runs when the ball count changes, so an empty launcher fills again once the count rises from 0.
void BounceBattleManager::TestLaunch() {
  if (!isPause && isControl && GameData::Instance().PlayerInfo().BounceBallCount > 0) CreateBall();
}

// Picks the level of the next ball from a window that follows the mode level. At level 12, high is
// 8 and low is 6, and numMin and numMax widen or shift that. Below level 5 both are 0 and only
// those two fields count.
int BounceBattleManager::GetLevel() {
  const int L = Level();
  int low = 0, high = 0;
  if (L >= 5) {
    high = L - 4;
    low = L < 10 ? L - 5 : L < 16 ? L - 6 : L - 7;
  }
  const int from = std::max(1, low + numMin);
  const int to = high + numMax;
  // An empty range (a scene with numMax ≤ numMin) gives its lower end.
  return to <= from ? from : engine::Random::Range(from, to);
}

float BounceBattleManager::GetSize(int levelNum, bool isBestLevel) const {
  int shift = 0;
  const ModelInfo* m = GameData::Instance().ModelInfo();
  const int best = m ? m->BestLevel : 0;
  // Shrinks the balls as the best level grows so that high levels still fit. With a best of 14 the
  // shift is 3, and a level 5 ball measures 1.54 instead of 1.9. The steps meet evenly: 15 and 16
  // both give 4, 21 and 22 both give 9.
  if (isBestLevel && best >= 12) shift = best <= 15 ? best - 11 : best <= 21 ? best - 12 : best - 13;
  return 1.3f + 0.12f * static_cast<float>(levelNum) - 0.12f * static_cast<float>(shift);
}

// Loads a skin's ten colours on first use and keeps them under the skin's name, so later calls
// only look them up.
engine::Texture* BounceBattleManager::GetTexture(int level, std::string_view index) {
  auto it = textureDic.find(index);
  if (it == textureDic.end()) {
    std::vector<engine::Texture*> list;
    for (const char* colour : kColours) {
      list.push_back(
          engine::Resources::Load<engine::Texture>("Textures/BounceColor/" + std::string(colour) + std::string(index)));
    }
    it = textureDic.emplace(std::string(index), std::move(list)).first;
  }
  if (!color_2048) color_2048 = engine::Resources::Load<engine::Texture>("Textures/BounceColor/color");
  // Checked before the index is worked out, since level 0 would give -1.
  if (level < 1) return nullptr;
  const int i = (level - 1) % 10;
  // Levels 11, 21, 31 and so on use the shared special texture instead of the first colour. Level
  // 12 goes on with the second.
  if (level - 1 >= 10 && i == 0) return color_2048;
  return it->second[static_cast<size_t>(i)];
}

// Gives the text for 2 to the power of level. Up to 11 it is written out, so 11 reads 2048. After
// that the number runs from 4 to 2048 and a suffix advances every ten levels: 12 is 4 with symbol
// 0, 21 is 2048 with symbol 0, 22 is 4 with symbol 1.
std::string BounceBattleManager::GetNum(int level) {
  if (level < 1) return {};
  if (level < 12) return std::to_string(1LL << level);
  if (level > kLastNamedLevel) return "2^" + std::to_string(level);
  return std::to_string(1 << ((level - 2) % 10 + 2)) + symbol[static_cast<size_t>((level - 2) / 10 - 1)];
}

// An unknown selection falls back to the first row, and an empty table to an empty name.
std::string BounceBattleManager::SkinName() {
  const StaticData& data = StaticData::Instance();
  if (const BounceBallInfo* row = data.GetBounceBallInfo(GameData::Instance().PlayerInfo().SelectBounceBallID)) {
    return row->TexturesName;
  }
  const std::vector<BounceBallInfo> rows = data.GetBounceBallInfoList();
  return rows.empty() ? std::string() : rows.front().TexturesName;
}

// The allowance follows the mode's grade; without a mode or a row for that grade the default
// applies.
void BounceBattleManager::AddBallCount() {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  const BounceLevelInfo* row = m ? StaticData::Instance().GetBounceLevelInfo(m->Grade) : nullptr;
  GameData::Instance().AddBallCount(row ? row->Count : kDefaultAllowance);
}

// ---- per frame ----

void BounceBattleManager::Update() {
  // Input goes before the loss check, so the last shot has set its waiting time before LoseUpdate
  // looks at it in the same frame.
  if (!isControl) return;
  InputUpdate();
  LoseUpdate();
}

void BounceBattleManager::Turn(float degrees) {
  BounceBoard* board = bounceBoard.Get();
  if (!board || !board->origin) return;
  engine::Transform& o = *board->origin;
  engine::Vec3 e = o.localEulerAngles();
  // Rebuilt from the yaw alone, which drops any tilt.
  e = engine::Vec3(0, e.y + degrees, 0);
  o.SetLocalEulerAngles(e);
  const float y = NormalisedYaw(o.localEulerAngles().y);
  // A turn to the left reads as 360 minus the angle, so the two sides are limited separately.
  if (y > kMaxYaw && y < 180) {
    o.SetLocalEulerAngles({0, kMaxYaw, 0});
  } else if (y > 180 && y < 360 - kMaxYaw) {
    o.SetLocalEulerAngles({0, -kMaxYaw, 0});
  }
}

void BounceBattleManager::ShowAimLine() {
  BounceBoard* board = bounceBoard.Get();
  Ball* held = ball.Get();
  if (!board || !board->origin || !board->line || !held) return;
  const engine::Vec3 from = board->origin->position();
  const engine::Vec3 dir = board->origin->forward();
  // Start past the ball on the launcher so the ray never reports it.
  const float skip = 0.3f * held->transform().localScale().x + 0.05f;
  engine::RaycastHit hit;
  // With nothing hit there is no end point, and the line is left as it was.
  if (!engine::Physics::Raycast(from + dir * skip, dir, hit)) return;
  if (BallOf(hit.collider) == held) return;
  auto* lr = board->line->GetComponent<engine::LineRenderer>();
  if (!lr) return;
  board->line->SetActive(true);
  lr->SetPositionCount(2);
  lr->SetPosition(0, from - engine::Vec3(0, 0.25f, 0));
  lr->SetPosition(1, hit.point - engine::Vec3(0, 0.2f, 0));
  lr->startWidth = 0.05f;
}

void BounceBattleManager::HideAimLine() {
  if (BounceBoard* board = bounceBoard.Get()) SetShown(board->line, false);
}

// Launch empties the launcher, so the next ball is asked for afterwards. If Launch declines, the
// ball is still held and CreateBall declines too.
void BounceBattleManager::Shoot() {
  HideAimLine();
  if (ball && !isCreate) {
    Launch();
    CreateBall();
  }
}

// A tap turns by a fixed step whatever the frame rate, and holding the key turns by speed and
// time. Left and right together cancel out.
void BounceBattleManager::KeyInput() {
  float turn = 0;
  if (engine::Input::GetKeyDown(engine::Key::Left)) turn -= kKeyStep;
  else if (engine::Input::GetKey(engine::Key::Left)) turn -= kKeySpeed * engine::Time::deltaTime();
  if (engine::Input::GetKeyDown(engine::Key::Right)) turn += kKeyStep;
  else if (engine::Input::GetKey(engine::Key::Right)) turn += kKeySpeed * engine::Time::deltaTime();
  if (turn != 0) {
    Turn(turn);
    ShowAimLine();
  }
  if (engine::Input::GetKeyDown(engine::Key::Space)) Shoot();
}

void BounceBattleManager::InputUpdate() {
  if (!ball || isCreate || isPause) return;
  if (!isDown) {
    KeyInput();
    // The space key may just have shot the ball, which leaves nothing to aim.
    if (!ball || isCreate) return;
    // Without a drag only a press can start something, so the UI is asked only then (the question walks
    // the whole canvas).
    if (engine::Input::touchSupported()) {
      if (engine::Input::touchCount() >= 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (engine::IsPointerOverUI()) {
          // Remembers a touch seen over the UI, so that lifting the finger outside it does not
          // count as input for the launcher.
          isClickUI = true;
          return;
        }
        if (isClickUI && touch.phase == engine::TouchPhase::Ended) {
          isClickUI = false;
          return;
        }
      }
    } else if (engine::Input::GetMouseButtonDown(0) && engine::IsPointerOverUI()) {
      return;
    }
  }
  const float x = engine::Input::mousePosition().x;
  if (engine::Input::GetMouseButtonDown(0)) {
    isDown = true;
    oldMousePosX = x;
  } else if (engine::Input::GetMouseButton(0) && isDown) {
    // Uses the movement since the last frame, not since the press; that is why the stored position
    // is renewed each time.
    Turn((x - oldMousePosX) * engine::Time::deltaTime() * rotationSpeed);
    oldMousePosX = x;
    ShowAimLine();
  } else if (engine::Input::GetMouseButtonUp(0) && isDown) {
    // Releasing shoots even without a drag, so a plain tap fires along the current aim.
    Shoot();
    isDown = false;
  }
}

void BounceBattleManager::Launch() {
  // Set by Supply or CutBall when a ball is ready, and used up here so that one ball gives one
  // shot.
  if (!isLauch) return;
  isLauch = false;
  FieldScreens::ShowBouncePropButtons(true);
  Ball* held = ball.Get();
  Ball* goal = terminusBall.Get();
  // Frees the pairs that Merge left waiting while the failure panel was up. Their flags are
  // cleared too, so their next contact can merge them.
  for (Ball* b : BounceBallManager::Instance().cubeList) {
    if (b == goal || b == held || !b->isCollision) continue;
    b->OpenRigidbody();
    b->isCollision = false;
  }
  if (held) {
    BounceBoard* board = bounceBoard.Get();
    const engine::Vec3 dir = board && board->origin ? board->origin->forward() : engine::Vec3(0, 0, 1);
    held->Launch(dir.x, dir.y, dir.z);
  }
  GameData::Instance().ReduceBallCount();
  ball.Reset();
  // Gives the last ball time to move and merge before LoseUpdate may end the game, since each
  // merge adds a ball to the count.
  if (GameData::Instance().PlayerInfo().BounceBallCount <= 0) endTime = kLastBallDelay;
}

// The game is lost only when the waiting time is over, no balls are left and every listed ball is
// nearly at rest. One ball above kRestSpeed puts the decision off to a later frame.
void BounceBattleManager::LoseUpdate() {
  endTime -= engine::Time::deltaTime();
  if (endTime > 0 || isPause || GameData::Instance().PlayerInfo().BounceBallCount > 0) return;
  BounceBallManager& reg = BounceBallManager::Instance();
  for (auto* list : {&reg.cubeList, &reg.colorList}) {
    for (Ball* b : *list) {
      if (glm::length(b->Velocity()) > kRestSpeed) return;
    }
  }
  // Stops the small drift that is left, so nothing moves behind the panel. Kinematic bodies have
  // no motion to stop.
  for (auto* list : {&reg.cubeList, &reg.colorList}) {
    for (Ball* b : *list) {
      if (b->rbody && !b->rbody->isKinematic) b->rbody->SetVelocity(engine::Vec3(0));
    }
  }
  isPause = true;
  HideAimLine();
  isDown = false;
  FieldScreens::ShowBounceFailure();
}

// ---- level pass ----

void BounceBattleManager::TestPass() {
  const long long need = static_cast<long long>(Level()) + 7;
  Ball* goal = terminusBall.Get();
  for (Ball* b : BounceBallManager::Instance().cubeList) {
    if (b != goal && b->levelNum >= need) {
      Unlock(b);
      return;
    }
  }
}

void BounceBattleManager::Unlock(Ball* b) {
  if (isPause || !b) return;
  // Also serves as a latch: a second qualifying ball is turned away until play resumes.
  isPause = true;
  // No new ball may arrive during the flight; one already on the launcher is recycled when the
  // flight ends.
  StopSupply();
  HideAimLine();
  isDown = false;
  UnlockAnim(b);
  AdControl::Instance().ShowBanner();
}

void BounceBattleManager::UnlockAnim(Ball* b) {
  // The ball that made the goal is spoken for: nothing merges it away during its flight.
  engine::Tweens::Kill(&b->gameObject());
  b->CloseRigidbody();
  b->isCollision = true;
  FieldScreens::ShowBounceGameInfo(false);
  Ball* goal = terminusBall.Get();
  const engine::Vec3 at = goal ? goal->transform().position() : engine::Vec3(0, Ball::kRestHeight, 6.5f);
  engine::Transform& t = b->transform();
  engine::Tweens::Scale(t, goal ? goal->transform().localScale() : engine::Vec3(kGoalScale), 1.0f);
  PlayStage* bm = &PlayModes::Stage();
  bm->PlaySoundEffect(SoundType::GoToLock);
  const unsigned run = runId;
  Invoke(
      [this, run] {
        if (Current(run)) PlayModes::Stage().PlaySoundEffect(SoundType::Nuclear);
      },
      1.2f);
  auto seq = engine::Tweens::NewSequence();
  seq->SetTarget(&b->gameObject());
  seq->Append(engine::Tweens::Move(t, at + engine::Vec3(0, 5, 0), 1.0f));
  seq->Append(engine::Tweens::Move(t, at + engine::Vec3(0, 0.5f, 0), 0.2f)->SetEase(engine::Ease::Linear));
  const engine::Ref<Ball> flying(b);
  seq->AppendCallback([this, run, flying] {
    if (!Current(run)) return;
    if (Ball* f = flying.Get()) f->Recycle();
    if (Ball* held = ball.Get()) held->Recycle();
    ball.Reset();
    isLauch = false;
    if (Ball* g = terminusBall.Get()) g->Recycle();
    terminusBall.Reset();
    GameData::Instance().AddLevel();
    // The saved table still held the ball that made the goal: a start before the next supply would bring
    // it back on the new level.
    SaveCubeInfo();
    NextAnim();
  });
  bm->MoveCamera(kPassCamera, false);
}

void BounceBattleManager::NextAnim() {
  AdControl::Instance().ShowIntAd("level_up");
  const unsigned run = runId;
  auto sound = [this, run] {
    if (Current(run)) PlayModes::Stage().PlaySoundEffect(SoundType::FFD);
  };
  Invoke(sound, 1.2f);
  Invoke(sound, 2.8f);
  BounceBallManager& reg = BounceBallManager::Instance();
  for (auto* list : {&reg.cubeList, &reg.colorList}) {
    for (Ball* b : *list) b->GoUp();
  }
  if (BounceBoard* board = bounceBoard.Get()) {
    board->UnlockAnim();
    board->OpenLiHua();
  }
  Invoke(
      [this, run] {
        if (Current(run)) PlayModes::Stage().MoveCamera(kAfterPassCamera, false);
      },
      3.0f);
  Invoke(
      [this, run] {
        if (Current(run)) StartLevel();
      },
      5.0f);
}

// ---- best level ----

void BounceBattleManager::IsMaxLevel(int level) {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  if (!m || m->BestLevel >= level) return;
  GameData::Instance().RaiseBestLevel(level);
  RemoveBalls();
}

void BounceBattleManager::RemoveBalls() {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  if (!m || m->BestLevel < 12) return;
  const int best = m->BestLevel;
  // Balls at or below the cut are removed. With a best of 12 at mode level 5 the cut is 1, so the
  // level 1 balls go. With 17 at level 10 it is 5.
  const int cut = m->Level >= 16 ? best - 13 : m->Level >= 10 ? best - 12 : best - 11;
  Ball* goal = terminusBall.Get();
  // Recycle takes balls out of cubeList, so the loop walks a copy.
  const std::vector<Ball*> copy = BounceBallManager::Instance().cubeList;
  bool heldGone = false;
  for (Ball* b : copy) {
    if (b == goal || b->levelNum > cut) continue;
    // The ball on the launcher goes too; a new one is supplied in its place.
    if (b == ball.Get()) {
      heldGone = true;
      ball.Reset();
      isLauch = false;
    }
    b->Recycle();
  }
  // Sizes depend on the best level, so the balls that stay are all sized again.
  for (Ball* b : BounceBallManager::Instance().cubeList) {
    if (b != goal) b->SetLevel(b->levelNum, true, true);
  }
  // Asked for only after the loop, so the new ball is not among those being pruned.
  if (heldGone && !isPause) CreateBall();
}

void BounceBattleManager::PassBarrier() {
  // Holds play behind the upgrade panel; shots and the loss check wait until the pause is lifted.
  isPause = true;
  HideAimLine();
  isDown = false;
  FieldScreens::ShowBounceUpgrade();
}

// ---- continue, revive, restart, home ----

void BounceBattleManager::ContinueGame() {
  // Lifted first, because TestPass ends in Unlock, which ignores calls while paused.
  isPause = false;
  // A merge while paused may have brought the count back from 0: the launcher must not stay empty.
  CreateBall();
  TestPass();
}

void BounceBattleManager::Revive() {
  // The allowance comes first, since CreateBall refuses when the count is 0.
  AddBallCount();
  CreateBall();
  isPause = false;
  TestPass();
}

// The stored progress is reset before anything is built, because the goal, the supplied levels and
// the allowance are read from the mode's record.
void BounceBattleManager::Again() {
  GameData& data = GameData::Instance();
  data.CleanBestLevel();
  data.CleanScore();
  data.CleanLevel();
  CleanAllBall();
  AddBallCount();
  StartLevel();
}

void BounceBattleManager::CleanAllBall() {
  // Makes callbacks already under way stale before the balls they refer to go back to the pool.
  ++runId;
  StopSupply();
  CancelInvoke();
  HideAimLine();
  isDown = false;
  isLauch = false;
  ObjectPool::Instance()->UnspawnAll();
  // The registry is emptied separately so that no list keeps pointing at pooled balls.
  BounceBallManager::Instance().CleanAllCube();
  ball.Reset();
  terminusBall.Reset();
  if (BounceBoard* board = bounceBoard.Get()) board->CloseLiHua();
}

void BounceBattleManager::BaceHome() {
  if (isPause) return;
  StopSupply();
  SaveCubeInfo();
  CleanAllBall();
  FieldScreens::ShowBounceHome();
  if (engine::Camera* cam = engine::Camera::main()) {
    PlayModes::Stage().MoveCamera({0, 3, cam->transform().position().z}, true);
  }
  if (BounceBoard* board = bounceBoard.Get()) board->gameObject().SetActive(false);
  isControl = false;
  ball.Reset();
}

// ---- props and looks ----

void BounceBattleManager::CutBall(bool isSmokeBall) {
  // A prop ball takes the place of the one on the launcher, and the supply is stopped so that no
  // second ball lands there.
  if (Ball* held = ball.Get()) held->Recycle();
  ball.Reset();
  StopSupply();
  Ball* b = nullptr;
  if (isSmokeBall) {
    b = BounceBallManager::Instance().CreateColorBall();
    if (b) b->SetSmokeBall();
  } else {
    engine::GameObject* go = ObjectPool::Instance()->Spawn("Bounce_Bomb");
    b = go ? go->GetComponent<Ball>() : nullptr;
    if (b) b->SetShuffleBall();
  }
  if (!b) {
    engine::Log::Warn("没有生成道具球");
    return;
  }
  b->recycleAction = nullptr;
  b->upgradeAction = nullptr;
  b->transform().SetPosition(LauncherPosition());
  ball = engine::Ref<Ball>(b);
  // Ready to shoot at once, without the launch delay of a supplied ball.
  isLauch = true;
}

void BounceBattleManager::CutSkin(std::string_view name) {
  if (BounceBoard* board = bounceBoard.Get()) board->ChangePattern(name);
}

void BounceBattleManager::CutBoard(std::string_view name) {
  if (BounceBoard* board = bounceBoard.Get()) board->ChangeBoard(name);
}

// The new texture comes from the player's stored selection through SkinName, so that selection
// must be set before this call.
void BounceBattleManager::CutQiuSkin(std::string_view) {
  for (Ball* b : BounceBallManager::Instance().cubeList) b->UpdateTexture();
}

// ---- the saved table ----

void BounceBattleManager::SaveCubeInfo() {
  std::vector<CubeInfo> list;
  auto add = [&list](Ball* b, bool joker) {
    // Saves only balls with open physics. This leaves out the goal, the ball on the launcher and
    // pairs in the middle of a merge.
    if (!b->isOpenRigidbody) return;
    const engine::Vec3 p = b->transform().position();
    const engine::Vec3 e = b->transform().eulerAngles();
    CubeInfo info;
    info.level = b->levelNum;
    info.isColorBall = joker;
    info.x = p.x;
    info.y = p.y;
    info.z = p.z;
    info.rotationX = e.x;
    info.rotationY = e.y;
    info.rotationZ = e.z;
    list.push_back(info);
  };
  for (Ball* b : BounceBallManager::Instance().cubeList) add(b, false);
  for (Ball* b : BounceBallManager::Instance().colorList) add(b, true);
  GameData::Instance().SaveCubeInfo(std::move(list));
}

void BounceBattleManager::ReadCubeInfo() {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  if (!m) return;
  // Walks a copy, so nothing done while the balls are created can change the list under the loop.
  const std::vector<CubeInfo> saved = m->CubeDataList;
  for (const CubeInfo& info : saved) {
    Ball* b = nullptr;
    if (info.isColorBall) {
      b = BounceBallManager::Instance().CreateColorBall();
      if (b) b->SetSmokeBall();
    } else if (info.level >= 1) {
      b = CreateBall(info.level, false);
    } else {
      engine::Log::Warn("存档球等级无效 " + std::to_string(info.level));
    }
    if (!b) continue;
    // Uses the rest height instead of the saved one, so a ball saved in mid-hop comes back on the
    // table.
    b->transform().SetPosition({info.x, Ball::kRestHeight, info.z});
    b->transform().SetEulerAngles({info.rotationX, info.rotationY, info.rotationZ});
    b->OpenRigidbody();
    // Restored balls count as launched; without this they could not merge.
    b->isLaunch = true;
  }
  // The launcher starts empty, so StartLevel's CreateBall is free to supply a ball.
  ball.Reset();
}

}  // namespace game

#include "game/data/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/SatAdd.h"
#include "game/data/StaticData.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"

namespace game {

using engine::DateTime;
using engine::Log;

const game::PlayerInfo& GameData::PlayerInfo() { return Record(); }

game::PlayerInfo& GameData::Record() {
  if (!playerInfo) {
    StaticData& data = StaticData::Instance();
    // Start-up runs InitInfo first; this only keeps a misordered caller from meeting no record.
    if (!data.GetPlayerInfo()) data.InitInfo();
    playerInfo = data.GetPlayerInfo();
  }
  return *playerInfo;
}

// The pointer aims into p and lasts no longer than p does. A game type without a record gives
// null, which callers must test.
game::ModelInfo* GameData::RecordOf(game::PlayerInfo& p, game::GameType gameType) {
  switch (gameType) {
    case game::GameType::Ball: return &p.BallInfo;
    case game::GameType::Cube: return &p.CubeInfo;
    case game::GameType::CubeSZ: return &p.CubeSZInfo;
    case game::GameType::Classic: return &p.ClassicInfo;
    case game::GameType::Bounce: return &p.BounceInfo;
    default: return nullptr;
  }
}

const game::ModelInfo* GameData::ModelInfo() { return RecordOf(Record(), RunningMode()); }

const game::ModelInfo* GameData::OpenMode() { return RecordOf(Record(), ToGameType(Record().nowMode)); }

game::ModelInfo* GameData::Mode(const char* operation) {
  game::ModelInfo* m = RecordOf(Record(), RunningMode());
  if (!m) Log::Warn(std::string(operation) + ": no mode record for game type " + std::to_string(ToInt(RunningMode())));
  return m;
}

void GameData::Save() {
  Record();
  StaticData::Instance().SavePlayerInfo();
}

void GameData::BroadcastUI() { EventSystem::Broadcast(EventDefine::UpdateUI, {}); }
void GameData::BroadcastCount() { EventSystem::Broadcast(EventDefine::UpdateBounceBallCount, {}); }

void GameData::SendEvent(const std::string& id, const std::string& value) {
  if (sendEvent) sendEvent(id, value);
  else Log::Info("event " + id + " " + value);
}

// Types without a case of their own, Bounce among them, share the default code.
std::string GameData::GetEventGameTypeStr(int type) {
  switch (ToGameType(type)) {
    case GameType::Ball: return "qqms";
    case GameType::Cube: return "fkms";
    case GameType::CubeSZ: return "szms";
    case GameType::Classic: return "jd";
    default: return "tgq";
  }
}

void GameData::AddMode() {
  Record().nowMode = SatAdd(Record().nowMode, 1);
  Save();
}

void GameData::AddScore(int level) {
  game::ModelInfo* m = Mode("AddScore");
  if (!m) return;
  m->Score = SatAdd(m->Score, level);
  if (m->Score > m->BestScore) m->BestScore = m->Score;
  m->Exp = SatAdd(m->Exp, 1);
  if (m->Exp >= StaticData::Instance().GetScore(m->Grade)) {
    m->Exp = 0;
    game::PlayerInfo& p = Record();
    p.todayLevel = SatAdd(p.todayLevel, 1);
    if (p.todayLevel == 3) p.threeLevelDay = SatAdd(p.threeLevelDay, 1);
    m->Grade = SatAdd(m->Grade, 1);
    const game::GameType type = RunningMode();
    SendEvent(GetEventGameTypeStr(ToInt(type)) + "_lv", std::to_string(m->Grade));
    auto& hook = type == game::GameType::Bounce ? bouncePassBarrier : passBarrier;
    if (hook) hook();
  }
  BroadcastUI();
  Save();
}

void GameData::AddGold(int num) {
  Record().Gold = SatAdd(Record().Gold, num);
  Save();
  BroadcastUI();
}

bool GameData::GetIsHaveGold(int num) { return Record().Gold >= num; }

bool GameData::UseGold(int num) {
  game::PlayerInfo& p = Record();
  if (p.Gold < num) return false;
  p.Gold = SatAdd(p.Gold, -static_cast<long long>(num));
  BroadcastUI();
  Save();
  return true;
}

void GameData::CleanScore() {
  if (game::ModelInfo* m = Mode("CleanScore")) m->Score = 0;
  BroadcastUI();
  Save();
}

void GameData::CleanLevel() {
  if (game::ModelInfo* m = Mode("CleanLevel")) m->Level = 1;
  Save();
}

void GameData::ReopenLevel() {
  if (game::ModelInfo* m = Mode("ReopenLevel")) m->Level = 1;
  Save();
}

void GameData::CleanBestLevel() {
  if (game::ModelInfo* m = Mode("CleanBestLevel")) m->BestLevel = 0;
  BroadcastUI();
  Save();
}

namespace {
// Works on a counter inside the player record through the reference. A count of 0 or less stays as
// it is, and false tells the caller to skip the broadcast and the save.
bool UseOne(int& count) {
  if (count <= 0) return false;
  count -= 1;
  return true;
}
}  // namespace

bool GameData::UseSmokeBall() {
  if (!UseOne(Record().SmokeBallCount)) return false;
  BroadcastUI();
  Save();
  return true;
}

bool GameData::UseHeavyBall() {
  if (!UseOne(Record().HeavyBallCount)) return false;
  BroadcastUI();
  Save();
  return true;
}

bool GameData::UseRollbackProp() {
  if (!UseOne(Record().RollbackPropCount)) return false;
  BroadcastUI();
  Save();
  return true;
}

void GameData::AddSmokeBall(int count) {
  if (count == 0) return;
  Record().SmokeBallCount = SatAdd(Record().SmokeBallCount, count);
  Save();
  BroadcastUI();
}

void GameData::AddHeavyBall(int count) {
  if (count == 0) return;
  Record().HeavyBallCount = SatAdd(Record().HeavyBallCount, count);
  Save();
  BroadcastUI();
}

void GameData::AddRollbackProp(int count) {
  if (count == 0) return;
  Record().RollbackPropCount = SatAdd(Record().RollbackPropCount, count);
  Save();
  BroadcastUI();
}

void GameData::AddLevel() {
  game::ModelInfo* m = Mode("AddLevel");
  if (m) {
    m->Level = SatAdd(m->Level, 1);
    SendEvent(GetEventGameTypeStr(ToInt(RunningMode())) + "_level", std::to_string(m->Level));
  }
  Save();
}

namespace {
// Keeps the list free of duplicates and in the order of acquisition; the result says whether the
// list changed.
bool AddUnique(std::vector<int>& list, int id) {
  if (std::find(list.begin(), list.end(), id) != list.end()) return false;
  list.push_back(id);
  return true;
}
}  // namespace

// Saved at once: the gold for a bought look has already been spent and saved.
void GameData::AddBall(int id) {
  if (AddUnique(Record().BallIDList, id)) Save();
}

void GameData::AddSkin(int id) {
  if (AddUnique(Record().SkinIDList, id)) Save();
}

void GameData::AddBounceSkin(int id) {
  if (AddUnique(Record().BounceSkinIDList, id)) Save();
}

void GameData::AddBounceBall(int id) {
  AddUnique(Record().BounceBallIDList, id);
  Save();
}

void GameData::AddBounceBg(int id) {
  AddUnique(Record().BounceBoardIDList, id);
  Save();
}

void GameData::SelectBall(int id) {
  Record().SelectBallID = id;
  Save();
}

void GameData::SelectSkin(int id) {
  Record().SelectSkinID = id;
  Save();
}

void GameData::SelectBounceBall(int id) {
  Record().SelectBounceBallID = id;
  Save();
}

void GameData::SelectBounceSkin(int id) {
  Record().SelectBounceSkinID = id;
  Save();
}

void GameData::SelectBoard(int id) {
  Record().SelectBounceBoardID = id;
  Save();
}

void GameData::WriteSignInTime() {
  Record().SignInDate = DateTime::Now().ToGeneral();
  Save();
}

void GameData::AddSignInDay() {
  game::PlayerInfo& p = Record();
  p.SignInDay = SatAdd(p.SignInDay, 1);
  if (p.SignInDay > 7) {
    p.SignInDay = 0;
    p.IsSignInRinne = true;
  }
  Save();
}

bool GameData::GetIsToday() {
  game::PlayerInfo& p = Record();
  if (p.SignInDate && p.SignInDate->empty()) return false;
  const DateTime now = DateTime::Now();
  // A text that cannot be read counts as no sign-in date: the not-today path.
  const std::optional<DateTime> signed_ = p.SignInDate ? DateTime::ParseGeneral(*p.SignInDate) : std::nullopt;
  if (signed_) {
    if (now.SecondsSince(*signed_) <= 0) {  // the clock went back
      WriteSignInTime();
      return true;
    }
    if (signed_->Date() == now.Date()) return true;
  }
  if (p.SignInDay >= 7) {
    p.SignInDay = 0;
    p.IsSignInRinne = true;
  }
  p.IsDoubleGet = false;
  return false;
}

bool GameData::GetIsTodao() {
  game::PlayerInfo& p = Record();
  if (p.ResurgenceTime && p.ResurgenceTime->empty()) return false;
  // No text is the earliest date; an unreadable one counts as no date. Neither is today.
  const std::optional<DateTime> last =
      p.ResurgenceTime ? DateTime::ParseGeneral(*p.ResurgenceTime) : std::optional<DateTime>(DateTime::MinValue());
  if (last && last->Date() == DateTime::Now().Date()) return true;
  WriteNowTime();
  return false;
}

void GameData::WriteNowTime() {
  Record().ResurgenceTime = DateTime::Now().ToGeneral();
  Save();
}

std::string GameData::GetResurgenceCD() {
  game::PlayerInfo& p = Record();
  const std::optional<DateTime> last =
      p.ResurgenceTime ? DateTime::ParseGeneral(*p.ResurgenceTime) : std::optional<DateTime>(DateTime::MinValue());
  if (!last) return "00:00";
  const double elapsed = DateTime::Now().SecondsSince(*last);
  if (elapsed > cd) return "00:00";
  const long long left = static_cast<long long>(cd - elapsed);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", left / 60, left % 60);
  return buf;
}

void GameData::SetVibrate(bool onoff) {
  if (Record().IsShake == onoff) return;
  Record().IsShake = onoff;
  Save();
}

void GameData::SetMusic(bool onoff) {
  if (Record().IsMucis == onoff) return;
  Record().IsMucis = onoff;
  Save();
}

// Takes the list by value, so a caller can move a large one in; it is dropped when the running
// type has no record.
void GameData::SaveCubeInfo(std::vector<CubeInfo> list) {
  if (game::ModelInfo* m = Mode("SaveCubeInfo")) m->CubeDataList = std::move(list);
  Save();
}

void GameData::DoubleGet() {
  Record().IsDoubleGet = true;
  Save();
}

void GameData::AddBallCount(int count) {
  game::PlayerInfo& p = Record();
  p.BounceBallCount = count == 1 ? SatAdd(p.BounceBallCount, 1) : count;
  Save();
  BroadcastCount();
}

void GameData::ReduceBallCount() {
  game::PlayerInfo& p = Record();
  p.BounceBallCount = std::max(0, p.BounceBallCount - 1);
  Save();
  BroadcastCount();
}

void GameData::UpdateNUM(int num1) {
  if (game::ModelInfo* m = Mode("UpdateNUM")) m->isFinshNum = num1;
  Save();
}

// Clears progress, time left and both flags along with the step to the next id, so nothing of the
// old task carries over.
void GameData::UpdateTaskID() {
  if (game::ModelInfo* m = Mode("UpdateTaskID")) {
    m->isFinshNum = 0;
    m->TaskTimeLeft = 0;
    m->isComplected = false;
    m->isGet = false;
    m->TaskID = SatAdd(m->TaskID, 1);
  }
  Save();
}

void GameData::UpdateTime(float time) {
  if (game::ModelInfo* m = Mode("UpdateTime")) m->TaskTimeLeft = time;
  Save();
}

void GameData::UpdateGet(bool v) {
  if (game::ModelInfo* m = Mode("UpdateGet")) m->isGet = v;
  // Marking the task as collected also clears its progress count; isGet is already set when
  // UpdateNUM saves.
  if (v) UpdateNUM(0);
  Save();
}

void GameData::UpdateComplected(bool v) {
  if (game::ModelInfo* m = Mode("UpdateComplected")) {
    m->isComplected = v;
    m->isFinshNum = 0;
    m->TaskTimeLeft = 0;
  }
  Save();
}

void GameData::AddKey(int num) {
  if (game::ModelInfo* m = Mode("AddKey")) {
    m->key = SatAdd(m->key, num);
    Log::Debug("Key:" + std::to_string(m->key));
  }
  Save();
}

void GameData::ReduceeKey(int num) {
  if (game::ModelInfo* m = Mode("ReduceeKey")) {
    m->key = SatAdd(m->key, -static_cast<long long>(num));
    Log::Debug("Key:" + std::to_string(m->key));
  }
  Save();
}

void GameData::UpdateGrade(bool v) {
  if (game::ModelInfo* m = Mode("UpdateGrade")) m->isGrade = v;
  Save();
}

void GameData::AddRedMoney(double num) {
  Record().Hb += static_cast<double>(static_cast<float>(engine::Format::RoundTo(num, 2)));
  Save();
}

void GameData::AddDaySign(const std::string& day) {
  Record().DayList.push_back(day);
  Save();
}

void GameData::AddSignBool(int num, bool change) {
  game::PlayerInfo& p = Record();
  if (num < 0 || num >= static_cast<int>(p.Day.size())) {
    Log::Warn("AddSignBool: no sign-in slot " + std::to_string(num));
    return;
  }
  p.Day[static_cast<size_t>(num)] = change;
  Save();
}

int GameData::SignNum() {
  const auto& day = Record().Day;
  return static_cast<int>(std::count(day.begin(), day.end(), true));
}

void GameData::UseTurntableNum(int num) {
  game::PlayerInfo& p = Record();
  if (p.TurntableNum > 0) p.TurntableNum -= num;
  Save();
}

void GameData::AddTurntableNum(int num) {
  Record().TurntableNum = num;
  Save();
}

void GameData::SetBool(bool boo) {
  Record().isRest = boo;
  Save();
}

void GameData::SetBool(int num, bool boo) {
  game::PlayerInfo& p = Record();
  switch (num) {
    case 1: p.isZeroRest = boo; break;
    case 2: p.isTwelveRest = boo; break;
    case 3: p.isEighteenRest = boo; break;
    default: return;
  }
  Save();
}

void GameData::AddHBTimes() {
  Record().hbTimes = SatAdd(Record().hbTimes, 1);
  Save();
}

float GameData::RandomHB() {
  game::PlayerInfo& p = Record();
  Log::Debug("pppppp" + std::to_string(p.hbTimes));
  if (p.hbTimes <= 5) {
    p.hbTimes += 1;
    switch (p.hbTimes) {
      case 2: return 18.88f;
      case 3: return 10.88f;
      case 4: return 6.66f;
      case 5: return 3.88f;
      case 6: return 2.88f;
      default: break;  // a counter below 1 (a hand-edited save) falls through to the balance bands
    }
  }
  const double hb = p.Hb;
  auto draw = [](float lo, float hi) {
    return static_cast<float>(engine::Format::RoundTo(engine::Random::Range(lo, hi), 2));
  };
  if (hb >= 0 && hb < 65) return draw(1.16f, 1.42f);
  if (hb >= 65 && hb <= 76) return draw(0.62f, 0.84f);
  if (hb > 76 && hb < 83.5) return draw(0.30f, 0.45f);
  if (hb >= 83.5 && hb < 90.5) return draw(0.13f, 0.22f);
  if (hb >= 90.5 && hb < 95) return draw(0.05f, 0.10f);
  if (hb >= 95 && hb < 97) return draw(0.01f, 0.03f);
  if (hb >= 97 && hb < 99.5) return 0.01f;
  return 0.001f;
}

int GameData::RandColor() {
  const int c = engine::Random::Range(0, 5);
  Record().colorBallNum.push_back(c);
  Save();
  return c;
}

void GameData::AddColorBall() {
  Record().colorBall = SatAdd(Record().colorBall, 1);
  Save();
}

void GameData::UseColorBall(int i) {
  auto& list = Record().colorBallNum;
  if (auto it = std::find(list.begin(), list.end(), i); it != list.end()) list.erase(it);
  Save();
}

void GameData::UpdateDividendDate() {
  game::PlayerInfo& p = Record();
  Log::Info("刷新数据");
  p.todayFristTurn = true;
  p.canRemind = true;
  p.tomorrow = true;
  p.todayLevel = 0;
  p.colorTip = true;
  p.jumpTip = true;
  p.HistoryEarnings += p.lastEarnings;
  p.lastEarnings = p.dayEarnings;
  p.dayEarnings = static_cast<float>(engine::Random::Range(20000, 50000)) / 100.0f;
  const int colorBall = p.colorBall;
  const int dayCaishen = p.DayCaishen;
  if (colorBall != 0) {
    const float pool = p.dayEarnings * static_cast<float>(colorBall);
    const float hb = RandomHB();
    const double shares = std::trunc(static_cast<double>(pool / hb));
    p.AllCaiShenNum = shares >= 2147483647.0 ? 2147483647 : static_cast<int>(shares);
  } else {
    p.AllCaiShenNum = SatAdd(p.AllCaiShenNum, dayCaishen);
  }
  // For colorBall 0, 1 and 2 this range is inverted or empty; the engine's rule gives its lower bound.
  p.DayCaishen = engine::Random::Range(SatAdd(SatAdd(colorBall, dayCaishen), 2), SatAdd(dayCaishen, 2LL * colorBall));
  p.DividendData = StaticData::TodayText();
  p.rankP.clear();
  Save();
}

void GameData::AddMergeBall() {
  Record().mergeBall = SatAdd(Record().mergeBall, 1);
  Save();
}

void GameData::RaiseBestLevel(int level) {
  game::ModelInfo* m = Mode("RaiseBestLevel");
  if (!m || level <= m->BestLevel) return;
  m->BestLevel = level;
  Save();
}

void GameData::RestartModeProgress() {
  if (game::ModelInfo* m = Mode("RestartModeProgress")) {
    m->Level = 1;
    m->BestLevel = 0;
  }
  Save();
}

void GameData::UseColorTip() {
  Record().colorTip = false;
  Save();
}

void GameData::SetCanRemind(bool v) {
  Record().canRemind = v;
  Save();
}

void GameData::ClearCanFHRed() { Record().canFHRed = false; }

void GameData::PayDailyDividend(const std::string& today) {
  Record().FenHongRiQI = today;
  Save();
}

void GameData::EndFristJoin() { Record().isFristJoin = false; }

void GameData::EndFristLaunch() {
  Record().isFristJoinP = false;
  Save();
}

bool GameData::ClearFirstTimeFlag(bool game::PlayerInfo::*flag) {
  bool& set = Record().*flag;
  if (!set) return false;
  set = false;
  Save();
  return true;
}

void GameData::CashOut(double amount) {
  game::PlayerInfo& p = Record();
  if (p.isCash) return;
  p.todayLevel = 0;
  p.threeLevelDay = 0;
  p.Hb -= amount;
  p.isCash = true;
  Save();
}

void GameData::ClearSignCycle() {
  game::PlayerInfo& p = Record();
  p.DayList.clear();
  p.Day.assign(7, false);
  Save();
}

void GameData::StepSignInDay() {
  Record().SignInDay = SatAdd(Record().SignInDay, 1);
  Save();
}

void GameData::UseFreeTurn() {
  Record().todayFristTurn = false;
  Save();
}

void GameData::AddTurnTime() {
  Record().turnTimes = SatAdd(Record().turnTimes, 1);
  Save();
}

void GameData::SetTurnTimes(int times) {
  Record().turnTimes = times;
  Save();
}

void GameData::SetRankPeople(std::vector<game::RankPeople> people) {
  Record().rankP = std::move(people);
  Save();
}

void GameData::CountOwnCaishen() {
  game::PlayerInfo& p = Record();
  p.lastColorBall = p.colorBall - p.lastColorBall;
  p.DayCaishen += p.lastColorBall;
  p.lastColorBall = p.colorBall;
  Save();
}

bool GameData::TakeDividend(int level) {
  game::ModelInfo* m = RecordOf(Record(), RunningMode());
  if (!m || !m->Dividends || m->Dividends->empty() || level < m->Dividends->front()) return false;
  m->Dividends->erase(m->Dividends->begin());
  Save();
  return true;
}

}  // namespace game

#include "game/data/StaticData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRead.h"
#include "game/data/GameData.h"
#include "game/shell/TimerSystem.h"

namespace game {

using engine::Log;

namespace {

constexpr const char* kNoProp = "没有找到对应道具信息";
constexpr const char* kNoBall = "没有找到对应球信息";
constexpr const char* kNoSignIn = "没有找到对应签到信息";

template <class T>
const T* Lookup(const ConfigTable<T>& table, int id, const char* missingText) {
  if (const T* row = table.Find(id)) return row;
  Log::Info(missingText);
  return nullptr;
}

// Line of a byte offset, for a syntax error message a person can act on.
int LineOf(const std::string& text, size_t byte) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(byte, text.size())), '\n'));
}

}  // namespace

StaticData::StaticData() = default;

std::filesystem::path StaticData::ArchiveFilePath() const {
  return engine::Application::persistentDataPath() / "persistentInfo.json";
}

std::string StaticData::TodayText() { return engine::DateTime::Now().Date().ToGeneral(); }

template <class T>
std::optional<std::vector<T>> StaticData::LoadInfo(const std::string& path, const std::string& name) {
  std::optional<std::string> text = engine::Resources::LoadText(path + name);
  if (!text && path == ConfigPath) text = engine::Resources::LoadText(std::string(ConfigFolder) + name);
  if (!text) return std::nullopt;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    throw ConfigError(name, 0, "JSON syntax error at line " + std::to_string(LineOf(*text, e.byte)) + ": " + e.what());
  }
  if (!doc.is_array()) throw ConfigError(name, 0, "not a JSON array of rows");
  std::vector<T> rows;
  rows.reserve(doc.size());
  int number = 0;
  for (const nlohmann::json& row : doc) {
    ++number;
    if (!row.is_object()) throw ConfigError(name, number, "not a JSON object");
    for (auto it = row.begin(); it != row.end(); ++it) {
      if (std::none_of(std::begin(T::kMembers), std::end(T::kMembers), [&](const char* m) { return it.key() == m; })) {
        throw ConfigError(name, number, "unknown member \"" + it.key() + "\"");
      }
    }
    try {
      rows.push_back(T::FromJson(row));
    } catch (const engine::JsonRead::Error& e) {
      throw ConfigError(name, number, e.what());
    } catch (const nlohmann::json::exception& e) {
      throw ConfigError(name, number, e.what());
    }
  }
  return rows;
}

template <class T>
void StaticData::LoadTable(const char* name, ConfigTable<T>& into) {
  std::optional<std::vector<T>> rows = LoadInfo<T>(ConfigPath, name);
  if (!rows) {
    throw ConfigError(name, 0,
                      std::string("missing: no resource \"") + ConfigPath + name + "\" and no file assets/" +
                          ConfigFolder + name + ".json");
  }
  into.clear();
  int number = 0;
  for (T& row : *rows) {
    ++number;
    const int key = row.Key();
    if (!into.emplace(key, std::move(row)).second) {
      throw ConfigError(name, number, "duplicate key " + std::to_string(key));
    }
  }
}

void StaticData::LoadInfo() {
  if (tablesLoaded) return;
  LoadTable("LevelInfo", levelInfoDic);
  LoadTable("PropShopInfo", propShowInfoDic);
  LoadTable("BallInfo", ballInfoDic);
  LoadTable("SkinInfo", skinInfoDic);
  LoadTable("BounceBallInfo", boardBallInfoDic);
  LoadTable("BounceSkinInfo", boardSkinInfoDic);
  LoadTable("BoardInfo", boardInfoDic);
  LoadTable("DialInfo", dialInfoDic);
  LoadTable("SignInInfo", signInInfoDic);
  LoadTable("BounceLevelInfo", bounceLevelInfoDic);
  LoadTable("HBData", hBDataDic);
  CheckTables();
  tablesLoaded = true;
}

// What the game needs of the tables' contents, so a table that would fail later fails here instead.
void StaticData::CheckTables() const {
  auto need = [](bool ok, const char* table, const std::string& problem) {
    if (!ok) throw ConfigError(table, 0, problem);
  };
  need(!levelInfoDic.empty(), "LevelInfo", "has no rows");
  need(!hBDataDic.empty(), "HBData", "has no rows");
  need(ballInfoDic.contains(201), "BallInfo", "has no default look 201");
  need(skinInfoDic.contains(301), "SkinInfo", "has no default skin 301");
  need(boardBallInfoDic.contains(201), "BounceBallInfo", "has no default look 201");
  need(boardSkinInfoDic.contains(301), "BounceSkinInfo", "has no default pattern 301");
  need(boardInfoDic.contains(401), "BoardInfo", "has no default board 401");
  need(signInInfoDic.size() == 7, "SignInInfo", "needs exactly 7 rows, one per sign-in day");
  need(dialInfoDic.size() == 6, "DialInfo", "needs exactly 6 rows, one per wheel slot");
}

void StaticData::InitInfo() {
  if (playerInfo) return;
  LoadInfo();
  InitArchive();
  if (playerInfo->DividendData.value_or("") != TodayText()) {
    GameData::Instance().UpdateDividendDate();
    TimerSystem::Instance()->AddTimeTask(
        [] {
          if (auto& refresh = StaticData::Instance().refreshRank) refresh();
        },
        0.1f, 1, false, PETimeUnit::Second);
  }
}

const PropShopInfo* StaticData::GetPropShopInfo(int id) const { return Lookup(propShowInfoDic, id, kNoProp); }
const BallInfo* StaticData::GetBallInfo(int id) const { return Lookup(ballInfoDic, id, kNoBall); }
const SkinInfo* StaticData::GetSkinInfo(int id) const { return Lookup(skinInfoDic, id, kNoBall); }
const BounceBallInfo* StaticData::GetBounceBallInfo(int id) const { return Lookup(boardBallInfoDic, id, kNoBall); }
const BounceSkinInfo* StaticData::GetBounceSkinInfo(int id) const { return Lookup(boardSkinInfoDic, id, kNoBall); }
const BoardInfo* StaticData::GetBounceBoardInfo(int id) const { return Lookup(boardInfoDic, id, kNoBall); }
const SignInInfo* StaticData::GetSignInInfo(int id) const { return Lookup(signInInfoDic, id, kNoSignIn); }
const BounceLevelInfo* StaticData::GetBounceLevelInfo(int id) const {
  return Lookup(bounceLevelInfoDic, id, kNoSignIn);
}

const HBData* StaticData::FindHBData(int level) const { return hBDataDic.Find(level); }

const HBData* StaticData::GetHBData() const {
  const ModelInfo* mode = GameData::Instance().ModelInfo();
  if (!mode) {
    Log::Info(kNoSignIn);
    return nullptr;
  }
  if (const HBData* row = hBDataDic.Find(mode->Level)) return row;
  const HBData* last = hBDataDic.Last();
  Log::Info(std::string(kNoSignIn) + " (HBData " + std::to_string(mode->Level) + ", using the last row " +
            (last ? std::to_string(last->HBLevel) : std::string("none")) + ")");
  return last;
}

const LevelInfo* StaticData::GetLevelInfo(int level) const {
  if (const LevelInfo* row = levelInfoDic.Find(level)) return row;
  const LevelInfo* last = levelInfoDic.Last();
  Log::Info("LevelInfo has no row " + std::to_string(level) + ", using the last row " +
            (last ? std::to_string(last->ID) : std::string("none")));
  return last;
}

int StaticData::GetScore(int id) const {
  if (const LevelInfo* row = levelInfoDic.Find(id)) return row->Score;
  if (const LevelInfo* row = levelInfoDic.Find(static_cast<int>(levelInfoDic.size()) - 1)) return row->Score;
  const LevelInfo* last = levelInfoDic.Last();
  return last ? last->Score : 0;
}

std::vector<int> StaticData::GetNum() const {
  std::vector<int> out;
  for (const auto& [key, row] : hBDataDic) {
    if (row.IsGet != 1) out.push_back(row.IsGet);
  }
  return out;
}

bool StaticData::isPlayIns(int id) const {
  const HBData* row = hBDataDic.Find(id);
  return row && row->Ins == 0;
}

bool StaticData::isGetColorBall(int level) {
  ModelInfo* mode = GameData::Instance().ModelInfo();
  if (!mode || !mode->Dividends || mode->Dividends->empty()) {
    Log::Debug("isGetColorBall" + std::to_string(level) + "    ");
    return false;
  }
  std::vector<int>& queue = *mode->Dividends;
  Log::Debug("isGetColorBall" + std::to_string(level) + "    " + std::to_string(queue.front()));
  if (level < queue.front()) return false;
  queue.erase(queue.begin());
  GameData::Instance().Save();
  return true;
}

PlayerInfo* StaticData::GetPlayerInfo() {
  if (!playerInfo) playerInfo = LoadPlayerInfo(ArchiveFilePath());
  return playerInfo.get();
}

void StaticData::SavePlayerInfo() {
  if (playerInfo) SavePlayerInfo(ArchiveFilePath(), *playerInfo);
}

bool StaticData::SavePlayerInfo(const std::filesystem::path& filePath, const PlayerInfo& info) {
  std::string text = info.ToJson();
  text += '\n';
  std::string error;
  if (engine::AtomicFile::Write(filePath, text, &error)) return true;
  Log::Error("存档失败");
  Log::Info(error);
  return false;
}

std::unique_ptr<PlayerInfo> StaticData::LoadPlayerInfo(const std::filesystem::path& filePath) const {
  std::string text, error;
  const auto status = engine::AtomicFile::Read(filePath, &text, &error);
  if (status == engine::AtomicFile::ReadStatus::Missing) return nullptr;
  if (status == engine::AtomicFile::ReadStatus::Ok) {
    if (text.empty()) return nullptr;
    try {
      const nlohmann::json doc = nlohmann::json::parse(text);
      return std::make_unique<PlayerInfo>(PlayerInfo::Read(doc, ModelInfo::New(GetNum())));
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  Log::Error("读档错误");
  std::string moveError;
  const std::filesystem::path kept = engine::AtomicFile::MoveAside(filePath, &moveError);
  if (!kept.empty()) {
    Log::Warn("unreadable save kept as " + kept.string() + " (" + error + ")");
  } else {
    Log::Warn("unreadable save could not be moved aside: " + moveError + " (" + error + ")");
  }
  return nullptr;
}

void StaticData::InitArchive() {
  if (!playerInfo) playerInfo = LoadPlayerInfo(ArchiveFilePath());
  if (playerInfo && playerInfo->FileVersion == FileVersion) return;
  if (playerInfo) Log::Info("存档版本不一样，重新存档");
  playerInfo = std::make_unique<PlayerInfo>(NewPlayerInfo());
  SavePlayerInfo();
}

PlayerInfo StaticData::NewPlayerInfo() {
  PlayerInfo p;
  p.isFristJoinP = true;
  p.FileVersion = FileVersion;
  p.ResurgenceTime.reset();
  p.IsShake = false;
  p.IsMucis = true;
  p.Gold = 100;
  p.BallInfo = ModelInfo::New(GetNum());
  p.CubeInfo = ModelInfo::New(GetNum());
  p.CubeSZInfo = ModelInfo::New(GetNum());
  p.ClassicInfo = ModelInfo::New(GetNum());
  p.BounceInfo = ModelInfo::New(std::nullopt);
  p.SmokeBallCount = 1;
  p.HeavyBallCount = 1;
  p.RollbackPropCount = 0;
  p.SelectBallID = 201;
  p.SelectSkinID = 301;
  p.BallIDList = {201};
  p.SkinIDList = {301};
  p.SelectBounceBallID = 201;
  p.SelectBounceSkinID = 301;
  p.SelectBounceBoardID = 401;
  p.BounceBallIDList = {201};
  p.BounceSkinIDList = {301};
  p.BounceBoardIDList = {401};
  p.SignInDay = 0;
  p.IsSignInRinne = false;
  p.SignInDate = "";
  p.nowMode = 1;
  p.isFristJoin = true;
  p.Hb = 0.0;
  p.DayList = {};
  p.Day.assign(PlayerInfo::kSignDays, false);
  p.TurntableNum = 10;
  p.colorBall = 0;
  p.lastColorBall = 0;
  p.DividendData = "";
  p.FenHongRiQI = TodayText();
  p.FristEnterGameLoading = true;
  p.ball_modelp = p.square_modelp = p.pile_modelp = p._2048_modelp = p.tanqiu_modelp = true;
  p.omnipotent_p = p.iron_p = p.box_p = p.extra3box_p = p.extra6box_p = true;
  p.withdrawp = p.luckyp = p.hbyp = p.daily_p = p.hby_doublep = true;
  p.hbTimes = 1;
  p.turnTimes = 0;
  p.isFristSign = true;
  p.tomorrow = p.colorTip = p.jumpTip = true;
  p.isCash = false;
  p.mergeBall = 1;
  p.todayLevel = 0;
  p.threeLevelDay = 0;
  p.canRemind = true;
  p.canFHRed = false;
  // The made-up dividend figures, in this order from this generator.
  p.lastEarnings = static_cast<float>(random.Next(20000, 50000)) / 100.0f;
  p.dayEarnings = static_cast<float>(random.Next(20000, 50000)) / 100.0f;
  p.HistoryEarnings = static_cast<float>(random.Next(3000000, 4000000)) / 100.0f;
  p.AllCaiShenNum = random.Next(30, 35);
  p.DayCaishen = random.Next(8, 16);
  p.PlayerID = random.Next(1000000, 9000000);
  p.playerID = engine::Random::Range(1000000, 9999999);
  return p;
}

}  // namespace game

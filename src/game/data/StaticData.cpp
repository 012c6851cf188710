#include "game/data/StaticData.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRead.h"
#include "engine/storage/SaveWriter.h"
#include "game/data/GameData.h"
#include "game/data/SaveClamp.h"
#include "game/shell/TimerSystem.h"
#include "game/shell/TryParseExtension.h"

namespace game {

using engine::Log;

namespace {

constexpr const char* kNoProp = "没有找到对应道具信息";
constexpr const char* kNoBall = "没有找到对应球信息";
constexpr const char* kNoSignIn = "没有找到对应签到信息";

// A miss is logged and comes back as null, so callers have to test the pointer before using the
// row.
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

// Members without which a row means nothing: its key, and what a zero would silently turn into wrong
// play (a grade that ends at every merge, a look with no picture, a play level with no goal).
std::vector<const char*> RequiredMembers(const std::string& table) {
  if (table == "LevelInfo") return {"ID", "Score"};
  if (table == "PropShopInfo") return {"ID", "Name", "Price"};
  if (table == "BallInfo" || table == "BoardInfo") return {"ID", "IconName", "PrefabName"};
  if (table == "SkinInfo" || table == "BounceBallInfo" || table == "BounceSkinInfo") return {"ID", "IconName", "TexturesName"};
  if (table == "HBData") return {"HBLevel", "BallLevel"};
  // DialInfo, SignInInfo and BounceLevelInfo end up here, so only their ID is demanded; the
  // contents are judged later by CheckTables.
  return {"ID"};
}

constexpr int kMaxPieceLevel = SaveClamp::kMaxPieceLevel;
// A timed task's goal count: merges within a task's seconds; far above this no task can be met.
constexpr int kMaxTaskCount = 100000;

// Collects the first problem of a row's contents, naming the member.
class RowCheck {
 public:
  RowCheck(const char* table, int row) : table_(table), row_(row) {}
  void Need(bool ok, const char* member, const std::string& problem) const {
    if (!ok) throw ConfigError(table_, row_, std::string("member \"") + member + "\" " + problem);
  }
  void NotNegative(double v, const char* member) const { Need(v >= 0, member, "is negative (" + engine::Format::General(v) + ")"); }
  // A count or level kept in a float member: compared with whole numbers, so a fraction never matches.
  void Whole(float v, const char* member, int lo, int hi) const {
    Need(v >= static_cast<float>(lo) && v <= static_cast<float>(hi) && std::floor(v) == v, member,
         "is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + " (" +
             engine::Format::General(v) + ")");
  }
  // Shown after "¥ ": an amount in yuan, "6" or "6.00".
  void Price(const std::string& text, const char* member) const {
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot), cents = dot == std::string::npos ? "" : text.substr(dot + 1);
    auto digits = [](const std::string& t) { return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    const bool ok = !whole.empty() && whole.size() <= 9 && digits(whole) &&
                    (dot == std::string::npos || (!cents.empty() && cents.size() <= 2 && digits(cents)));
    Need(ok, member, "\"" + text + "\" is not an amount in yuan (\"6\" or \"6.00\")");
  }
  void Chance(float v, const char* member) const {
    Need(v >= 0 && v <= 1, member, "is not a chance from 0 to 1 (" + engine::Format::General(v) + ")");
  }
  // "min,max", both numbers (whole ones when whole), 0 <= min <= max; empty only when its chance is 0.
  void Range(const std::string& text, const char* member, bool whole, float chance) const {
    if (text.empty()) {
      Need(chance == 0, member, "is empty but its chance is not 0");
      return;
    }
    const size_t comma = text.find(',');
    Need(comma != std::string::npos, member, "\"" + text + "\" is not \"min,max\"");
    const std::string lo = text.substr(0, comma), hi = text.substr(comma + 1);
    double a = 0, b = 0;
    bool ok = true;
    if (whole) {
      int x = 0, y = 0;
      ok = TryParseExtension::ParseInt(lo, &x) && TryParseExtension::ParseInt(hi, &y);
      a = x, b = y;
    } else {
      ok = TryParseExtension::ParseDouble(lo, &a) && TryParseExtension::ParseDouble(hi, &b) && std::isfinite(a) &&
           std::isfinite(b);
    }
    Need(ok, member, "\"" + text + "\" is not \"min,max\" of " + (whole ? "whole numbers" : "numbers"));
    Need(a >= 0 && a <= b, member, "\"" + text + "\" needs 0 <= min <= max");
  }

 private:
  const char* table_;
  int row_;
};

// Numbers rows from 1 in the table's own iteration order; row 0 in a ConfigError stands for a
// problem of the whole table.
template <class T, class F>
void EachRow(const ConfigTable<T>& table, const char* name, F check) {
  int number = 0;
  for (const auto& [key, row] : table) check(RowCheck(name, ++number), row);
}

}  // namespace

StaticData::StaticData() = default;

std::filesystem::path StaticData::ArchiveFilePath() const {
  return engine::Application::persistentDataPath() / "persistentInfo.json";
}

// InitInfo compares this as plain text with the stored DividendData, so a changed format would
// make a saved date count as a different day.
std::string StaticData::TodayText() { return engine::DateTime::Now().Date().ToGeneral(); }

// Tries the given path first and falls back to ConfigFolder only when that path is ConfigPath.
// Nothing found gives nullopt, while text that is found but malformed throws from ParseRows, so
// callers can tell the two apart.
template <class T>
std::optional<std::vector<T>> StaticData::LoadInfo(const std::string& path, const std::string& name) {
  std::optional<std::string> text = engine::Resources::LoadText(path + name);
  if (!text && path == ConfigPath) text = engine::Resources::LoadText(std::string(ConfigFolder) + name);
  if (!text) return std::nullopt;
  return ParseRows<T>(*text, name);
}

template <class T>
std::vector<T> StaticData::ParseRows(const std::string& text, const std::string& name) {
  if (engine::JsonRead::NestingDepth(text, engine::JsonRead::kMaxDepth) > engine::JsonRead::kMaxDepth) {
    throw ConfigError(name, 0, "nested deeper than " + std::to_string(engine::JsonRead::kMaxDepth) + " levels");
  }
  nlohmann::json doc;
  // Where the reader is, so a number that fits no double (1e400) can be named by row and member.
  int atRow = 0;
  std::string atMember;
  const nlohmann::json::parser_callback_t where = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& v) {
    if (event == nlohmann::json::parse_event_t::object_start && depth == 1) {
      ++atRow;
      atMember.clear();
    } else if (event == nlohmann::json::parse_event_t::key && depth == 2 && v.is_string()) {
      atMember = v.get<std::string>();
    }
    return true;
  };
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw ConfigError(name, 0, "JSON syntax error at line " + std::to_string(LineOf(text, e.byte)) + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    // Only now is the place looked for: a second read that follows rows and members up to the number.
    try {
      (void)nlohmann::json::parse(text, where);
    } catch (const nlohmann::json::exception&) {
    }
    throw ConfigError(name, atRow,
                      (atMember.empty() ? std::string("a value") : "member \"" + atMember + "\"") +
                          " is a number out of range (" + e.what() + ")");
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
    for (const char* m : RequiredMembers(name)) {
      auto it = row.find(m);
      if (it == row.end() || it->is_null()) {
        throw ConfigError(name, number, std::string("member \"") + m + "\" is required" +
                                            (it == row.end() ? "" : " (it is null)"));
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
    // Identifiers are counted from 1: looks from 201, grades, levels and tasks from 1.
    if (key < 1) {
      throw ConfigError(name, number, std::string("member \"") + RequiredMembers(name)[0] + "\" is not an identifier (1 or more): " +
                                          std::to_string(key));
    }
    if (!into.emplace(key, std::move(row)).second) {
      throw ConfigError(name, number, "duplicate key " + std::to_string(key));
    }
  }
}

// The template's body is in this .cpp, so code elsewhere can link only against the instantiations
// listed here. A new row type parsed from outside needs its own line.
template std::vector<LevelInfo> StaticData::ParseRows<LevelInfo>(const std::string&, const std::string&);
template std::vector<PropShopInfo> StaticData::ParseRows<PropShopInfo>(const std::string&, const std::string&);
template std::vector<BallInfo> StaticData::ParseRows<BallInfo>(const std::string&, const std::string&);
template std::vector<SkinInfo> StaticData::ParseRows<SkinInfo>(const std::string&, const std::string&);
template std::vector<BounceBallInfo> StaticData::ParseRows<BounceBallInfo>(const std::string&, const std::string&);
template std::vector<BounceSkinInfo> StaticData::ParseRows<BounceSkinInfo>(const std::string&, const std::string&);
template std::vector<BoardInfo> StaticData::ParseRows<BoardInfo>(const std::string&, const std::string&);
template std::vector<DialInfo> StaticData::ParseRows<DialInfo>(const std::string&, const std::string&);
template std::vector<SignInInfo> StaticData::ParseRows<SignInInfo>(const std::string&, const std::string&);
template std::vector<BounceLevelInfo> StaticData::ParseRows<BounceLevelInfo>(const std::string&, const std::string&);
template std::vector<HBData> StaticData::ParseRows<HBData>(const std::string&, const std::string&);

// The flag is set last, after the cross-checks. If anything throws on the way, the next call
// starts again from the first table, and LoadTable clears whatever was already filled.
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
  need(!propShowInfoDic.empty(), "PropShopInfo", "has no rows: the shop would be empty");
  need(!bounceLevelInfoDic.empty(), "BounceLevelInfo", "has no rows: the timed task has nothing to count");

  EachRow(levelInfoDic, "LevelInfo", [](const RowCheck& c, const LevelInfo& r) {
    c.Need(r.ID >= 1, "ID", "is not a grade (1 or more)");
    c.Need(r.Score >= 1, "Score", "must be 1 or more");
    c.Chance(r.HBPoint, "HBPoint");
    c.Chance(r.ColorPoint, "ColorPoint");
    c.Chance(r.JumpPoint, "JumpPoint");
    c.Range(r.HBRange, "HBRange", false, r.HBPoint);
    c.Range(r.ColorRang, "ColorRang", true, r.ColorPoint);
    c.Range(r.JumpRang, "JumpRang", true, r.JumpPoint);
  });
  EachRow(propShowInfoDic, "PropShopInfo", [](const RowCheck& c, const PropShopInfo& r) {
    c.NotNegative(r.SmokeBallCount, "SmokeBallCount");
    c.NotNegative(r.HeavyBallCount, "HeavyBallCount");
    c.Price(r.Price, "Price");
  });
  EachRow(dialInfoDic, "DialInfo", [](const RowCheck& c, const DialInfo& r) {
    c.Need(r.AwardType == AwardType::Gold || r.AwardType == AwardType::SmokeBall || r.AwardType == AwardType::HeavyBall,
           "AwardType", "is not a wheel prize (Gold 0, SmokeBall 1 or HeavyBall 2)");
    c.NotNegative(r.Num, "Num");
  });
  EachRow(signInInfoDic, "SignInInfo", [this](const RowCheck& c, const SignInInfo& r) {
    c.NotNegative(r.Num1, "Num1");
    c.NotNegative(r.Num2, "Num2");
    c.Need(r.AwardType1 != AwardType::BallSkin || ballInfoDic.contains(r.Num1), "Num1",
           "names ball look " + std::to_string(r.Num1) + ", which BallInfo does not have");
    c.Need(r.AwardType2 != AwardType::BallSkin || ballInfoDic.contains(r.Num2), "Num2",
           "names ball look " + std::to_string(r.Num2) + ", which BallInfo does not have");
  });
  EachRow(bounceLevelInfoDic, "BounceLevelInfo", [](const RowCheck& c, const BounceLevelInfo& r) {
    c.Need(r.TaskType >= 0 && r.TaskType <= 2, "TaskType", "is not 0, 1 or 2");
    c.Whole(r.Parameter1, "Parameter1", 0, kMaxTaskCount);
    c.Whole(r.balllevel, "balllevel", 0, kMaxPieceLevel);
    c.NotNegative(r.Count, "Count");
    c.NotNegative(r.Time, "Time");
  });
  EachRow(hBDataDic, "HBData", [](const RowCheck& c, const HBData& r) {
    c.Need(r.HBLevel >= 1, "HBLevel", "is not a play level (1 or more)");
    c.Need(r.BallLevel >= 1 && r.BallLevel <= kMaxPieceLevel, "BallLevel",
           "is not a piece level from 1 to " + std::to_string(kMaxPieceLevel));
    c.NotNegative(r.Ins, "Ins");
    c.NotNegative(r.IsGet, "IsGet");
  });
}

// A record already in memory ends the call at once, tables included, so the first call has to come
// before GetPlayerInfo loads the save. The tables go first because InitArchive needs them for
// correcting looks and for the Dividends of new mode records.
void StaticData::InitInfo() {
  if (playerInfo) return;
  LoadInfo();
  InitArchive();
  // An absent date is compared as empty text, so it counts as another day too.
  if (playerInfo->DividendData.value_or("") != TodayText()) {
    GameData::Instance().UpdateDividendDate();
    // The handler is looked up when the task fires, not when it is queued: one assigned in the
    // meantime is called, and an unset one is skipped.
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

// Exact and silent, unlike GetHBData: a level without a row gives null and nothing is logged.
const HBData* StaticData::FindHBData(int level) const { return hBDataDic.Find(level); }

// Uses the Level of the current mode's record. A level without a row gets the last one, so with
// rows up to 50, level 57 is served by row 50. Null comes back only when there is no current mode
// or the table is empty.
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

// Falls back like GetHBData: any grade without a row, not just one past the end, gets the last
// row. The result is null only for an empty table.
const LevelInfo* StaticData::GetLevelInfo(int level) const {
  if (const LevelInfo* row = levelInfoDic.Find(level)) return row;
  const LevelInfo* last = levelInfoDic.Last();
  Log::Info("LevelInfo has no row " + std::to_string(level) + ", using the last row " +
            (last ? std::to_string(last->ID) : std::string("none")));
  return last;
}

// The fallback differs from GetLevelInfo: after a miss it tries the key one below the row count.
// With 30 rows keyed 1 to 30, grade 35 gives the Score of row 29, not 30. The last row is used
// only if that key is absent as well, and an empty table gives 0.
int StaticData::GetScore(int id) const {
  if (const LevelInfo* row = levelInfoDic.Find(id)) return row->Score;
  if (const LevelInfo* row = levelInfoDic.Find(static_cast<int>(levelInfoDic.size()) - 1)) return row->Score;
  const LevelInfo* last = levelInfoDic.Last();
  return last ? last->Score : 0;
}

// Collects the IsGet values other than 1 in table order: rows with 1, 5, 1, 12 give {5, 12}. The
// list is passed to ModelInfo::New for new mode records, and it is empty while the tables are not
// loaded.
std::vector<int> StaticData::GetNum() const {
  std::vector<int> out;
  for (const auto& [key, row] : hBDataDic) {
    if (row.IsGet != 1) out.push_back(row.IsGet);
  }
  return out;
}

// A level without a row answers false, the same as a row whose Ins is not 0.
bool StaticData::isPlayIns(int id) const {
  const HBData* row = hBDataDic.Find(id);
  return row && row->Ins == 0;
}

bool StaticData::isGetColorBall(int level) {
  const ModelInfo* mode = GameData::Instance().ModelInfo();
  if (!mode || !mode->Dividends || mode->Dividends->empty()) {
    Log::Debug("isGetColorBall" + std::to_string(level) + "    ");
    return false;
  }
  Log::Debug("isGetColorBall" + std::to_string(level) + "    " + std::to_string(mode->Dividends->front()));
  return GameData::Instance().TakeDividend(level);
}

// Loads the save on first use but, unlike InitArchive, neither checks its version nor creates a
// new one, so the result can be null. The object stays owned by playerInfo, and the pointer dies
// when InitArchive replaces the record.
PlayerInfo* StaticData::GetPlayerInfo() {
  if (!playerInfo) playerInfo = LoadPlayerInfo(ArchiveFilePath());
  return playerInfo.get();
}

void StaticData::SavePlayerInfo() {
  if (!playerInfo) return;
  // The record is copied at the end of the frame and written off the main thread; a frame's many
  // changes make one write.
  engine::SaveWriter::MarkDirty(
      ArchiveFilePath(),
      [this]() -> engine::SaveWriter::Bytes {
        if (!playerInfo) return nullptr;
        return [copy = std::make_shared<const PlayerInfo>(*playerInfo)] { return copy->ToJson() + "\n"; };
      },
      [](const std::string& error) {
        Log::Error("存档失败");
        Log::Info(error);
      });
}

// Reports failure through the log and the return value; the record in memory is untouched, so a
// later save can try again.
bool StaticData::SavePlayerInfo(const std::filesystem::path& filePath, const PlayerInfo& info) {
  std::string text = info.ToJson();
  text += '\n';
  std::string error;
  if (engine::AtomicFile::Write(filePath, text, &error)) return true;
  Log::Error("存档失败");
  Log::Info(error);
  return false;
}

// Before the tables are loaded the predicates stay null, which SaveClamp takes as accepting every
// ID. Asking the empty tables instead would reset all the player's selected looks to the defaults.
// The predicates hold this, so they must not outlive the object.
SaveClamp::Looks StaticData::KnownLooks() const {
  SaveClamp::Looks looks;
  if (!tablesLoaded) return looks;
  looks.ball = [this](int id) { return ballInfoDic.contains(id); };
  looks.skin = [this](int id) { return skinInfoDic.contains(id); };
  looks.bounceBall = [this](int id) { return boardBallInfoDic.contains(id); };
  looks.bounceSkin = [this](int id) { return boardSkinInfoDic.contains(id); };
  looks.board = [this](int id) { return boardInfoDic.contains(id); };
  return looks;
}

std::unique_ptr<PlayerInfo> StaticData::LoadPlayerInfo(const std::filesystem::path& filePath) const {
  std::string text, error;
  const auto status = engine::AtomicFile::Read(filePath, &text, &error);
  if (status == engine::AtomicFile::ReadStatus::Missing) return nullptr;
  if (status == engine::AtomicFile::ReadStatus::Ok) {
    if (text.empty()) {
      // A write cut short before anything reached the disk; nothing is left to keep, but it is said.
      Log::Warn("save " + filePath.string() + " is empty (0 bytes); a new save replaces it");
      return nullptr;
    }
    try {
      if (engine::JsonRead::NestingDepth(text, engine::JsonRead::kMaxDepth) > engine::JsonRead::kMaxDepth) {
        throw engine::JsonRead::Error("nested deeper than " + std::to_string(engine::JsonRead::kMaxDepth) + " levels");
      }
      const nlohmann::json doc = nlohmann::json::parse(text);
      auto info = std::make_unique<PlayerInfo>(PlayerInfo::Read(doc, ModelInfo::New(GetNum())));
      bool dropped = false;
      const std::vector<std::string> changes = SaveClamp::Apply(*info, KnownLooks(), &dropped);
      if (!changes.empty()) {
        std::string line = "save members out of range, corrected in memory:";
        for (const std::string& c : changes) line += " " + c + ";";
        if (dropped) {
          // Pieces left out are gone from the record: the file as it was is kept, the corrected one
          // takes its place.
          std::string moveError;
          const std::filesystem::path kept = engine::AtomicFile::MoveAside(filePath, &moveError);
          line += kept.empty() ? " the file could not be kept aside: " + moveError : " the file is kept as " + kept.string();
          if (!kept.empty()) SavePlayerInfo(filePath, *info);
        }
        Log::Warn(line);
      }
      return info;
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

// Ends with a record of the current version in memory: the loaded one if its version matches,
// otherwise a new one that is written out at once.
void StaticData::InitArchive() {
  if (!playerInfo) playerInfo = LoadPlayerInfo(ArchiveFilePath());
  // An exact comparison, so newer versions are set aside just like older ones. A file without
  // FileVersion is compared as 0.
  if (playerInfo && playerInfo->FileVersion == FileVersion) return;
  if (playerInfo) {
    Log::Info("存档版本不一样，重新存档");
    // An older or newer game's save is kept whole beside the new one, like an unreadable one.
    std::string moveError;
    const std::filesystem::path kept = engine::AtomicFile::MoveAside(ArchiveFilePath(), &moveError);
    if (!kept.empty()) {
      Log::Warn("save of version " + engine::Format::General(playerInfo->FileVersion) + " kept as " + kept.string());
    } else {
      Log::Warn("save of version " + engine::Format::General(playerInfo->FileVersion) +
                " could not be moved aside: " + moveError);
    }
  }
  // Destroys the previous record, so pointers obtained earlier from GetPlayerInfo must be fetched
  // again.
  playerInfo = std::make_unique<PlayerInfo>(NewPlayerInfo());
  SavePlayerInfo();
}

// Starts from the zero values, so members not assigned here, such as redTaskHb and
// BounceBallCount, stay zero. The tables must be loaded first, or GetNum gives the four mode
// records an empty list.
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
  // Without a Dividends list, isGetColorBall answers false throughout this mode.
  p.BounceInfo = ModelInfo::New(std::nullopt);
  p.SmokeBallCount = 1;
  p.HeavyBallCount = 1;
  p.RollbackPropCount = 0;
  // Each selected look also has to appear in its ID list below, so a new player owns what is
  // selected.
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
  // One flag per sign-in day, the same length PlayerInfo::Read pads to.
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
  // Whole hundredths are drawn and then divided, so a draw of 3456789 becomes about 34567.89.
  p.HistoryEarnings = static_cast<float>(random.Next(3000000, 4000000)) / 100.0f;
  p.AllCaiShenNum = random.Next(30, 35);
  p.DayCaishen = random.Next(8, 16);
  p.PlayerID = random.Next(1000000, 9000000);
  // A separate member from PlayerID above, told apart only by case, and drawn from the engine's
  // generator, so it does not advance random.
  p.playerID = engine::Random::Range(1000000, 9999999);
  return p;
}

}  // namespace game

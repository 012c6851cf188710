#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/BallInfo.h"
#include "game/data/BoardInfo.h"
#include "game/data/BounceBallInfo.h"
#include "game/data/BounceLevelInfo.h"
#include "game/data/BounceSkinInfo.h"
#include "game/data/ConfigError.h"
#include "game/data/ConfigTable.h"
#include "game/data/DialInfo.h"
#include "game/data/HBData.h"
#include "game/data/LevelInfo.h"
#include "game/data/PlayerInfo.h"
#include "game/data/PropShopInfo.h"
#include "game/data/SaveClamp.h"
#include "game/data/SignInInfo.h"
#include "game/data/SkinInfo.h"
#include "game/shell/Singleton2.h"

namespace game {

// The eleven configuration tables, read once at start-up, and the player record with its save file.
class StaticData : public Singleton2<StaticData> {
 public:
  static constexpr float FileVersion = 2.5f;
  static constexpr const char* ConfigPath = "Config/";
  // The tables ship in assets/config/; a resource registered as "Config/<Name>" wins over the file.
  static constexpr const char* ConfigFolder = "config/";

  StaticData();

  // Tables, then the save, then the daily refresh. Throws ConfigError, before anything is changed on
  // disk, when a table is missing, malformed or holds a duplicate key. A second call does nothing.
  void InitInfo();
  // The eleven tables in their fixed order (once; later calls do nothing). Throws ConfigError.
  void LoadInfo();
  bool TablesLoaded() const { return tablesLoaded; }
  // The text resource path + name parsed as rows of T; nothing when there is no such resource.
  // Throws ConfigError when the text is not a JSON array of rows of T's shape.
  template <class T>
  static std::optional<std::vector<T>> LoadInfo(const std::string& path, const std::string& name);
  // The rows of one table's text; throws ConfigError naming the table (name), row and member.
  template <class T>
  static std::vector<T> ParseRows(const std::string& text, const std::string& name);

  // Lookups by key: the row, or nullptr after logging the documented text.
  const PropShopInfo* GetPropShopInfo(int id) const;
  const BallInfo* GetBallInfo(int id) const;
  const SkinInfo* GetSkinInfo(int id) const;
  const BounceBallInfo* GetBounceBallInfo(int id) const;
  const BounceSkinInfo* GetBounceSkinInfo(int id) const;
  const BoardInfo* GetBounceBoardInfo(int id) const;
  const SignInInfo* GetSignInInfo(int id) const;
  const BounceLevelInfo* GetBounceLevelInfo(int id) const;
  // Row of the running mode's play level; a level beyond the table uses the last row (logged). Nothing
  // only when no mode is running.
  const HBData* GetHBData() const;
  // The row of a play level, or nullptr (no log): for callers that skip a step when there is none.
  const HBData* FindHBData(int level) const;
  // A grade beyond the table uses the last row (logged), so no grade can run out of rows.
  const LevelInfo* GetLevelInfo(int level) const;
  // Score of row Id; otherwise of the row keyed (row count - 1); otherwise of the last row.
  int GetScore(int id) const;

  std::vector<PropShopInfo> GetPropShowInfoList() const { return propShowInfoDic.Values(); }
  std::vector<BallInfo> GetBallInfoList() const { return ballInfoDic.Values(); }
  std::vector<SkinInfo> GetSkinInfoList() const { return skinInfoDic.Values(); }
  std::vector<BounceBallInfo> GetBounceBallInfoList() const { return boardBallInfoDic.Values(); }
  std::vector<BounceSkinInfo> GetBounceSkillInfoList() const { return boardSkinInfoDic.Values(); }
  std::vector<BoardInfo> GetBoardInfoList() const { return boardInfoDic.Values(); }
  std::vector<DialInfo> GetDialInfoList() const { return dialInfoDic.Values(); }
  std::vector<SignInInfo> GetSignInInfoList() const { return signInInfoDic.Values(); }

  // IsGet of every HBData row that is not 1, in file order.
  std::vector<int> GetNum() const;
  // A missing row answers false.
  bool isPlayIns(int id) const;
  // Takes the head of the running mode's Dividends queue when level has reached it (and saves).
  bool isGetColorBall(int level);

  // The cached record; when none is cached yet, the file is read (no version check). GameData is the
  // one caller in the game: it alone changes the record (tests arrange one through it).
  PlayerInfo* GetPlayerInfo();
  void SavePlayerInfo();
  // Returns whether the file was written; a failure logs "存档失败" and leaves the old file.
  static bool SavePlayerInfo(const std::filesystem::path& filePath, const PlayerInfo& info);
  // Nothing for a missing or empty file. A file that cannot be read or parsed logs "读档错误" and is
  // moved aside (".bad-<date-time>"), so the new save written next never destroys it.
  std::unique_ptr<PlayerInfo> LoadPlayerInfo(const std::filesystem::path& filePath) const;
  void InitArchive();
  std::filesystem::path ArchiveFilePath() const;

  // A record with the values of a new save (draws the made-up figures from `random`).
  PlayerInfo NewPlayerInfo();
  // Today at midnight in the general date-time form: equal texts mean the same day.
  static std::string TodayText();

  // Set by the ranking panel: refreshes its contents after the daily refresh.
  std::function<void()> refreshRank;

  engine::SysRandom random;
  std::unique_ptr<PlayerInfo> playerInfo;

  ConfigTable<LevelInfo> levelInfoDic;
  ConfigTable<PropShopInfo> propShowInfoDic;
  ConfigTable<BallInfo> ballInfoDic;
  ConfigTable<SkinInfo> skinInfoDic;
  ConfigTable<BounceBallInfo> boardBallInfoDic;
  ConfigTable<BounceSkinInfo> boardSkinInfoDic;
  ConfigTable<BoardInfo> boardInfoDic;
  ConfigTable<DialInfo> dialInfoDic;
  ConfigTable<SignInInfo> signInInfoDic;
  ConfigTable<BounceLevelInfo> bounceLevelInfoDic;
  ConfigTable<HBData> hBDataDic;

 private:
  template <class T>
  void LoadTable(const char* name, ConfigTable<T>& into);
  SaveClamp::Looks KnownLooks() const;
  void CheckTables() const;

  bool tablesLoaded = false;
};

}  // namespace game

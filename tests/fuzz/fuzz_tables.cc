// The configuration tables: the input's first byte picks a table, the rest replaces its text; the
// other ten are the shipped ones. Loading either succeeds or stops with a ConfigError naming the table
// (or, for a reference between tables, the table that holds the reference).
#include <array>
#include <filesystem>

#include "FuzzInput.h"
#include "engine/resources/Resources.h"
#include "game/data/ConfigError.h"
#include "game/data/StaticData.h"

namespace {

constexpr std::array<const char*, 11> kTables = {"LevelInfo",  "PropShopInfo", "BallInfo",  "SkinInfo",
                                                 "BounceBallInfo", "BounceSkinInfo", "BoardInfo", "DialInfo",
                                                 "SignInInfo", "BounceLevelInfo", "HBData"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::Resources::SetAssetsDir(std::filesystem::path(NM_SOURCE_DIR) / "assets");
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const char* table = kTables[data[0] % kTables.size()];
  const std::string text = fuzz::Text(data + 1, size - 1);
  const std::string path = std::string(game::StaticData::ConfigPath) + table;
  engine::Resources::RegisterText(path, text);
  game::StaticData tables;
  try {
    tables.LoadInfo();
  } catch (const game::ConfigError& e) {
    // A sign-in reward names a ball look: a BallInfo without it is reported where the reference is.
    const bool crossReference = std::string(table) == "BallInfo" && e.table == "SignInInfo";
    if (e.table != table && !crossReference) {
      fuzz::Fail(std::string("error names ") + e.table + ", the broken table is " + table);
    }
    if (e.table.empty() || e.problem.empty()) fuzz::Fail("an error without its table or problem");
  }
  engine::Resources::Clear();
  return 0;
}

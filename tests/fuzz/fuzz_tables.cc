// The configuration tables: the input's first byte picks a table, the rest replaces its text; the
// other ten are the shipped ones. Loading either succeeds or stops with a ConfigError naming the table.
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
    if (e.table != table) fuzz::Fail(std::string("error names ") + e.table + ", the broken table is " + table);
  }
  engine::Resources::Clear();
  return 0;
}

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/storage/Application.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeColumn.h"
#include "game/modes/stacking/MergePlayerData.h"

namespace {

int Count(const char* env, int fallback) {
  const char* v = std::getenv(env);
  return v && *v ? std::atoi(v) : fallback;
}

// Random drops into the column from a fresh record, the way the controller plays them: each merge is
// scored into the record, a column that grows past the death height starts its block again. After every
// drop the column holds no pair below 4096 and the stored record parses.
TEST(ColumnSoak, RandomInsertionsKeepTheColumnSettledAndTheRecordWhole) {
  char pattern[] = "/tmp/nm-stack-soak-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  engine::Application::SetPersistentDataPath(dir);
  engine::Random::Seed(2024);
  game::MergePlayerData data = game::MergePlayerData::Load();
  game::MergeColumn column;
  int maxId = 0, minId = 3;
  const int drops = Count("NM_STACKING_SOAK", 5000);
  for (int i = 0; i < drops; ++i) {
    column.MaxMin(&maxId, &minId);
    const int value = game::ItemData::GetItemNum(minId, maxId);
    column.Insert(engine::Random::Range(0, column.size() + 1), value);
    float score = 0;
    column.Settle(&score);
    data.SetScore(data.Score() + game::ItemData::ItemScore(data.Level(), score));
    if (data.Score() >= game::ItemData::LevelMinScore(data.Level(), maxId)) {
      data.SetScore(0);
      data.SetLevel(game::MergeColumn::NextLevel(data.Level()));
    }
    ASSERT_FALSE(column.HasMergeLeft()) << "drop " << i;
    if (column.size() > 18) {
      column.Clear();
      maxId = minId = 0;
      data.SetLevel(game::MergeColumn::RestartLevel(data.Level()));
    }
    std::ifstream in(dir / "MergePlayerData.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "drop " << i;
    ASSERT_EQ(j.at("Level"), data.Level());
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

#include <cstdlib>
#include <fstream>

#include "FieldFixture.h"
#include "engine/core/Random.h"

namespace {
// 1000 drops a mode keeps each run well under a minute with the sanitizers; NM_FIELD_SOAK_DROPS=2000 (or
// more) for the long local run.
int SoakDrops() {
  const char* v = std::getenv("NM_FIELD_SOAK_DROPS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 1000;
}
}  // namespace

// Random drops from a fresh save in one drop-and-merge mode each: the registry always matches the live
// pieces, and the save file always parses. A lost game is continued or restarted as a player would.

class FieldSoak : public FieldFixture, public ::testing::WithParamInterface<int> {
 protected:
  unsigned Seed() const override { return 100 + static_cast<unsigned>(GetParam()); }
};

TEST_P(FieldSoak, RandomDrops) {
  const int kDrops = SoakDrops();
  {
    const int mode = GetParam();
    Start(mode);
    const std::string pool = mode == 1 ? "Ball" : "Cube";
    int drops = 0, guard = 0;
    while (drops < kDrops && guard < kDrops * 400) {
      game->Frames(1);
      ++guard;
      if (Bm()->isPause || !Held() || !Bm()->isControl) continue;
      if (!Bm()->isLayDown) {
        if (engine::Random::Range(0, 2) == 0) {
          Bm()->CleanGlobule();
        } else {
          Bm()->Again();
        }
        continue;
      }
      const int roll = engine::Random::Range(0, 100);
      if (roll < 2) Bm()->CutBall(roll == 0);
      Held()->transform().SetPosition(
          {engine::Random::Range(-2.45f, 2.45f), Held()->transform().position().y, 0});
      game->Frames(1);
      PressKey(engine::Key::Space);
      if (Held()) continue;  // blocked by an overlap: try elsewhere
      ++drops;

      int listed = 0;
      for (game::Cube* c : Pieces()) {
        ASSERT_TRUE(c->gameObject().activeInHierarchy()) << "drop " << drops;
        ++listed;
      }
      ASSERT_EQ(ActiveInPool(pool), listed) << "drop " << drops;
      std::ifstream in(game->dataDir() / "persistentInfo.json");
      ASSERT_FALSE(nlohmann::json::parse(in, nullptr, false).is_discarded()) << "drop " << drops;
    }
    EXPECT_EQ(drops, kDrops);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FieldSoak, ::testing::Values(1, 2, 6));

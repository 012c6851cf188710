#include <cstdlib>
#include <fstream>

#include "BounceFixture.h"
#include "engine/core/Random.h"
#include "game/panels/bounce/BounceUpgradePanel.h"

namespace {

// Shots for the soak: 400 keeps the run under a minute with the sanitizers; NM_BOUNCE_SOAK_SHOTS=2000
// (or more) for the long local run.
int SoakShots() {
  if (const char* env = std::getenv("NM_BOUNCE_SOAK_SHOTS")) {
    const int n = std::atoi(env);
    if (n > 0) return n;
  }
  return 400;
}

// Random shots from a fresh bounce save, with a prop now and then; a loss is revived or restarted and a
// grade-up gift is left, as a player would. The registry always matches the live balls and the save
// file always parses.
TEST_F(BounceFixture, RandomShots) {
  Enter();
  const int shots = SoakShots();
  int done = 0, guard = 0;
  while (done < shots && guard < shots * 600) {
    game->Frames(1);
    ++guard;
    if (game::UIManager::Get<game::BounceFailurePanel>()->isFailure) {
      if (engine::Random::Range(0, 2) == 0) {
        game::UIManager::Get<game::BounceFailurePanel>()->ReviveSucceed();
      } else {
        game::UIManager::Get<game::BounceFailurePanel>()->Close();
      }
      continue;
    }
    if (game::UIManager::Get<game::BounceUpgradePanel>()->IsOpen()) {
      game::UIManager::Get<game::BounceUpgradePanel>()->Close();
      continue;
    }
    if (Bounce()->isPause || !Held() || Bounce()->isCreate || !Bounce()->isLauch) continue;
    const int roll = engine::Random::Range(0, 100);
    if (roll < 3) Bounce()->CutBall(roll == 0);
    Bounce()->bounceBoard->origin->SetLocalEulerAngles({0, engine::Random::Range(-89.0f, 89.0f), 0});
    PressKey(engine::Key::Space);
    ++done;

    int balls = 0, jokers = 0;
    for (game::Ball* b : Balls()) {
      ASSERT_TRUE(b->gameObject().activeInHierarchy()) << "shot " << done;
      ++balls;
    }
    for (game::Ball* b : Jokers()) {
      ASSERT_TRUE(b->gameObject().activeInHierarchy()) << "shot " << done;
      ++jokers;
    }
    ASSERT_EQ(ActiveInPool("BounceBall"), balls) << "shot " << done;
    ASSERT_EQ(ActiveInPool("Bounce_Joker"), jokers) << "shot " << done;
    std::ifstream in(game->dataDir() / "persistentInfo.json");
    ASSERT_FALSE(nlohmann::json::parse(in, nullptr, false).is_discarded()) << "shot " << done;
  }
  EXPECT_EQ(done, shots);
}

}  // namespace

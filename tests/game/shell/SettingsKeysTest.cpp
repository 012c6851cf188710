#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/ReckonTime.h"
#include "game/shell/SettingsKeys.h"

// Every key the game stores is known, so the read that drops the others never drops one of them.
TEST(SettingsKeysTest, TheGamesOwnKeysAndNoOthers) {
  for (const std::string& k : std::vector<std::string>{"TimeEndpoint", "sum", "isLook", "classicScore", "classicBest", "classicScoreUndo",
                              "lang", "windowX", "windowY", "windowW", "windowH", "windowFullscreen",
                              game::ReckonTime::KeyOf("2026-12-31")}) {
    EXPECT_TRUE(game::SettingsKeys::Known(k)) << k;
  }
  for (const std::string& k : std::vector<std::string>{"", "sum2", "junk", game::ReckonTime::KeyOf("x"), game::ReckonTime::KeyOf("2026/12/31"),
                              game::ReckonTime::KeyOf("20261-2-311"), "2026-12-31"}) {
    EXPECT_FALSE(game::SettingsKeys::Known(k)) << k;
  }
}

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/data/DataFixture.h"
#include "game/panels/ShopPanel.h"
#include "support/RecordEdit.h"

namespace {

// A child process buys one item and is killed the moment the purchase returns; the file left behind
// already holds the item, the gold it cost and the choice.
TEST_F(DataTest, KillRightAfterAPurchaseKeepsTheItem) {
  struct Case {
    bool ballPage;
    const char* owned;
    const char* selected;
    int first;
  };
  const Case cases[] = {{true, "BallIDList", "SelectBallID", 201}, {false, "SkinIDList", "SelectSkinID", 301}};
  for (const Case& c : cases) {
    fs::remove(SavePath());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      game::GameData& data = StartGame();
      testing_support::EditRecord().Gold = 0;
      data.AddGold(800);
      // Prices start at 500 for a player owning the first item of each page.
      auto* shop = engine::GameObject::Create("ShopPanel")->AddComponent<game::ShopPanel>();
      shop->isBallShop = c.ballPage;
      shop->Buy();
      raise(SIGKILL);
      _exit(3);  // not reached
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
    const auto saved = SaveJson();
    EXPECT_EQ(saved["Gold"], 300) << c.owned;
    ASSERT_EQ(saved[c.owned].size(), 2u) << c.owned;
    const int got = saved[c.owned][1];
    EXPECT_NE(got, c.first);
    EXPECT_EQ(saved[c.selected], got) << c.owned;
  }
}

}  // namespace

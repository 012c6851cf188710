#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/panels/ExitPanel.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/panels/task/TaskInGame.h"
#include "game/panels/treasure/strategyPanel.h"
#include "game/shell/ADPanel.h"
#include "game/shell/PanelName.h"
#include "support/MainSceneTest.h"

namespace {

TEST(PanelNameTest, IsTheClassNameWithoutItsNamespace) {
  struct Case {
    std::string got;
    std::string_view want;
  };
  const Case cases[] = {
      {game::PanelName<game::ExitPanel>(), "ExitPanel"},
      {game::PanelName<game::strategyPanel>(), "strategyPanel"},
      {game::PanelName<game::TaskInGame>(), "TaskInGame"},
      {game::PanelName<game::BounceGamePanel>(), "BounceGamePanel"},
      {game::PanelName<game::ADPanel>(), "ADPanel"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

class PanelNamesTest : public testing_support::MainSceneTest {
 protected:
  void SetUp() override { BootMain(); }
};

// Scenarios and host messages reach the panels by these names, and later ones draw over earlier ones (the
// cash-out screen over the reward screens whose packets lead to it).
TEST_F(PanelNamesTest, EveryPanelKeepsItsObjectNameAndItsPlaceUnderTheUIRoot) {
  const std::vector<std::string> bottomToTop = {
      "HomePanel",        "GamePanel",          "BounceGamePanel",    "TaskInGame",     "ShopPanel",
      "BounceShopPanel",  "PropsPanel",         "SetPanel",           "BounceSetPanel", "RankPanel",
      "TreasurePage",     "strategyPanel",      "RedPacketPanel",     "SignPanel",      "SignInPanel",
      "TurntablePanel",   "DialPanel",          "CashPanel",          "GiftPanel",      "BounceTaskPanel",
      "TaskFailurePanel", "BounceUpgradePanel", "BounceFailurePanel", "OverPanel",      "UpgradePanel",
      "SynColorPanel",    "GetColorBallPanel",  "GetColorPanel",      "HBRedPanel",     "HBPanel",
      "AwardPanel",       "BackHomePanel",      "ExitPanel",          "ADPanel"};
  engine::GameObject* root = game().Find("UIRoot");
  ASSERT_TRUE(root);
  std::vector<std::string> panels;
  for (int i = 0; i < root->transform().childCount(); ++i) {
    const std::string& name = root->transform().GetChild(i)->gameObject().name;
    if (std::find(bottomToTop.begin(), bottomToTop.end(), name) != bottomToTop.end()) panels.push_back(name);
  }
  EXPECT_EQ(panels, bottomToTop);
}

}  // namespace

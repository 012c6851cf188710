#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/panels/HBPanel.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/panels/rewards/RewardsFixture.h"
#include "game/panels/rewards/TurntablePanel.h"

namespace {

using nlohmann::json;

json CashSave(int grade, double hb) {
  // Today's refresh has run, so the day's figures stay as saved.
  return {{"Hb", hb},         {"todayLevel", 2},   {"threeLevelDay", 3}, {"BallInfo", {{"Grade", grade}, {"Level", 1}}},
          {"hbTimes", 10},    {"withdrawp", true}, {"DividendData", engine::DateTime::Now().Date().ToGeneral()}};
}

class CashPanelTest : public RewardsTest {
 protected:
  game::CashPanel* Cash() { return game::UIManager::Get<game::CashPanel>(); }
  std::string Tip() { return Cash()->TipText(); }
  void OpenFromHud() {
    Click("GamePanel/upPanel/cashBtn");
    ASSERT_TRUE(Cash()->IsOpen());
  }
  // Press withdraw and let the host log the player in.
  void WithdrawThroughLogin() {
    host->Clear();
    Click("CashPanel/cashBtnParent/can");
    ASSERT_EQ(host->Count("wxLogin"), 1);
    host->WeChatSucceed("玩家#http://127.0.0.1:1/a.png#");
    ASSERT_EQ(host->Count("wxTixian"), 1);
  }
};

TEST_F(CashPanelTest, ShowsTheBalanceTasksAndWhatIsStillMissing) {
  Boot(CashSave(4, 12.5));
  EXPECT_EQ(TextAt("GamePanel/upPanel/cashText"), "12.50元");
  OpenFromHud();
  EXPECT_EQ(TextAt("CashPanel/balance/MoneyText"), "12.50元");
  EXPECT_EQ(TextAt("CashPanel/balance/tixian"), "还差87.50元可提现");
  EXPECT_EQ(TextAt("CashPanel/balance/otherCash"), "用户ID：4242");
  EXPECT_EQ(TextAt("CashPanel/taskBtn1/isChoose/Task/nowProgress"), "当前等级4/5");
  EXPECT_EQ(TextAt("CashPanel/taskBtn2/isChoose/Task/misson1/nowProgress"), "当前升级2/3");
  EXPECT_EQ(TextAt("CashPanel/taskBtn2/isChoose/Task/misson2/nowProgress"), "连续天数3/7");
  EXPECT_TRUE(Cash()->taskBtn1->isOn());
  EXPECT_FALSE(Shown("CashPanel/taskBtn1/complete"));
  // The first opening ever is reported once, every opening each time.
  EXPECT_EQ(Events("withdrawp"), 1);
  EXPECT_EQ(Events("withdrawu"), 1);
  EXPECT_FALSE(Saved()["withdrawp"].get<bool>());

  // Grade 4 with the first task on: the button only shows the tip, and no one is asked to pay.
  host->Clear();
  Click("CashPanel/cashBtnParent/can");
  EXPECT_TRUE(Shown("CashPanel/tip"));
  EXPECT_EQ(host->Count("wxLogin"), 0);
  EXPECT_EQ(host->Count("wxTixian"), 0);
  game().Seconds(1.1f);
  EXPECT_FALSE(Shown("CashPanel/tip")) << "the bubble rises and goes";
  EXPECT_DOUBLE_EQ(Player().Hb, 12.5);

  Click("CashPanel/backBtn");
  EXPECT_FALSE(Cash()->IsOpen());
}

TEST_F(CashPanelTest, ConfirmedWithdrawalPaysOnceAndOnlyWhenTheHostHasPaid) {
  Boot(CashSave(5, 12.5));
  OpenFromHud();
  WithdrawThroughLogin();
  EXPECT_FALSE(Shown("CashPanel/loginBtn")) << "a login hides the login button";
  // Asked but not yet answered: nothing has moved.
  EXPECT_DOUBLE_EQ(Player().Hb, 12.5);
  EXPECT_FALSE(Player().isCash);
  EXPECT_EQ(Saved()["Hb"].get<double>(), 12.5);
  // A second press while the host thinks does not ask again.
  Click("CashPanel/cashBtnParent/can");
  EXPECT_EQ(host->Count("wxTixian"), 1);

  host->WeChatSucceed("1");
  const double paid = 12.5 - static_cast<double>(0.3f);
  EXPECT_DOUBLE_EQ(Player().Hb, paid);
  EXPECT_TRUE(Player().isCash);
  EXPECT_EQ(Player().todayLevel, 0);
  EXPECT_EQ(Player().threeLevelDay, 0);
  EXPECT_EQ(Tip(), "提现成功");
  EXPECT_TRUE(Shown("CashPanel/tip"));
  const json saved = Saved();
  EXPECT_DOUBLE_EQ(saved["Hb"].get<double>(), paid);
  EXPECT_TRUE(saved["isCash"].get<bool>());
  EXPECT_EQ(TextAt("CashPanel/balance/MoneyText"), "12.20元");
  EXPECT_TRUE(Shown("CashPanel/taskBtn1/complete"));
  EXPECT_FALSE(Cash()->taskBtn1->interactable);

  // The same payment reported again after the tip has gone changes nothing.
  game().Seconds(1.2f);
  host->WeChatSucceed("1");
  EXPECT_DOUBLE_EQ(Player().Hb, paid);

  // With the withdrawal made, choosing 150 and pressing withdraw says the balance is too low.
  Click("CashPanel/boxPanent/amount1");
  EXPECT_FLOAT_EQ(Cash()->chooseNum, 150);
  host->Clear();
  Click("CashPanel/cashBtnParent/can");
  EXPECT_EQ(Tip(), "余额不足，继续游戏，赚取红包");
  EXPECT_TRUE(Shown("CashPanel/tip"));
  EXPECT_EQ(host->Count("wxLogin"), 0);
  EXPECT_DOUBLE_EQ(Player().Hb, paid);
}

TEST_F(CashPanelTest, RefusedWithdrawalOrLoginChangesNothingSavedAndSaysSo) {
  Boot(CashSave(5, 12.5));
  OpenFromHud();
  const json before = Saved();

  struct Case {
    const char* what;
    bool loginFails;
    const char* reply;
    const char* tip;
  };
  for (const Case c : {Case{"refused", false, "401 no account", "提现失败"}, Case{"login failed", true, "", "微信登录失败"}}) {
    engine::Log::ClearHistory();
    host->Clear();
    Click("CashPanel/cashBtnParent/can");
    if (c.loginFails) {
      host->WeChatFail("cancelled");
      EXPECT_EQ(host->Count("wxTixian"), 0) << c.what;
    } else {
      host->WeChatSucceed("玩家#http://127.0.0.1:1/a.png#");
      host->WeChatFail(c.reply);
      EXPECT_TRUE(engine::Log::Contains("提现回调:出现提示")) << c.what;
    }
    EXPECT_EQ(Tip(), c.tip) << c.what;
    EXPECT_TRUE(Shown("CashPanel/tip")) << c.what;
    EXPECT_DOUBLE_EQ(Player().Hb, 12.5) << c.what;
    EXPECT_FALSE(Player().isCash) << c.what;
    EXPECT_EQ(Player().todayLevel, 2) << c.what;
    EXPECT_EQ(Saved(), before) << c.what;
    EXPECT_EQ(TextAt("CashPanel/balance/MoneyText"), "12.50元") << c.what;
    game().Seconds(1.2f);
  }

  // The player may try again, and a later confirmation pays.
  WithdrawThroughLogin();
  host->WeChatSucceed("1");
  EXPECT_DOUBLE_EQ(Player().Hb, 12.5 - static_cast<double>(0.3f));
  EXPECT_TRUE(Player().isCash);
}

TEST_F(CashPanelTest, EveryEntryLeadsToTheSameScreen) {
  Boot(CashSave(5, 3));
  // The opened red packet's "去提现", with the caller's cash action handed on.
  ASSERT_TRUE(Shown("GamePanel/upPanel/cashBtn"));
  int cashActions = 0;
  game::UIManager::Get<game::HBPanel>()->Show("", "", false, false, false, "", nullptr, [&] { ++cashActions; }, 0);
  ASSERT_TRUE(Shown("HBPanel/Open/Box/cashBtn"));
  Click("HBPanel/Open/Box/cashBtn");
  EXPECT_FALSE(game::UIManager::Get<game::HBPanel>()->IsOpen());
  EXPECT_TRUE(Cash()->IsOpen());
  Click("CashPanel/backBtn");
  EXPECT_EQ(cashActions, 1) << "leaving by the back button runs the packet's cash action";

  // A packet from the wheel: the cash-out screen opens over the wheel, ready to use.
  Click("GamePanel/TurntableBtn");
  ASSERT_TRUE(game::UIManager::Get<game::TurntablePanel>()->IsOpen());
  Click("TurntablePanel/adGetBtn");
  host->CompleteVideo();
  game().Seconds(2.1f);
  ASSERT_TRUE(game::UIManager::Get<game::HBPanel>()->IsOpen());
  Click("HBPanel/Open/Box/cashBtn");
  EXPECT_TRUE(Cash()->IsOpen());
  Click("CashPanel/balance/cashRecord");
  EXPECT_TRUE(Shown("CashPanel/tip"));
  Click("CashPanel/backBtn");
  game::UIManager::Get<game::TurntablePanel>()->Close();

  // The wallet's withdrawal view.
  game::UIManager::Get<game::GamePanel>()->Close();
  game::UIManager::Get<game::HomePanel>()->Show();
  ASSERT_TRUE(Shown("HomePanel/walletBtn"));
  Click("HomePanel/walletBtn");
  Click("RedPacketPanel/StartPanel/ti");
  ASSERT_TRUE(Shown("RedPacketPanel/bringGo/Box/cashGo"));
  Click("RedPacketPanel/bringGo/Box/cashGo");
  EXPECT_TRUE(Cash()->IsOpen());
  EXPECT_FALSE(engine::UI::EffectiveAlpha(*game().Find("RedPacketPanel")) > 0);
  Click("CashPanel/backBtn");

  // The home screen's cash button, with the balance under it.
  char balance[32];
  std::snprintf(balance, sizeof balance, "%.2f元", Player().Hb);
  EXPECT_EQ(TextAt("HomePanel/cashText"), balance);
  Click("HomePanel/CashBtn");
  EXPECT_TRUE(Cash()->IsOpen());
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/platform/android/HostBridge.h"
#include "game/platform/android/RecordingHost.h"
#include "game/platform/android/SimulatedHost.h"
#include "game/platform/wechat/WeChatContral.h"
#include "support/GameTest.h"

using game::RecordingHost;
using game::WeChatContral;

namespace {

class WeChatAccount : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Log::ClearHistory();
  }
  std::vector<bool> reports;
  WeChatContral::BoolCallback Record() {
    return [this](bool ok) { reports.push_back(ok); };
  }
};

TEST_F(WeChatAccount, LoginReplyIsUsedAsFarAsItGoes) {
  struct Case {
    std::string reply;
    std::string name, url;
    int coins;
    bool logged;  // one line about a malformed reply
  };
  const std::vector<Case> cases = {
      {"Tom#avatar-a#25", "Tom", "avatar-a", 25, false},
      {"Tom#avatar-a#", "Tom", "avatar-a", 7, false},
      {"Tom#avatar-a", "Tom", "avatar-a", 7, false},
      {"Tom# avatar-b #abc", "Tom", " avatar-b ", 7, true},
      {"Tom", "Tom", "old-url", 7, true},
      {"", "", "old-url", 7, true},
      {"Ann#avatar-c#-3#extra", "Ann", "avatar-c", -3, false},
  };
  for (const auto& c : cases) {
    testing_support::GameTest::ResetSingletons();
    engine::Log::ClearHistory();
    RecordingHost& host = RecordingHost::Install();
    WeChatContral& wx = WeChatContral::Instance();
    wx.UserName.Set("old-name");
    wx.UserUrl.Set("old-url");
    wx.User_ConverCoin.Set(7);
    std::optional<std::string> nameWhenTold;
    wx.Login([&](bool ok) {
      EXPECT_TRUE(ok);
      nameWhenTold = wx.UserName.Get();
    });
    ASSERT_EQ(host.Methods(), std::vector<std::string>{"wxLogin"});
    host.WeChatSucceed(c.reply);
    EXPECT_EQ(nameWhenTold, "old-name") << c.reply;  // the caller hears first, then the values change
    EXPECT_EQ(wx.UserName.Get(), c.name) << c.reply;
    EXPECT_EQ(wx.UserUrl.Get(), c.url) << c.reply;
    EXPECT_EQ(wx.User_ConverCoin.Get(), c.coins) << c.reply;
    EXPECT_TRUE(wx.mWexinIsLogin.Get()) << c.reply;
    EXPECT_EQ(engine::Log::Contains("微信用户信息不完整"), c.logged) << c.reply;
  }
}

// A refusal reaches the caller as a single false, is logged, and leaves the login flag down.
TEST_F(WeChatAccount, RefusedLoginReportsFalse) {
  RecordingHost& host = RecordingHost::Install();
  WeChatContral::Instance().Login(Record());
  host.WeChatFail("cancelled");
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(engine::Log::Contains("登陆失败..."));
  EXPECT_FALSE(WeChatContral::Instance().mWexinIsLogin.Get());
}

TEST_F(WeChatAccount, WithdrawalReportsOnlyTheHostsAnswer) {
  struct Case {
    std::vector<std::pair<bool, std::string>> answers;  // success?, text
    std::vector<bool> reported;
    bool notice;
  };
  const std::vector<Case> cases = {
      {{}, {}, false},
      {{{true, "1"}}, {true}, false},
      {{{true, "1"}, {true, "1"}}, {true}, false},
      {{{false, "refused"}}, {false}, false},
      {{{false, "401 limit"}, {true, "1"}}, {false}, true},
  };
  for (const auto& c : cases) {
    testing_support::GameTest::ResetSingletons();
    engine::Log::ClearHistory();
    reports.clear();
    RecordingHost& host = RecordingHost::Install();
    WeChatContral::Instance().Withdraw("HB1", Record());
    EXPECT_TRUE(reports.empty());  // nothing is reported before the host has answered
    ASSERT_NE(host.Last("wxTixian"), nullptr);
    EXPECT_EQ(std::get<std::string>(host.Last("wxTixian")->args.at(0)), "HB1");
    for (const auto& [ok, text] : c.answers) {
      if (ok) {
        host.WeChatSucceed(text);
      } else {
        host.WeChatFail(text);
      }
    }
    EXPECT_EQ(reports, c.reported);
    EXPECT_EQ(engine::Log::Contains("提现回调:出现提示"), c.notice);
  }
}

// The simulated host answers inside the Withdraw call, so the report can be checked on the next
// line without running a frame.
TEST_F(WeChatAccount, DesktopWithdrawalFinishes) {
  const std::pair<const char*, bool> cases[] = {{"ok", true}, {"withdraw-fail", false}};
  for (const auto& [mode, paid] : cases) {
    reports.clear();
    // Stops the test if the mode name is not recognised, since the withdrawal would then run under
    // the wrong mode.
    ASSERT_TRUE(game::SimulatedHost::SetMode(mode));
    WeChatContral::Instance().Withdraw("HB1", Record());
    EXPECT_EQ(reports, std::vector<bool>{paid}) << mode;
  }
}

// A successful reply carries the new coin count. "120" replaces the 5 set beforehand, while "lots"
// and an empty text leave it at 5 and still report true. The callback follows the host's verdict,
// not whether the number could be read.
TEST_F(WeChatAccount, CoinReport) {
  struct Case {
    bool hostOk;
    std::string reply;
    int coins;
    std::vector<bool> reported;
  };
  const std::vector<Case> cases = {
      {true, "120", 120, {true}}, {true, "lots", 5, {true}}, {true, "", 5, {true}}, {false, "x", 5, {false}}};
  for (const auto& c : cases) {
    reports.clear();
    RecordingHost& host = RecordingHost::Install();
    WeChatContral& wx = WeChatContral::Instance();
    wx.User_ConverCoin.Set(5);
    wx.PushCoins(1, "HB1", 10, Record());
    EXPECT_EQ(game::HostBridge::Describe("hbCoin", host.Last("hbCoin")->args), "hbCoin(1, \"HB1\", 10)");
    if (c.hostOk) {
      host.WeChatSucceed(c.reply);
    } else {
      host.WeChatFail(c.reply);
    }
    EXPECT_EQ(wx.User_ConverCoin.Get(), c.coins) << c.reply;
    EXPECT_EQ(reports, c.reported) << c.reply;
  }
  // Without a callback the reply only updates the count.
  RecordingHost& host = RecordingHost::Install();
  WeChatContral::Instance().PushCoins(1, "HB1", 10, nullptr);
  host.WeChatSucceed("9");
  EXPECT_EQ(WeChatContral::Instance().User_ConverCoin.Get(), 9);
  EXPECT_TRUE(engine::Log::Contains("微信_提交兑换币回调:9"));
}

// The check can take two round trips. Reply "0" only logs that the login has expired. Reply "1"
// makes the account ask for the user data, and that second reply is read like a login reply:
// "Kim##3" gives the name Kim, an empty url and 3 coins.
TEST_F(WeChatAccount, LoginCheck) {
  RecordingHost& host = RecordingHost::Install();
  WeChatContral& wx = WeChatContral::Instance();
  wx.IsLogin();
  host.WeChatSucceed("0");
  EXPECT_TRUE(engine::Log::Contains("登陆过期..."));
  // No request for user data may follow an expired login.
  EXPECT_EQ(host.Methods(), std::vector<std::string>{"IsWXLogin"});

  wx.IsLogin();
  host.WeChatSucceed("1");
  // The host still lists the calls of the first check, so only the newest one is compared.
  EXPECT_EQ(host.Methods().back(), "GetWexinName_Url");
  host.WeChatSucceed("Kim##3");
  EXPECT_EQ(wx.UserName.Get(), "Kim");
  EXPECT_EQ(wx.User_ConverCoin.Get(), 3);
  EXPECT_TRUE(wx.mWexinIsLogin.Get());
}

TEST_F(WeChatAccount, InitialisesOnce) {
  EXPECT_FALSE(WeChatContral::mIsInit2);
  WeChatContral::Instance().Init();
  WeChatContral::Instance().Init();
  EXPECT_TRUE(WeChatContral::mIsInit);
  EXPECT_TRUE(WeChatContral::mIsInit2);
  int lines = 0;
  for (const auto& l : engine::Log::Lines()) lines += l.find("WeChatContral初始化") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  testing_support::GameTest::ResetSingletons();
  EXPECT_FALSE(WeChatContral::mIsInit);
}

}  // namespace

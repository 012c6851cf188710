#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/platform/android/HostBridge.h"
#include "game/platform/android/RecordingHost.h"
#include "game/platform/android/SimulatedHost.h"
#include "game/platform/wechat/WeChat_AndroidHelps.h"
#include "game/platform/wechat/Wechat.h"
#include "support/GameTest.h"

using game::SimulatedHost;
using game::Wechat;

namespace {

class WechatBridge : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Log::ClearHistory();
  }
  // Records "ok:<text>" or "fail:<text>" for one request.
  std::vector<std::string> replies;
  game::IWeChat::Callback Ok() {
    return [this](const std::string& t) { replies.push_back("ok:" + t); };
  }
  game::IWeChat::Callback Fail() {
    return [this](const std::string& t) { replies.push_back("fail:" + t); };
  }
};

// In Ok mode the login check still answers "0", and a coin report succeeds with an empty text. The
// failure modes are needed to reach the second callback.
TEST_F(WechatBridge, DesktopRepliesAtOnce) {
  struct Case {
    game::HostSimMode mode;
    // One common signature lets requests with different arguments share the table; each lambda
    // fills in its own.
    std::function<void(Wechat&, game::IWeChat::Callback, game::IWeChat::Callback)> request;
    std::vector<std::string> replies;
  };
  using W = Wechat;
  using C = game::IWeChat::Callback;
  const std::vector<Case> cases = {
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.Login(a, b); }, {"ok:测试玩家##"}},
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.GetUserData(a, b); }, {"ok:测试玩家##"}},
      {game::HostSimMode::LoginFail, [](W& w, C a, C b) { w.Login(a, b); }, {"fail:模拟:登录被拒绝"}},
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.IsLogin(a, b); }, {"ok:0"}},
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.PushCoins(1, "HB1", 10, a, b); }, {"ok:"}},
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.Withdraw("HB1", a, b); }, {"ok:1"}},
      {game::HostSimMode::WithdrawFail, [](W& w, C a, C b) { w.Withdraw("HB1", a, b); }, {"fail:401 模拟:提现被拒绝"}},
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.WithdrawHistory(a, b); }, {"ok:{ \"0.3\":0,\"0.5\":2,\"1.0\":2}"}},
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.Share(a, b); }, {"ok:分享成功"}},
      {game::HostSimMode::Ok, [](W& w, C a, C b) { w.GetMessAge(a, b); },
       {std::string("ok:") + SimulatedHost::kParamsReply}},
      // The desktop table answers no request whose first argument is text, except the withdrawal.
      {game::HostSimMode::Ok, [](W& w, C, C) { w.CountEvent("e", "k", "v"); }, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    replies.clear();
    // The mode is set for every case so that none inherits a failure mode from the one before.
    SimulatedHost::SetMode(cases[i].mode);
    cases[i].request(Wechat::Instance(), Ok(), Fail());
    // No frame runs between request and check, so a reply that came later would fail here.
    EXPECT_EQ(replies, cases[i].replies) << "case " << i;
  }
  EXPECT_TRUE(engine::Log::Contains(">>>>模拟:获取用户信息"));
  EXPECT_TRUE(engine::Log::Contains("提交申请"));
  EXPECT_TRUE(engine::Log::Contains("host call: hbCoin(1, \"HB1\", 10)"));
  EXPECT_NE(engine::GameObject::Find("WeChat_AndroidHelps"), nullptr);
}

// There is room for one pair of callbacks. The withdrawal is still unanswered when the history
// request replaces its pair, so both answers go to the history request. The pair is not dropped
// after a reply, which is why the failure that follows the success is delivered too.
TEST_F(WechatBridge, EachRequestReplacesThePendingPairAndAReplyKeepsIt) {
  game::RecordingHost& host = game::RecordingHost::Install();
  std::vector<std::string> first;
  // Success and failure both write to the same list, so any late delivery to the replaced pair is
  // noticed.
  Wechat::Instance().Withdraw(
      "HB1", [&](const std::string& t) { first.push_back(t); }, [&](const std::string& t) { first.push_back(t); });
  Wechat::Instance().WithdrawHistory(Ok(), Fail());
  host.WeChatSucceed("{}");
  host.WeChatFail("x");
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(replies, (std::vector<std::string>{"ok:{}", "fail:x"}));
  EXPECT_TRUE(engine::Log::Contains("安卓回调:{}"));
  // Replacing the callbacks does not hold back the first request: the host received both, in
  // order.
  EXPECT_EQ(host.Methods(), (std::vector<std::string>{"wxTixian", "wxTixianHistory"}));
}

}  // namespace

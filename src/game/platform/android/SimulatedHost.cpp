/*
 * Answers host calls on the desktop from one process-wide mode and a set of fixed replies. Call
 * logs the request, then reports a rewarded video's end to the ad bridge, or passes a WeChat
 * method on to AnswerWeChat. Reports go out before Call returns, so a caller must have its pending
 * state ready before it makes the request. Other methods are only logged.
 */
#include "game/platform/android/SimulatedHost.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/platform/android/HostBridge.h"
#include "game/shell/SingletonRegistry.h"

namespace game {

const char* const SimulatedHost::kParamsReply =
    "{\t\"hongbaoSpeed\":[\t\t{\t\t\t\"waKey\":\"day7\",\t\t\t\"hongbaoSpeed\":1.265,\t\t\t\"createdAt\":\"\"\t\t}\t],"
    "\t\"numericCalculate\":{\t\t\"loginDay\":2,\t\t\"loginType\":1,\t\t\"userLevel\":1,\t\t\t\t\"videoNum\":0,"
    "\t\t\"gateLevel\":1,\t\t\"createdAt\":\"\",\t\t\"updatedAt\":\"\"\t}}";

namespace {

// The mode lives in a function-local static, created on first use. That same first use registers,
// once, an action that puts the mode back to Ok.
HostSimMode& ModeSlot() {
  static HostSimMode mode = HostSimMode::Ok;
  static bool registered = (SingletonRegistry::Add([] { ModeSlot() = HostSimMode::Ok; }), true);
  (void)registered;
  return mode;
}

// Only names listed here can get a WeChat reply; a new method needs an entry here even if the last
// branch of AnswerWeChat suits it.
constexpr std::array<std::string_view, 12> kWeChatMethods = {
    "wxLogin",    "GetWexinName_Url", "IsWXLogin",     "hbCoin",       "wxTixian",          "wxTixianHistory",
    "weixinShare1", "GetMessAge",     "CleanHbCoin", "TiXian_Login", "TiXian_CountEvent", "TiXian_LevelInfo"};

bool IsWeChatMethod(std::string_view method) {
  for (std::string_view m : kWeChatMethods) {
    if (m == method) return true;
  }
  return false;
}

void ReplyOk(std::string_view text) {
  HostBridge::Deliver(HostBridge::kWeChatObject, "OnCompleteCallback", text);
}
void ReplyFail(std::string_view text) { HostBridge::Deliver(HostBridge::kWeChatObject, "OnFaildCallback", text); }

}  // namespace

// Matches the whole name, case included, and leaves *out untouched when nothing matches.
bool SimulatedHost::ParseMode(std::string_view name, HostSimMode* out) {
  static constexpr std::array<std::pair<std::string_view, HostSimMode>, 5> kNames = {{
      {"ok", HostSimMode::Ok},
      {"videos-close", HostSimMode::VideosClose},
      {"videos-fail", HostSimMode::VideosFail},
      {"login-fail", HostSimMode::LoginFail},
      {"withdraw-fail", HostSimMode::WithdrawFail},
  }};
  for (const auto& [n, m] : kNames) {
    if (n == name) {
      *out = m;
      return true;
    }
  }
  return false;
}

bool SimulatedHost::SetMode(std::string_view name) {
  HostSimMode m;
  // m has no value until ParseMode succeeds, so the early return must come before it is read.
  if (!ParseMode(name, &m)) return false;
  ModeSlot() = m;
  return true;
}

void SimulatedHost::SetMode(HostSimMode mode) { ModeSlot() = mode; }
HostSimMode SimulatedHost::Mode() { return ModeSlot(); }

void SimulatedHost::Call(std::string_view method, std::span<const HostArg> args) {
  engine::Log::Info("host call: " + HostBridge::Describe(method, args));
  if (method == "showRwAd") {
    switch (Mode()) {
      case HostSimMode::VideosClose:
        HostBridge::Deliver(HostBridge::kAdBridge, "CloseCallback");
        break;
      case HostSimMode::VideosFail:
        HostBridge::Deliver(HostBridge::kAdBridge, "ErrorCallback");
        break;
      // LoginFail and WithdrawFail leave videos alone: they complete just as in Ok.
      default:
        HostBridge::Deliver(HostBridge::kAdBridge, "CompleteCallback");
        break;
    }
    return;
  }
  if (IsWeChatMethod(method)) AnswerWeChat(method, args);
}

void SimulatedHost::AnswerWeChat(std::string_view method, std::span<const HostArg> args) {
  // The desktop reply table only takes a whole-number first argument; the withdrawal key is the
  // one text it accepts, so desktop withdrawals can finish.
  if (!args.empty() && std::holds_alternative<std::string>(args[0]) && method != "wxTixian") {
    // A text first argument gets neither success nor failure, so the request stays unanswered.
    engine::Log::Warn("模拟回复: " + std::string(method) + " 的参数不是整数, 不回复");
    return;
  }
  if (method == "wxLogin" || method == "GetWexinName_Url") {
    if (Mode() == HostSimMode::LoginFail) {
      ReplyFail(kLoginRefused);
      return;
    }
    engine::Log::Info(">>>>模拟:获取用户信息");
    ReplyOk(kPlaceholderUser);
  } else if (method == "IsWXLogin") {
    ReplyOk("0");
  } else if (method == "wxTixian") {
    if (Mode() == HostSimMode::WithdrawFail) {
      ReplyFail(kWithdrawRefused);
    } else {
      ReplyOk("1");
    }
  } else if (method == "wxTixianHistory") {
    ReplyOk(kHistoryReply);
  } else if (method == "weixinShare1") {
    ReplyOk(kShareReply);
  } else if (method == "GetMessAge") {
    ReplyOk(kParamsReply);
  } else {
    // Reached by the listed methods without a branch of their own, such as hbCoin and CleanHbCoin;
    // they succeed in every mode.
    ReplyOk("");  // no text
  }
}

}  // namespace game

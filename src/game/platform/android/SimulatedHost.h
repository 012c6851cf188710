#pragma once

#include <span>
#include <string_view>

#include "game/platform/android/IHost.h"

namespace game {

// What the desktop host does with requests that have an outcome, so failure paths can be played.
enum class HostSimMode { Ok, VideosClose, VideosFail, LoginFail, WithdrawFail };

// The desktop's stand-in for the phone's activity. Every call is written to the log with its arguments;
// rewarded videos end at once (completed, or closed or failed as the mode says) and WeChat requests
// get the desktop's canned replies, all during the call.
class SimulatedHost : public IHost {
 public:
  static constexpr std::string_view kPlaceholderUser = "测试玩家##";
  static constexpr std::string_view kHistoryReply = "{ \"0.3\":0,\"0.5\":2,\"1.0\":2}";
  static constexpr std::string_view kShareReply = "分享成功";
  static constexpr std::string_view kLoginRefused = "模拟:登录被拒绝";
  static constexpr std::string_view kWithdrawRefused = "401 模拟:提现被拒绝";
  static const char* const kParamsReply;

  // "ok", "videos-close", "videos-fail", "login-fail", "withdraw-fail"; false (and no change) otherwise.
  static bool SetMode(std::string_view name);
  static void SetMode(HostSimMode mode);
  static HostSimMode Mode();
  static bool ParseMode(std::string_view name, HostSimMode* out);

  bool IsPhone() const override { return false; }
  void Call(std::string_view method, std::span<const HostArg> args) override;

 private:
  static void AnswerWeChat(std::string_view method, std::span<const HostArg> args);
};

}  // namespace game

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform/android/HostCall.h"
#include "game/platform/android/IHost.h"

namespace game {

// The phone's activity for tests: it keeps every call and answers nothing by itself. The test
// answers when and how it wants, through the same report route the phone uses.
class RecordingHost : public IHost {
 public:
  // Puts a new recording host in place of the current host.
  static RecordingHost& Install();

  bool IsPhone() const override { return true; }
  void Call(std::string_view method, std::span<const HostArg> args) override;

  const std::vector<HostCall>& calls() const { return calls_; }
  std::vector<std::string> Methods() const;  // the called method names, in order
  int Count(std::string_view method) const;
  const HostCall* Last(std::string_view method) const;  // null when never called
  void Clear() { calls_.clear(); }

  // The ad bridge's reports.
  void CompleteVideo() const;
  void CloseVideo() const;
  void FailVideo() const;
  void SkipVideo() const;
  void AnswerExtraParams(std::string_view message) const;  // the server-parameter reply
  void MessageAdClicked() const;
  // Replies to the pending WeChat request.
  void WeChatSucceed(std::string_view text) const;
  void WeChatFail(std::string_view text) const;

 private:
  std::vector<HostCall> calls_;
};

}  // namespace game

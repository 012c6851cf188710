/*
 * Keeps each host call in order for tests to inspect, and lets the test play the phone's side by
 * sending reports through HostBridge. No report is sent by Call itself, so a test first triggers
 * the request, then picks the answer.
 */
#include "game/platform/android/RecordingHost.h"

#include <memory>

#include "game/platform/android/HostBridge.h"

namespace game {

RecordingHost& RecordingHost::Install() {
  // The downcast holds only if HostBridge::Install returns the very host it was given; ownership
  // moves to the bridge.
  return static_cast<RecordingHost&>(HostBridge::Install(std::make_unique<RecordingHost>()));
}

void RecordingHost::Call(std::string_view method, std::span<const HostArg> args) {
  // Both parameters are views, so the name and arguments are copied to outlive the call.
  calls_.push_back(HostCall{std::string(method), std::vector<HostArg>(args.begin(), args.end())});
}

std::vector<std::string> RecordingHost::Methods() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const auto& c : calls_) out.push_back(c.method);
  return out;
}

int RecordingHost::Count(std::string_view method) const {
  int n = 0;
  for (const auto& c : calls_) n += c.method == method ? 1 : 0;
  return n;
}

const HostCall* RecordingHost::Last(std::string_view method) const {
  // Searches from the newest call back. The returned pointer aims into calls_, so a later Call or
  // Clear can invalidate it.
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->method == method) return &*it;
  }
  return nullptr;
}

void RecordingHost::CompleteVideo() const { HostBridge::Deliver(HostBridge::kAdBridge, "CompleteCallback"); }
void RecordingHost::CloseVideo() const { HostBridge::Deliver(HostBridge::kAdBridge, "CloseCallback"); }
void RecordingHost::FailVideo() const { HostBridge::Deliver(HostBridge::kAdBridge, "ErrorCallback"); }
void RecordingHost::SkipVideo() const { HostBridge::Deliver(HostBridge::kAdBridge, "SkipCallback"); }
void RecordingHost::AnswerExtraParams(std::string_view message) const {
  HostBridge::Deliver(HostBridge::kAdBridge, "GerExcString", message);
}
void RecordingHost::MessageAdClicked() const { HostBridge::Deliver(HostBridge::kAdBridge, "MessageCallBack"); }
void RecordingHost::WeChatSucceed(std::string_view text) const {
  HostBridge::Deliver(HostBridge::kWeChatObject, "OnCompleteCallback", text);
}
void RecordingHost::WeChatFail(std::string_view text) const {
  HostBridge::Deliver(HostBridge::kWeChatObject, "OnFaildCallback", text);
}

}  // namespace game

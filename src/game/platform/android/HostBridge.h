#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/platform/android/HostArg.h"
#include "game/platform/android/IHost.h"

namespace game {

// The one door to the host activity: calls go out by method name, reports come back by name
// to the ad bridge ("AndroidControl") or to the scene object "WeChat_AndroidHelps".
class HostBridge {
 public:
  static constexpr std::string_view kAdBridge = "AndroidControl";
  static constexpr std::string_view kWeChatObject = "WeChat_AndroidHelps";

  // Replaces the host (the simulated one is used until then); returns the installed host.
  static IHost& Install(std::unique_ptr<IHost> host);
  static IHost& Host();
  static bool IsPhone() { return Host().IsPhone(); }

  static void Call(std::string_view method, std::span<const HostArg> args = {});
  static void Call(std::string_view method, std::initializer_list<HostArg> args);

  // A report from the host. On the main thread it runs now; from any other thread it is queued and
  // runs at the start of the next frame, in arrival order.
  static void Deliver(std::string_view target, std::string_view method, std::string_view arg = {});

  // "showRwAd(\"gold_video\")" — the form in which calls are logged.
  static std::string Describe(std::string_view method, std::span<const HostArg> args);

 private:
  static void DeliverNow(const std::string& target, const std::string& method, const std::string& arg);
};

}  // namespace game

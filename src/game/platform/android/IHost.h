#pragma once

#include <span>
#include <string_view>

#include "game/platform/android/HostArg.h"

namespace game {

// The activity that hosts the game: it shows ads, records statistics, vibrates and talks to WeChat.
// It is called by method name and answers later through HostBridge::Deliver.
class IHost {
 public:
  virtual ~IHost() = default;
  // The phone's activity answers some time after the call; a stand-in off the phone answers during it.
  virtual bool IsPhone() const = 0;
  virtual void Call(std::string_view method, std::span<const HostArg> args) = 0;
};

}  // namespace game

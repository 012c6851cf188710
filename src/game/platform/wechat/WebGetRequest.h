#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Performs HTTP GET requests for the game (the server time stamp, the avatar picture). One attempt per
// request; the callback runs on the main thread with the body (bytes as received) and true, or with the
// error text and false for a transport failure or an HTTP error status.
class WebGetRequest : public engine::Component {
 public:
  using Callback = std::function<void(const std::string& text, bool ok)>;
  static constexpr size_t kMaxReplyBytes = 16 * 1024;

  // The registered component, or nullptr before one has woken.
  static WebGetRequest* Instance();

  void Awake() override;
  void GetWWW(const std::string& url, Callback callback);
};

}  // namespace game

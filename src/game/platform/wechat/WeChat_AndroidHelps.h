#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// Receives the host's WeChat replies as messages by name on the scene object "WeChat_AndroidHelps".
// One request is pending at a time: each request overwrites the pair, and a reply leaves it stored.
class WeChat_AndroidHelps : public engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  Callback CompleteCallback;
  Callback FaildCallback;

  // Creates the persistent receiver object; run once before the first scene.
  static WeChat_AndroidHelps* AutoInit();
  static WeChat_AndroidHelps* Instance();
  // The receiver, created when it does not exist (yet, or any more).
  static WeChat_AndroidHelps& Get();

  void Awake() override;
  void OnCompleteCallback(std::string_view message);
  void OnFaildCallback(std::string_view message);
};

}  // namespace game

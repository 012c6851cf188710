/*
 * Delivers the host's named messages to the callbacks of the latest WeChat request. Get finds the
 * registered receiver or builds one on a persistent object, Awake registers it and binds the two
 * message names, and each reply runs the matching stored callback through GuardedCall.
 * Wechat::Request fills that callback pair before it calls the host.
 */
#include "game/platform/wechat/WeChat_AndroidHelps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/platform/android/GuardedCall.h"
#include "game/platform/android/HostBridge.h"

namespace game {

namespace {
engine::Ref<WeChat_AndroidHelps>& RegisteredHelps() {
  static engine::Ref<WeChat_AndroidHelps> instance;
  return instance;
}
}  // namespace

WeChat_AndroidHelps* WeChat_AndroidHelps::AutoInit() {
  engine::Log::Info("WeChat_AndroidHelps2:");
  engine::GameObject* go = engine::GameObject::Create(std::string(HostBridge::kWeChatObject));
  engine::World::Get().DontDestroyOnLoad(go);
  return go->AddComponent<WeChat_AndroidHelps>();
}

WeChat_AndroidHelps* WeChat_AndroidHelps::Instance() { return RegisteredHelps().Get(); }

WeChat_AndroidHelps& WeChat_AndroidHelps::Get() {
  if (WeChat_AndroidHelps* helps = Instance()) return *helps;
  WeChat_AndroidHelps* made = AutoInit();
  RegisteredHelps() = made;  // also when created inside a batch, whose Awake comes later
  return *made;
}

void WeChat_AndroidHelps::Awake() {
  RegisteredHelps() = this;
  BindMethod("OnCompleteCallback", [this](std::string_view m) { OnCompleteCallback(m); });
  BindMethod("OnFaildCallback", [this](std::string_view m) { OnFaildCallback(m); });
}

void WeChat_AndroidHelps::OnCompleteCallback(std::string_view message) {
  engine::Log::Info("安卓回调:" + std::string(message));
  Callback cb = CompleteCallback;  // a copy: the callback may send the next request, which replaces the pair
  GuardedCall("OnCompleteCallback", cb, std::string(message));
}

void WeChat_AndroidHelps::OnFaildCallback(std::string_view message) {
  engine::Log::Info("安卓回调:" + std::string(message));
  // Copied for the same reason as the success callback: a failure handler that retries would
  // otherwise replace the function while it is still running.
  Callback cb = FaildCallback;
  GuardedCall("OnFaildCallback", cb, std::string(message));
}

}  // namespace game

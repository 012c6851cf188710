#include "game/platform/wechat/Wechat.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/platform/android/HostBridge.h"

namespace game {

void Wechat::Request(std::string_view method, std::initializer_list<HostArg> args, Callback complete,
                     Callback onfaild) {
  engine::Log::Info("提交申请");
  WeChat_AndroidHelps& helps = WeChat_AndroidHelps::Get();
  helps.CompleteCallback = std::move(complete);
  helps.FaildCallback = std::move(onfaild);
  HostBridge::Call(method, args);
}

void Wechat::Login(Callback complete, Callback onfaild) { Request("wxLogin", {}, std::move(complete), std::move(onfaild)); }

void Wechat::IsLogin(Callback complete, Callback onfaild) {
  Request("IsWXLogin", {}, std::move(complete), std::move(onfaild));
}

void Wechat::PushCoins(int gateLevel, const std::string& hongbaoKey, float progress, Callback complete,
                       Callback onfaild) {
  // The host gets the arguments by position: level, key, progress. The braced int32_t fixes the
  // level at 32 bits and would not compile where int is wider.
  Request("hbCoin", {HostArg(int32_t{gateLevel}), HostArg(hongbaoKey), HostArg(progress)}, std::move(complete),
          std::move(onfaild));
}

void Wechat::Withdraw(const std::string& key, Callback complete, Callback onfaild) {
  Request("wxTixian", {HostArg(key)}, std::move(complete), std::move(onfaild));
}

void Wechat::WithdrawHistory(Callback complete, Callback onfaild) {
  Request("wxTixianHistory", {}, std::move(complete), std::move(onfaild));
}

void Wechat::GetUserData(Callback complete, Callback onfaild) {
  Request("GetWexinName_Url", {}, std::move(complete), std::move(onfaild));
}

void Wechat::CleanServerCoinData(Callback complete, Callback onfaild) {
  Request("CleanHbCoin", {}, std::move(complete), std::move(onfaild));
}

void Wechat::Share(Callback complete, Callback onfaild) {
  Request("weixinShare1", {}, std::move(complete), std::move(onfaild));
}

void Wechat::GetMessAge(Callback complete, Callback onfaild) {
  Request("GetMessAge", {}, std::move(complete), std::move(onfaild));
}

// Passing null for both still overwrites the stored pair, leaving it empty until the next request.
void Wechat::CountLogic() { Request("TiXian_Login", {}, nullptr, nullptr); }

void Wechat::CountEvent(const std::string& eventID, const std::string& key, const std::string& value) {
  Request("TiXian_CountEvent", {HostArg(eventID), HostArg(key), HostArg(value)}, nullptr, nullptr);
}

void Wechat::CountLevel(const std::string& levelID, int type, int completeTime) {
  Request("TiXian_LevelInfo", {HostArg(levelID), HostArg(int32_t{type}), HostArg(int32_t{completeTime})}, nullptr,
          nullptr);
}

}  // namespace game

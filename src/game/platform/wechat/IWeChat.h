/*
 * Declares the account, coin, withdrawal and share requests that a host implementation carries
 * out. The requests return nothing, so an outcome reaches the caller only through the two
 * callbacks, which share the Callback type of WeChat_AndroidHelps.
 */
#pragma once

#include <string>

#include "game/platform/wechat/WeChat_AndroidHelps.h"

namespace game {

// The WeChat account requests the host performs; each takes a success and a failure callback.
class IWeChat {
 public:
  using Callback = WeChat_AndroidHelps::Callback;

  // Virtual, so that an implementation can be destroyed through a pointer to this interface.
  virtual ~IWeChat() = default;
  virtual void Login(Callback complete, Callback onfaild) = 0;
  virtual void IsLogin(Callback complete, Callback onfaild) = 0;
  virtual void PushCoins(int gateLevel, const std::string& hongbaoKey, float progress, Callback complete,
                         Callback onfaild) = 0;
  virtual void Withdraw(const std::string& key, Callback complete, Callback onfaild) = 0;
  virtual void WithdrawHistory(Callback complete, Callback onfaild) = 0;
  virtual void GetUserData(Callback complete, Callback onfaild) = 0;
  virtual void CleanServerCoinData(Callback complete, Callback onfaild) = 0;
  virtual void Share(Callback complete, Callback onfaild) = 0;
};

}  // namespace game

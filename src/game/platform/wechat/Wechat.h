#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/platform/android/HostArg.h"
#include "game/platform/wechat/IWeChat.h"
#include "game/shell/Singleton2.h"

namespace game {

// Forwards WeChat requests to the host. It keeps no state: the reply pair lives in WeChat_AndroidHelps.
class Wechat : public IWeChat, public Singleton2<Wechat> {
 public:
  void Login(Callback complete, Callback onfaild) override;
  void IsLogin(Callback complete, Callback onfaild) override;
  void PushCoins(int gateLevel, const std::string& hongbaoKey, float progress, Callback complete,
                 Callback onfaild) override;
  void Withdraw(const std::string& key, Callback complete, Callback onfaild) override;
  void WithdrawHistory(Callback complete, Callback onfaild) override;
  void GetUserData(Callback complete, Callback onfaild) override;
  void CleanServerCoinData(Callback complete, Callback onfaild) override;
  void Share(Callback complete, Callback onfaild) override;
  void GetMessAge(Callback complete, Callback onfaild);

  // Counting reports the game does not send; they expect no reply.
  void CountLogic();
  void CountEvent(const std::string& eventID, const std::string& key, const std::string& value);
  void CountLevel(const std::string& levelID, int type, int completeTime);

 private:
  static void Request(std::string_view method, std::initializer_list<HostArg> args, Callback complete,
                      Callback onfaild);
};

}  // namespace game

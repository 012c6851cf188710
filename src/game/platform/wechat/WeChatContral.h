#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Observable.h"
#include "engine/render/Sprite.h"
#include "game/platform/wechat/IWeChat.h"

namespace game {

// The WeChat account as the game sees it: the user's name, avatar and coin count, kept as observable
// values, and the requests that change them. Nothing of the account is saved.
class WeChatContral {
 public:
  using BoolCallback = std::function<void(bool)>;

  // Reading the instance after Init was asked but before it ran also initialises.
  static WeChatContral& Instance();
  static bool mIsInit;   // initialisation asked
  static bool mIsInit2;  // initialisation done

  engine::Observable<std::string> UserName;
  engine::Observable<std::string> UserUrl;  // a new address starts the avatar download
  engine::Observable<std::shared_ptr<engine::Sprite>> UserUrl_sprite;
  engine::Observable<int> User_ConverCoin;
  BoolCallback mCallback_push_conver;  // not used
  engine::Observable<bool> mWexinIsLogin{false};

  WeChatContral();
  ~WeChatContral();
  WeChatContral(const WeChatContral&) = delete;
  WeChatContral& operator=(const WeChatContral&) = delete;

  void Init();
  void Login(BoolCallback callback);
  void IsLogin();
  void PushCoins(int gateLevel, const std::string& hongbaoKey, float progress, BoolCallback callback);
  // Reports the host's answer only: true once when the host has paid, false when it refused.
  void Withdraw(const std::string& key, BoolCallback callback);
  void WithdrawHistory(IWeChat::Callback complete, IWeChat::Callback onfaild);
  void Share(IWeChat::Callback complete, IWeChat::Callback onfaild);
  void GetMessAge(IWeChat::Callback complete, IWeChat::Callback onfaild);
  void LoadLocalUserData() {}
  void SaveLocalUserData() {}

 private:
  void Initialise();
  // "nickname#avatar#coins"; missing or unreadable parts leave their values as they are.
  void ApplyUserReply(const std::string& reply);
  void OnUserUrl(const std::string& url);

  // Lets a download that ends after this controller is gone find that out.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game

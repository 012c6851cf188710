#include "game/platform/android/StartupRequests.h"

#include "game/data/GameData.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/wechat/WeChatContral.h"

namespace game {

void StartupRequests::Run() {
  GameData& data = GameData::Instance();
  if (data.PlayerInfo().isFristJoinP) {
    data.EndFristLaunch();
    AdControl::Instance().MoNiKiaping();
  } else {
    AdControl::Instance().ShowSplash();
  }
  AdControl::Instance().ShowBanner();
  WeChatContral& wx = WeChatContral::Instance();
  wx.Init();
  wx.PushCoins(1, "HB1", 10, nullptr);
}

}  // namespace game

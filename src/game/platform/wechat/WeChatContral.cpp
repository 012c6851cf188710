#include "game/platform/wechat/WeChatContral.h"

#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/platform/android/GuardedCall.h"
#include "game/platform/wechat/AvatarDecoder.h"
#include "game/platform/wechat/Wechat.h"
#include "game/shell/SingletonRegistry.h"

namespace game {

// mIsInit records that Init was called, mIsInit2 that the UserUrl subscription has been made.
bool WeChatContral::mIsInit = false;
bool WeChatContral::mIsInit2 = false;

namespace {

std::unique_ptr<WeChatContral>& WeChatSlot() {
  static std::unique_ptr<WeChatContral> instance;
  static bool registered = (SingletonRegistry::Add([] {
                              WeChatSlot().reset();
                              WeChatContral::mIsInit = false;
                              WeChatContral::mIsInit2 = false;
                            }),
                            true);
  (void)registered;
  return instance;
}

// A decimal integer, surrounding blanks allowed; false for anything else.
bool ParseInt(std::string_view text, int* out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Requires the whole text to be used: "12a" stops at the a and fails, as does a number too large
  // for int. The output is left untouched then.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  *out = v;
  return true;
}

// Keeps empty parts, so positions stay fixed: "a##5" gives "a", "" and "5". Even empty text gives
// one part, which is why ApplyUserReply may read parts[0] unchecked.
std::vector<std::string> SplitHash(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find('#', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

WeChatContral& WeChatContral::Instance() {
  auto& slot = WeChatSlot();
  if (!slot) slot = std::make_unique<WeChatContral>();
  if (mIsInit && !mIsInit2) slot->Initialise();
  return *slot;
}

WeChatContral::WeChatContral() = default;
WeChatContral::~WeChatContral() = default;

void WeChatContral::Init() {
  mIsInit = true;
  Initialise();
}

void WeChatContral::Initialise() {
  if (mIsInit2) return;  // one subscription, or every address would be fetched twice
  mIsInit2 = true;
  engine::Log::Info("WeChatContral初始化");
  UserUrl.Subscribe([this](const std::string& url) { OnUserUrl(url); });
}

void WeChatContral::Login(BoolCallback callback) {
  std::weak_ptr<bool> alive = alive_;
  Wechat::Instance().Login(
      [this, alive, callback](const std::string& reply) {
        if (alive.expired()) return;
        // The caller hears of the success before the reply is applied, so its callback cannot
        // count on the new name or coins yet.
        GuardedCall("Login", callback, true);
        ApplyUserReply(reply);
      },
      [callback](const std::string&) {
        // This path uses nothing of the object, so it needs no alive_ check and still reports to
        // the caller.
        engine::Log::Info("登陆失败...");
        GuardedCall("Login", callback, false);
      });
}

void WeChatContral::IsLogin() {
  std::weak_ptr<bool> alive = alive_;
  // Works in two steps: only the reply "1" leads on to GetUserData, and another reply leaves the
  // stored values as they are. Both requests pass a null failure callback, so a failure is not
  // handled here.
  Wechat::Instance().IsLogin(
      [this, alive](const std::string& reply) {
        if (alive.expired()) return;
        if (reply != "1") {
          engine::Log::Info("登陆过期...");
          return;
        }
        Wechat::Instance().GetUserData(
            [this, alive](const std::string& user) {
              if (!alive.expired()) ApplyUserReply(user);
            },
            nullptr);
      },
      nullptr);
}

// Expects name, picture address and coins separated by '#'. "Ann#address#250" sets all three, with
// 250 coins. "Ann" alone sets the name, keeps the old address and coins, and logs a warning, yet
// still counts as logged in.
void WeChatContral::ApplyUserReply(const std::string& reply) {
  const std::vector<std::string> parts = SplitHash(reply);
  std::string problem;
  if (parts.size() < 2) problem = "too few parts";
  UserName.Set(parts[0]);
  if (parts.size() >= 2) UserUrl.Set(parts[1]);
  // A missing or empty coin part is no problem and keeps the old amount; only text that is not a
  // number is reported.
  if (parts.size() >= 3 && !parts[2].empty()) {
    int coins = 0;
    if (ParseInt(parts[2], &coins)) {
      User_ConverCoin.Set(coins);
    } else {
      problem += problem.empty() ? "coin part is not a number" : ", coin part is not a number";
    }
  }
  if (!problem.empty()) engine::Log::Warn("微信用户信息不完整 (" + problem + "): " + engine::Log::Excerpt(reply));
  // Set last, after the name, address and coins of this reply have been stored.
  mWexinIsLogin.Set(true);
}

void WeChatContral::PushCoins(int gateLevel, const std::string& hongbaoKey, float progress, BoolCallback callback) {
  std::weak_ptr<bool> alive = alive_;
  Wechat::Instance().PushCoins(
      gateLevel, hongbaoKey, progress,
      [this, alive, callback](const std::string& reply) {
        if (alive.expired()) return;
        engine::Log::Info("微信_提交兑换币回调:" + engine::Log::Excerpt(reply));
        int coins = 0;
        // The reply replaces the stored amount and is not added to it: 300 makes it 300. A reply
        // that is not a number leaves the amount alone, and the callback still gets true.
        if (ParseInt(reply, &coins)) User_ConverCoin.Set(coins);
        GuardedCall("PushCoins", callback, true);
      },
      [callback](const std::string&) { GuardedCall("PushCoins", callback, false); });
}

// Both callbacks share one flag, so the first reply of either kind settles the request and later
// ones are ignored. Neither uses the object, so there is no alive_ check.
void WeChatContral::Withdraw(const std::string& key, BoolCallback callback) {
  // The reply pair stays stored after a reply, so a repeated report must not pay a second time.
  auto answered = std::make_shared<bool>(false);
  Wechat::Instance().Withdraw(
      key,
      [answered, callback](const std::string&) {
        if (*answered) return;
        *answered = true;
        GuardedCall("Withdraw", callback, true);
      },
      [answered, callback](const std::string& reply) {
        if (*answered) return;
        *answered = true;
        GuardedCall("Withdraw", callback, false);
        // Looks for 401 anywhere in the failure text and only logs; the callback has already
        // received false.
        if (reply.find("401") != std::string::npos) engine::Log::Info("提现回调:出现提示");
      });
}

// Hands the callbacks on without wrapping them, so there is no alive_ check here and the caller
// must make sure that what they capture is still valid when they run. Share and GetMessAge do the
// same.
void WeChatContral::WithdrawHistory(IWeChat::Callback complete, IWeChat::Callback onfaild) {
  Wechat::Instance().WithdrawHistory(std::move(complete), std::move(onfaild));
}

void WeChatContral::Share(IWeChat::Callback complete, IWeChat::Callback onfaild) {
  Wechat::Instance().Share(std::move(complete), std::move(onfaild));
}

void WeChatContral::GetMessAge(IWeChat::Callback complete, IWeChat::Callback onfaild) {
  Wechat::Instance().GetMessAge(std::move(complete), std::move(onfaild));
}

void WeChatContral::OnUserUrl(const std::string& url) {
  engine::Log::Info("头像地址发生改动");
  engine::Log::Info("加载头像");
  std::weak_ptr<bool> alive = alive_;
  engine::HttpClient::Limits limits;
  // Uses the decoder's own limit, since DecodeTexture would refuse a larger body anyway.
  limits.maxBodyBytes = AvatarDecoder::kMaxBytes;
  // Decoded on the download's own thread; only the finished sprite is made on the main thread.
  auto decoded = std::make_shared<AvatarDecoder::Decoded>();
  // Touches only the shared result and not this object, because it runs off the main thread. The
  // completion callback holds the same pointer, which keeps the result alive until it is read.
  auto decode = [decoded](const engine::HttpResult& result) {
    if (result.ok) *decoded = AvatarDecoder::DecodeTexture(result.body);
  };
  engine::HttpClient::Get(url, [this, alive, url, decoded](const engine::HttpResult& result) {
    if (alive.expired()) return;
    // A failed download or a picture that does not decode changes nothing.
    if (!result.ok) {
      engine::Log::Warn("加载头像失败: " + result.error);
      return;
    }
    // ToSprite gives null for a null texture, so the one test below covers every decoding failure,
    // with the reason taken from decoded->error.
    std::shared_ptr<engine::Sprite> sprite = AvatarDecoder::ToSprite(decoded->texture);
    if (!sprite) {
      engine::Log::Warn("加载头像失败: " + decoded->error + ": " + engine::Log::Excerpt(url, 120));
      return;
    }
    engine::Log::Info("加载头像成功");
    // Reached only with a finished sprite, so the earlier avatar stays in place until then.
    UserUrl_sprite.Set(std::move(sprite));
  }, limits, decode);
}

}  // namespace game

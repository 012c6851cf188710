#include "game/panels/HBPanel.h"

#include <charconv>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayStage.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/SetShown.h"
#include "game/panels/UpgradePanel.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/AndroidControl.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/PETimeUnit.h"
#include "game/shell/TimerSystem.h"
#include "game/shell/UIManager.h"
#include "game/panels/SetShown.h"
#include "game/panels/treasure/TreasurePage.h"
#include "game/shell/UiSounds.h"

namespace game {

namespace {

bool PanelOpen(const BasePanel* p) { return p && p->IsOpen(); }

bool ParseExactInt(std::string_view s, int* out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && ptr == end && !s.empty();
}

}  // namespace

void HBPanel::Start() {
  if (openBtn) openBtn->onClick.AddListener([this] { OpenBtn(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { Back(); });
  if (exitBtn) exitBtn->onClick.AddListener([this] { Back(); });
  if (doubleBtn) doubleBtn->onClick.AddListener([this] { DoubleBtn(); });
  if (cashBtn) cashBtn->onClick.AddListener([this] { CashBtn(); });
}

// Doubling starts with the sixth count: hbTimes at 5 gives no, at 6 yes.
bool HBPanel::CanDouble() const { return isDouble && GameData::Instance().PlayerInfo().hbTimes > 5; }

void HBPanel::ShowLater(engine::Button* button, float seconds) {
  if (!button) return;
  // The Ref covers a panel destroyed before the timer fires, and the IsOpen test a packet closed
  // in the meantime.
  engine::Ref<HBPanel> self(this);
  laterTasks.push_back(TimerSystem::Instance()->AddTimeTask(
      [self, button] {
        if (self && self->IsOpen()) SetShown(button, true);
      },
      seconds, 1, false, PETimeUnit::Second));
}

void HBPanel::SetFace(engine::Sprite* face) {
  if (fontimg) fontimg->sprite = face;
}

void HBPanel::Open(const std::string& point, const std::string& doublePoint, bool needOpen, bool isDouble, bool isIns,
                   const std::string& chapin, std::function<void()> action) {
  if (HBPanel* hb = UIManager::Get<HBPanel>()) {
    hb->Show(point, doublePoint, needOpen, isDouble, isIns, chapin, std::move(action), nullptr, 0);
  }
}

void HBPanel::Show(const std::string& point_, const std::string& doublePoint_, bool needOpen, bool _double, bool isIns,
                   const std::string& chapin, std::function<void()> action, std::function<void()> cashAction,
                   float hbnum) {
  if (PanelOpen(UIManager::Get<UpgradePanel>()) || IsOpen() || UIManager::IsPanelOpen<TreasurePage>()) return;
  for (int task : laterTasks) TimerSystem::Instance()->DeleteTimeTask(task);
  laterTasks.clear();
  BasePanel::Show();
  if (engine::Transform* fh = transform().Find("Open/FenHong")) fh->gameObject().SetActive(false);

  moneyNum = hbnum;
  cashCallBack = std::move(cashAction);
  isChaPin = isIns;
  point = point_;
  doublePoint = doublePoint_;
  chapinCanshu = chapin;
  isDouble = _double;
  callBack = std::move(action);
  isSignIns = false;

  SetShown(closeBtn, false);
  SetShown(exitBtn, false);
  SetShown(doubleBtn, false);
  // Without a cash-out screen in the scene there is nowhere to go.
  SetShown(cashBtn, UIManager::Get<CashPanel>() != nullptr);
  SetShown(closePanel, needOpen);
  SetShown(openPanel, !needOpen);

  if (!needOpen) {
    if (CanDouble()) SetShown(doubleBtn, true);
    UpdataUI();
    return;
  }
  const bool newcomer = GameData::Instance().PlayerInfo().isFristJoin;
  if (openBtn) {
    if (engine::Transform* badge = openBtn->transform().Find("videoBadge")) badge->gameObject().SetActive(!newcomer);
  }
  if (newcomer) {
    // The newcomer's packet offers no way out but opening it.
    SetFace(newPeopleRed);
    return;
  }
  if (point != "level_up_hb_video") {
    SetFace(red);
    ShowLater(closeBtn, 2);
    if (text) {
      const ModelInfo* mode = GameData::Instance().ModelInfo();
      text->text = PlayModes::Stage().GetTargetText(mode ? mode->BestLevel : 1);
    }
  } else {
    GameData::Instance().isUpgrade = false;
    SetFace(up);
    ShowLater(closeBtn, 2);
  }
}

void HBPanel::OpenBtn() {
  // Back shows an interstitial only while this flag is set, so a packet opened by hand is not
  // followed by one. DoubleBtn clears it for the same reason.
  isChaPin = false;
  if (point == "goal_hb_video") AdControl::Instance().SendEvent("packet");
  if (CanDouble()) SetShown(doubleBtn, true);
  if (GameData::Instance().PlayerInfo().isFristJoin) {
    UpdataUI();
    return;
  }
  engine::Ref<HBPanel> self(this);
  AdControl::Instance().ShowRwAd(point, [self] {
    if (self) self->UpdataUI();
  });
}

void HBPanel::ShowBalance() {
  const double hb = GameData::Instance().PlayerInfo().Hb;
  if (nowMoney) nowMoney->text = engine::Format::Fixed(hb, 2) + engine::Tr("unit.yuan");
  if (lastText)
    lastText->text = engine::Tr("packet.earn_more") + engine::Format::Fixed(CashPanel::kCashGoal - hb, 2) +
                     engine::Tr("packet.to_cash_out");
}

void HBPanel::UpdataUI() {
  UiSounds::Play(UiSounds::kPacket);
  SetShown(closePanel, false);
  SetShown(openPanel, true);
  if (doublePoint == "fhhb_double_video") {
    engine::Log::Debug("FenHong");
    if (engine::Transform* fh = transform().Find("Open/FenHong")) fh->gameObject().SetActive(true);
  }

  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  if (p.isFristJoin) {
    money = 8.88;
    data.EndFristJoin();
  } else if (moneyNum != 0) {
    money = engine::Format::RoundTo(moneyNum, 2);
  } else if (CanDouble()) {
    const float factor = engine::Random::Range(0.6666667f, 1.3333334f);
    money = engine::Format::RoundTo(static_cast<double>(data.RandomHB()) * factor, 2);
    engine::Log::Info("获取随机钱" + engine::Format::Fixed(money, 2));
  } else {
    money = data.RandomHB();
    engine::Log::Info("获取随机钱" + engine::Format::Fixed(money, 2));
  }

  if (getMoney) getMoney->text = engine::Format::Fixed(money, 2);
  data.AddRedMoney(money);
  ShowBalance();

  if (CanDouble()) {
    ShowLater(exitBtn, 1.5f);
  } else {
    SetShown(exitBtn, true);
  }
}

void HBPanel::DoubleBtn() {
  if (doublePoint == "hby_double_video") {
    Statistics::SendFirstAndEvery("hby_doublep", "hby_doubleu");
  } else if (doublePoint == "goal_hb_double_video") {
    const ModelInfo* mode = GameData::Instance().ModelInfo();
    AdControl::Instance().SendEvent("packetu", std::to_string(mode ? mode->Grade : 0));
  } else if (doublePoint == "daily_doubleu") {
    AdControl::Instance().SendEvent("daily_doubleu");
  }
  isChaPin = false;
  engine::Ref<HBPanel> self(this);
  AdControl::Instance().ShowRwAd(doublePoint, [self] {
    if (!self) return;
    // UpdataUI has already credited money once, so only the same amount is added while the text
    // shows the total: 0.88 turns into 1.76. Hiding the button then keeps the packet from being
    // doubled again.
    GameData::Instance().AddRedMoney(self->money);
    SetShown(self->doubleBtn, false);
    if (self->getMoney) self->getMoney->text = engine::Format::Fixed(self->money * 2, 2);
    self->ShowBalance();
  });
}

void HBPanel::Back() {
  engine::Log::Debug("back");
  if (isChaPin && chapinCanshu != "level_up") AdControl::Instance().ShowIntAd(chapinCanshu);
  money = 0;
  // Run once: a later close must not repeat this packet's action.
  std::function<void()> action = std::move(callBack);
  callBack = nullptr;
  if (action) action();
  Close();
  // A packet claimed from the home screen has no field to go back to.
  GamePanel* hud = UIManager::Get<GamePanel>();
  if (hud && !UIManager::IsPanelOpen<HomePanel>()) hud->Show();
}

void HBPanel::CashBtn() {
  std::function<void()> cash = cashCallBack;
  Back();
  if (game::CashPanel* panel = UIManager::Get<CashPanel>()) panel->Show(std::move(cash));
}

void HBPanel::Parameter() {
  engine::Log::Info("后台参数控制");
  AdControl::Instance().GetServerMessage(
      "hcq",
      [] {
        engine::Log::Info("胜利插屏回调");
        const std::string reply = AndroidControl::Instance().serverMessage;
        const size_t hash = reply.find('#');
        int startLevel = 0;
        int interval = 0;
        if (hash == std::string::npos || !ParseExactInt(std::string_view(reply).substr(0, hash), &startLevel) ||
            !ParseExactInt(std::string_view(reply).substr(hash + 1), &interval) || interval == 0) {
          engine::Log::Error("胜利插屏异常");
          return;
        }
        const ModelInfo* mode = GameData::Instance().ModelInfo();
        const int diff = (mode ? mode->Level : 0) - startLevel;
        engine::Log::Info("GameData.Instance.ModelInfo.Level - startLevel;" + std::to_string(diff));
        if (diff < 0 || diff % interval != 0) return;
        AdControl::Instance().ShowIntAd("hcq");
      },
      [] { AdControl::Instance().ShowIntAd("hcq"); });
}

}  // namespace game

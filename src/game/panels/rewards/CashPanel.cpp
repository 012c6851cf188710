#include "game/panels/rewards/CashPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameData.h"
#include "game/panels/SetShown.h"
#include "game/platform/wechat/WeChatContral.h"

namespace game {

namespace {

// The grade needed for the first cash-out, and the full length of the first progress bar.
constexpr int kTaskGrade = 5;

// A null component gives null, and the helpers below pass over a missing child, so a layout
// without some part still works.
engine::Transform* Child(engine::Component* c, std::string_view path) {
  return c ? c->transform().Find(path) : nullptr;
}

void SetChildShown(engine::Component* c, std::string_view path, bool shown) { SetShown(Child(c, path), shown); }

void SetChildText(engine::Component* c, std::string_view path, const std::string& text) {
  engine::Transform* t = Child(c, path);
  if (auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr) label->text = text;
}

void SetChildFill(engine::Component* c, std::string_view path, float fill) {
  engine::Transform* t = Child(c, path);
  if (auto* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr) image->fillAmount = fill;
}

engine::Text* TipLabel(engine::Image* tip) {
  return tip ? tip->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

int CashPanel::CurrentGrade() const {
  const game::ModelInfo* mode = GameData::Instance().ModelInfo();
  return mode ? mode->Grade : 0;
}

void CashPanel::SetTipText(const std::string& text) {
  if (engine::Text* label = TipLabel(tip)) label->text = text;
}

std::string CashPanel::TipText() const {
  const engine::Text* label = TipLabel(tip);
  return label ? label->text : std::string();
}

void CashPanel::Awake() {
  BasePanel::Awake();
  if (otherCash)
    otherCash->text = engine::Tr("cash.user_id") + std::to_string(GameData::Instance().PlayerInfo().playerID);
}

void CashPanel::Start() {
  allNum = {100, 150, 200};
  if (boxPanent) {
    engine::Transform& box = boxPanent->transform();
    for (int i = 0; i < box.childCount(); ++i) {
      auto* toggle = box.GetChild(i)->gameObject().GetComponent<engine::Toggle>();
      if (!toggle) continue;
      toggle->onValueChanged.AddListener([this, i](bool on) {
        SetTipText(engine::Tr("cash.too_little"));
        // The chosen amount looks chosen.
        if (on && i < static_cast<int>(allNum.size())) chooseOne(i);
      });
    }
  }
  if (loginBtn) {
    loginBtn->onClick.AddListener([this] {
      engine::Ref<CashPanel> self(this);
      WeChatContral::Instance().Login([self](bool) {
        if (self) SetShown(self->loginBtn, false);
      });
    });
  }
  if (backBtn) backBtn->onClick.AddListener([this] { Back(); });
  if (can) can->onClick.AddListener([this] { CashBtnFun(); });
  if (cashRecord) cashRecord->onClick.AddListener([this] { TipFun(); });
  if (taskBtn1) {
    taskBtn1->onValueChanged.AddListener([this](bool on) {
      SetChildShown(taskBtn1, "isChoose/Task", on);
      if (!GameData::Instance().PlayerInfo().isCash) SetTipText(engine::Tr("cash.finish_task"));
    });
  }
  if (taskBtn2) {
    taskBtn2->onValueChanged.AddListener([this](bool on) {
      if (GameData::Instance().PlayerInfo().isCash) {
        SetChildShown(taskBtn2, "isChoose/Task", on);
        engine::Log::Info(std::string("canRealCash") + (canRealCash ? "True" : "False"));
        if (canRealCash) SetTipText(engine::Tr("cash.finish_task"));
      } else if (on && canRealCash) {
        SetTipText(engine::Tr("cash.first_03"));
        TipFun();
      }
    });
  }
}

void CashPanel::Show(std::function<void()> action) {
  if (action) callBack = std::move(action);
  Open();
}

void CashPanel::Open() {
  canRealCash = true;
  BasePanel::Show();
  updateUI();
}

void CashPanel::Back() {
  // Runs before the panel closes and is not cleared, so a later Back calls it again, even after an
  // opening through Open.
  if (callBack) callBack();
  Close();
}

void CashPanel::updateUI() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  if (taskBtn1) {
    taskBtn1->SetIsOn(!p.isCash);
    taskBtn1->interactable = !p.isCash;
    for (const char* part : {"noChoose", "isChoose", "New"}) SetChildShown(taskBtn1, part, !p.isCash);
    SetChildShown(taskBtn1, "complete", p.isCash);
    SetChildShown(taskBtn1, "isChoose/Task", taskBtn1->isOn());
  }
  if (tixian)
    tixian->text = engine::Tr("cash.short_prefix") + engine::Format::Fixed(CashPanel::kCashGoal - p.Hb, 2) +
                   engine::Tr("cash.short_suffix");
  chooseNum = 0;
  if (MoneyText) MoneyText->text = engine::Format::Fixed(p.Hb, 2) + engine::Tr("unit.yuan");

  const int g = std::min(CurrentGrade(), kTaskGrade);
  SetChildText(taskBtn1, "isChoose/Task/nowProgress", engine::Tr("cash.grade_now") + std::to_string(g) + "/5");
  SetChildFill(taskBtn1, "isChoose/Task/progressBar/fill", static_cast<float>(g) / kTaskGrade);
  SetChildText(taskBtn2, "isChoose/Task/misson1/nowProgress",
               engine::Tr("cash.ups_now") + std::to_string(p.todayLevel) + "/3");
  SetChildFill(taskBtn2, "isChoose/Task/misson1/progressBar/fill", static_cast<float>(p.todayLevel) / 3.0f);
  SetChildText(taskBtn2, "isChoose/Task/misson2/nowProgress",
               engine::Tr("cash.days_running") + std::to_string(p.threeLevelDay) + "/7");
  SetChildFill(taskBtn2, "isChoose/Task/misson2/progressBar/fill", static_cast<float>(p.threeLevelDay) / 7.0f);
}

// Repaints all the choices, so the earlier one loses its mark in the same pass. An index outside
// allNum changes nothing.
void CashPanel::chooseOne(int index) {
  if (!boxPanent || index < 0 || index >= static_cast<int>(allNum.size())) return;
  engine::Transform& box = boxPanent->transform();
  for (int i = 0; i < box.childCount(); ++i) {
    engine::Transform* choice = box.GetChild(i);
    SetShown(choice->Find("isChoose"), i == index);
    SetShown(choice->Find("noChoose"), i != index);
  }
  chooseNum = allNum[static_cast<size_t>(index)];
}

void CashPanel::CashBtnFun() {
  const bool taskOn = taskBtn1 && taskBtn1->isOn();
  if (!taskOn || CurrentGrade() < kTaskGrade || GameData::Instance().PlayerInfo().isCash) {
    TipFun();
    return;
  }
  if (withdrawing) return;
  withdrawing = true;
  engine::Ref<CashPanel> self(this);
  WeChatContral::Instance().Login([self](bool ok) {
    if (!self) return;
    SetShown(self->loginBtn, false);
    if (!ok) {
      self->withdrawing = false;
      self->SetTipText(engine::Tr("cash.login_failed"));
      self->TipFun();
      return;
    }
    self->Withdraw();
  });
}

void CashPanel::Withdraw() {
  engine::Ref<CashPanel> self(this);
  // Only the host's own answer counts: the balance moves when it has paid, never before.
  WeChatContral::Instance().Withdraw("HB1", [self](bool ok) {
    if (self) self->OnWithdrawReply(ok);
  });
}

void CashPanel::OnWithdrawReply(bool ok) {
  withdrawing = false;
  GameData& data = GameData::Instance();
  if (!ok) {
    // A refusal leaves the record as it was; the player may try again.
    canRealCash = true;
    SetTipText(engine::Tr("cash.failed"));
    TipFun();
    updateUI();
    return;
  }
  // Paid once: a repeated confirmation of the same payment changes nothing.
  data.CashOut(static_cast<double>(kFirstCash));
  canRealCash = false;
  SetTipText(engine::Tr("cash.done"));
  TipFun();
  updateUI();
}

void CashPanel::TipFun() {
  if (!tip) return;
  auto* rect = tip->gameObject().GetComponent<engine::RectTransform>();
  // Stops the earlier run, whose ending would otherwise hide the bubble in the middle of the new
  // one.
  if (tipTween) tipTween->Kill();
  SetShown(tip, true);
  if (!rect) return;
  rect->SetAnchoredPosition({0, 0});
  engine::Ref<CashPanel> self(this);
  // The bubble rises 200 units in one second, then goes back to its starting place and is hidden,
  // ready for the next message.
  tipTween = engine::Tweens::To(
                 &tip->gameObject(), [rect] { return rect->anchoredPosition(); },
                 [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); }, engine::Vec2(0, 200), 1.0f)
                 ->OnComplete([self, rect] {
                   if (!self) return;
                   rect->SetAnchoredPosition({0, 0});
                   SetShown(self->tip, false);
                   self->canRealCash = true;
                 });
}

}  // namespace game

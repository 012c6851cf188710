#include <string>

#include "content/panels/hud/HudWidgets.h"
#include "content/panels/rewards/RewardPanels.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/RedPacketPanel.h"
#include "game/panels/rewards/CashBtn.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/panels/rewards/DialPanel.h"
#include "game/panels/rewards/SignInPanel.h"
#include "game/panels/rewards/SignPanel.h"
#include "game/panels/rewards/TurntableBtnFun.h"
#include "game/panels/rewards/TurntablePanel.h"
#include "game/shell/PanelName.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

namespace {

// Gives null for a null panel, a path that leads nowhere or an object without a Button, so callers
// need only one test.
engine::Button* ButtonAt(engine::Component* panel, const char* path) {
  engine::Transform* t = panel ? panel->transform().Find(path) : nullptr;
  return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
}

void MakeCashButton(engine::Button* button) {
  if (!button) return;
  auto* cash = button->gameObject().AddComponent<game::CashBtn>();
  button->onClick.AddListener([cash] { cash->Btn(); });
}

// The packets of the wheel, the dial and the sign screens offer "去提现": the cash-out screen must open over
// the screen the packet came from, not under it.
void RaiseAboveRewardScreens(game::CashPanel* cash) {
  engine::Transform* root = cash ? cash->transform().parent() : nullptr;
  if (!root) return;
  const std::string belowCash[] = {game::PanelName<game::RedPacketPanel>(), game::PanelName<game::SignPanel>(),
                                   game::PanelName<game::SignInPanel>(), game::PanelName<game::TurntablePanel>(),
                                   game::PanelName<game::DialPanel>()};
  int top = -1;
  for (int i = 0; i < root->childCount(); ++i) {
    const std::string& name = root->GetChild(i)->gameObject().name;
    for (const std::string& below : belowCash) {
      if (name == below) top = i;
    }
  }
  if (top < 0) return;
  if (cash->transform().GetSiblingIndex() < top) cash->transform().SetSiblingIndex(top);
}

}  // namespace

void AttachRewardEntries(game::UIManager* ui) {
  if (!ui) return;
  if (game::GamePanel* hud = game::UIManager::Get<game::GamePanel>()) {
    MakeCashButton(ButtonAt(hud, "upPanel/cashBtn"));
    if (engine::Button* wheel = ButtonAt(hud, "TurntableBtn")) {
      engine::Image* dot = UI::CreateImage("redPoint", &wheel->gameObject(), {38, 38}, {24, 24}, Color::White(),
                                           W::Rounded(24, 24, 12, W::kRed));
      dot->raycastTarget = false;
      dot->gameObject().SetActive(false);
      auto* fun = wheel->gameObject().AddComponent<game::TurntableBtnFun>();
      wheel->onClick.AddListener([fun] { fun->BtnFun(); });
    }
  }
  if (game::HomePanel* home = game::UIManager::Get<game::HomePanel>()) {
    MakeCashButton(ButtonAt(home, "CashBtn"));
    if (game::UIManager::Get<game::DialPanel>() && !home->transform().Find("dialBtn")) {
      engine::Button* dial = W::IconButton("dialBtn", &home->gameObject(), {300, 350}, engine::Tr("dial"), Icon::Star);
      dial->onClick.AddListener([ui] {
        if (game::UIManager::Get<game::DialPanel>()) game::UIManager::Get<game::DialPanel>()->Show();
      });
    }
  }
  // The wallet's withdrawal view leads to the one withdrawal the game pays.
  if (engine::GameObject* walletGo = engine::GameObject::FindPath(game::PanelName<game::RedPacketPanel>())) {
    auto* wallet = walletGo->GetComponent<game::RedPacketPanel>();
    engine::Transform* box = walletGo->transform().Find("bringGo/Box");
    if (wallet && box && !box->Find("cashGo")) {
      engine::Button* go =
          W::MainButton("cashGo", &box->gameObject(), {0, -310}, {300, 80}, engine::Tr("cash_out_now"), W::kRed);
      go->onClick.AddListener([ui, wallet] {
        if (wallet->bringGo) wallet->bringGo->SetActive(false);
        wallet->Close();
        if (game::UIManager::Get<game::CashPanel>()) game::UIManager::Get<game::CashPanel>()->Open();
      });
    }
  }
}

void BuildRewardPanels(GameObject* uiRoot, game::UIManager* ui) {
  game::CashPanel* cash = BuildCashPanel(uiRoot, ui);
  BuildTurntablePanel(uiRoot, ui);
  BuildDialPanel(uiRoot, ui);
  BuildSignPanel(uiRoot, ui);
  BuildSignInPanel(uiRoot, ui);
  RaiseAboveRewardScreens(cash);
  AttachRewardEntries(ui);
}

}  // namespace content

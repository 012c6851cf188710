#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/task/TaskPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/task/TaskInGame.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

// The mode places "Parent" at its own anchored position; the banner and its tab sit this much above it,
// so that in the drop modes they end above the field's red lose line instead of on it.
constexpr float kAboveLoseLine = 43;

// Only the banner takes taps: the panel itself has no picture, so the field below stays playable.
game::TaskInGame* BuildTaskInGame(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::TaskInGame>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::TaskInGame>();

  GameObject* parent = UI::CreateRect("Parent", go, {92, -229}, {560, 110});
  UI::SetAnchors(parent, {0, 1}, {0, 1});
  UI::SetPivot(parent, {0, 1});

  // The banner folds towards the tab at its left end, so the time stays in sight when folded.
  engine::Image* bg = UI::CreateImage("taskBG", parent, {-180, kAboveLoseLine}, {400, 100}, Color::White(),
                                      W::Rounded(400, 100, 30, Color::FromBytes(255, 255, 255, 235), W::kOrange, 4));
  UI::SetPivot(&bg->gameObject(), {0, 0.5f});
  UI::AddButton(&bg->gameObject())->transition = engine::Selectable::Transition::None;
  panel->taskBG = &bg->transform();
  // Children sit around the banner's middle; its left end lies under the tab.
  GameObject* bgHolder = UI::CreateRect("bg", &bg->gameObject(), {0, 0}, {400, 100});
  GameObject* done = UI::CreateRect("content2", bgHolder, {0, 0}, {400, 100});
  W::Label("Done", done, {-30, 18}, {180, 44}, engine::Tr("task.done_excl"), 30, W::kRed);
  panel->taskContent = W::Label("taskContent", &bg->gameObject(), {20, 18}, {340, 44}, "", 28);
  panel->finsihNum = W::Label("finsihNum", &bg->gameObject(), {-30, -24}, {180, 36}, "0/0", 28, W::kOrange);
  panel->giftBtn =
      W::MainButton("giftBtn", &bg->gameObject(), {120, 0}, {130, 70}, engine::Tr("task.collect"), W::kGreen);

  // The tab: a ring filled by the share of time left, and the seconds.
  engine::Image* tab = UI::CreateImage("tab", parent, {-194, kAboveLoseLine}, {108, 108}, Color::White(),
                                       W::Rounded(108, 108, 54, W::kOrange, Color::White(), 5));
  UI::AddButton(&tab->gameObject())->onClick.AddListener([panel] { panel->TextBtn(); });
  engine::Image* ringBg = UI::CreateImage("ringBg", &tab->gameObject(), {0, 0}, {92, 92}, Color::White(),
                                          W::Rounded(92, 92, 46, Color::FromBytes(255, 214, 170)));
  ringBg->raycastTarget = false;
  panel->progressBar = UI::CreateImage("progressBar", &tab->gameObject(), {0, 0}, {92, 92}, Color::White(),
                                       W::Rounded(92, 92, 46, W::kGreen));
  panel->progressBar->type = engine::Image::Type::Filled;
  panel->progressBar->fillMethod = engine::Image::FillMethod::Radial360;
  panel->progressBar->fillOrigin = engine::Image::FromTop;
  panel->progressBar->raycastTarget = false;
  engine::Image* face = UI::CreateImage("face", &tab->gameObject(), {0, 0}, {72, 72}, Color::White(),
                                        W::Rounded(72, 72, 36, W::kCream));
  face->raycastTarget = false;
  panel->timeLeftText = W::Label("timeLeftText", &tab->gameObject(), {0, 0}, {72, 40}, "", 26, W::kBrown);

  done->SetActive(false);
  panel->giftBtn->gameObject().SetActive(false);
  bg->transform().SetLocalScale({0, 1, 1});
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

// The returned panels are dropped here. The banner and the gift box stay reachable through ui when
// it is given, while the failure screen is not recorded there.
void BuildTaskPanels(GameObject* uiRoot, game::UIManager* ui) {
  BuildTaskInGame(uiRoot, ui);
  BuildGiftPanel(uiRoot, ui);
  BuildTaskFailurePanel(uiRoot, ui);
}

}  // namespace content

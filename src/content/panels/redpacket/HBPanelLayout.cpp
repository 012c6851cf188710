#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/redpacket/RedPacketPanels.h"
#include "content/panels/redpacket/RedPacketWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/HBPanel.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/UIRoate.h"
#include "game/shell/motion/UIZoom.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

namespace {

// The envelope before it is opened: its face, the target, the gold "開" and a late "×".
void BuildClosedView(GameObject* go, game::HBPanel* panel) {
  GameObject* closed = UI::CreateStretched("closePanel", go);
  panel->red = RedPacketWidgets::Face("red", engine::Tr("red_packet").c_str());
  panel->up = RedPacketWidgets::Face("up", engine::Tr("packet.grade_up").c_str());
  panel->newPeopleRed = RedPacketWidgets::Face("newPeopleRed", engine::Tr("packet.newcomer").c_str());
  panel->fontimg = UI::CreateImage("fontimg", closed, {0, 40}, {440, 600}, Color::White(), panel->red);
  panel->fontimg->raycastTarget = false;
  GameObject* face = &panel->fontimg->gameObject();
  W::Label("goal", face, {0, 200}, {400, 40}, engine::Tr("packet.merge_goal"), 30, W::kGold);
  panel->text = W::Label("text", face, {0, 150}, {400, 60}, "", 48, W::kGold);
  engine::Image* openImg = UI::CreateImage("openBtn", closed, {0, -120}, {170, 170}, Color::White(),
                                           W::Rounded(170, 170, 85, W::kGold, Color::FromBytes(200, 120, 20), 6));
  W::Label("Text", &openImg->gameObject(), {0, 0}, {160, 160}, engine::Tr("packet.open_glyph"), 90,
           Color::FromBytes(200, 40, 30));
  // Opening costs a video for everyone but a newcomer.
  engine::Image* badge = W::Picture("videoBadge", &openImg->gameObject(), {62, -62}, 56, Icon::VideoBadge);
  (void)badge;
  panel->openBtn = UI::AddButton(&openImg->gameObject());
  openImg->gameObject().AddComponent<game::UIZoom>();
  panel->closeBtn = W::CloseCross("closeBtn", closed, {235, 330});
  panel->closePanel = closed;
}

// The opened packet: the amount large, the balance, what is left to cash out, and the buttons.
void BuildOpenView(GameObject* go, game::HBPanel* panel) {
  GameObject* open = UI::CreateStretched("Open", go);
  engine::Image* rays = UI::CreateImage("rays", open, {0, 200}, {640, 640}, Color::White(), RedPacketWidgets::Rays());
  rays->raycastTarget = false;
  rays->gameObject().AddComponent<game::UIRoate>();
  GameObject* box = &W::Box("Box", open, {0, 0}, {560, 700}, Color::FromBytes(255, 240, 225))->gameObject();
  GameObject* fenHong = &UI::CreateImage("FenHong", open, {0, 330}, {300, 70}, Color::White(),
                                         W::Rounded(300, 70, 20, Color::FromBytes(200, 40, 40), W::kGold, 3))
                             ->gameObject();
  W::Label("Text", fenHong, {0, 0}, {280, 60}, engine::Tr("packet.dividend"), 36, W::kGold);
  fenHong->SetActive(false);
  W::Picture("Icon", box, {0, 250}, 110, Icon::RedPacket);
  W::Label("Title", box, {0, 170}, {500, 50}, engine::Tr("packet.got"), 38, W::kRed);
  // The amount ends right where its unit begins, whatever its length.
  panel->getMoney = W::Label("getMoney", box, {-62, 80}, {360, 120}, "0.00", 96, W::kRed);
  panel->getMoney->alignment = engine::TextAnchor::MiddleRight;
  W::Label("unit", box, {140, 62}, {44, 60}, engine::Tr("unit.yuan"), 44, W::kRed);
  W::Label("balance", box, {-110, -20}, {200, 44}, engine::Tr("packet.balance"), 30);
  panel->nowMoney = W::Label("nowMoney", box, {80, -20}, {220, 44}, engine::Tr("money.zero"), 32, W::kOrange);
  panel->lastText = W::Label("lastText", box, {0, -70}, {500, 40}, "", 28);
  panel->fenHong = W::Label("fenHong", box, {0, -110}, {500, 36}, "", 24);
  panel->doubleBtn =
      W::MainButton("doubleBtn", box, {0, -175}, {360, 96}, engine::Tr("claim_double"), W::kOrange, true);
  panel->exitBtn = W::MainButton("exitBtn", box, {0, -285}, {260, 84}, engine::Tr("take"), W::kGreen);
  panel->cashBtn = W::MainButton("cashBtn", box, {185, 300}, {150, 64}, engine::Tr("go_cash_out"), W::kRed);
  panel->openPanel = open;
}

}  // namespace

game::HBPanel* BuildHBPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::HBPanel>(uiRoot);
  UI::AddGroup(go, false);
  W::Dim(go, 0.75f);
  auto* panel = go->AddComponent<game::HBPanel>();
  BuildClosedView(go, panel);
  BuildOpenView(go, panel);
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

// Passes the same root and manager to every step. The panels are created before the rain button is
// attached, so keep that call last.
void BuildRedPacketPanels(GameObject* uiRoot, game::UIManager* ui) {
  BuildRedPacketPanel(uiRoot, ui);
  BuildHBRedPanel(uiRoot, ui);
  BuildHBPanel(uiRoot, ui);
  AttachRainButton(ui);
}

}  // namespace content

#include <string>

#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/redpacket/RedPacketPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/BringItem.h"
#include "game/panels/RedPacketPanel.h"
#include "game/panels/RedPacketStartPanel.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

// Returns the inner box for the caller to fill, not the view that was created. The view is what
// gets hidden, dimmer included, so code that shows or hides a popup must use the box's parent. The
// title's centre sits 60 units below the top edge of the box: a height of 560 puts it at y = 220.
GameObject* View(const char* name, GameObject* parent, const char* title, Vec2 size) {
  GameObject* view = UI::CreateStretched(name, parent);
  W::Dim(view, 0.5f);
  GameObject* box = &W::Box("Box", view, {0, 0}, size)->gameObject();
  W::Label("Title", box, {0, size.y / 2 - 60}, {size.x - 60, 70}, title, 46, W::kOrange);
  view->SetActive(false);
  return box;
}

}  // namespace

game::RedPacketPanel* BuildRedPacketPanel(GameObject* uiRoot, game::UIManager* /*ui*/) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::RedPacketPanel>(uiRoot);
  UI::AddGroup(go, false);
  UI::AddImage(go, Color::FromBytes(230, 60, 50));
  auto* panel = go->AddComponent<game::RedPacketPanel>();

  // Front: the balance, withdraw, earn more.
  GameObject* front = UI::CreateStretched("StartPanel", go);
  auto* start = front->AddComponent<game::RedPacketStartPanel>();
  W::Label("Title", front, {0, 480}, {600, 100}, engine::Tr("wallet.title"), 72, W::kGold);
  W::Picture("Icon", front, {0, 280}, 220, Icon::RedPacket);
  W::Label("Caption", front, {0, 120}, {400, 50}, engine::Tr("wallet.balance"), 36, Color::White());
  panel->num = W::Label("num", front, {0, 40}, {500, 110}, engine::Tr("money.zero"), 88, W::kGold);
  start->ti = W::MainButton("ti", front, {0, -120}, {360, 100}, engine::Tr("cash_out"), W::kOrange);
  start->ling = W::MainButton("ling", front, {0, -250}, {360, 100}, engine::Tr("wallet.get_packet"), W::kGreen);
  engine::Button* back =
      W::MainButton("backBtn", front, {0, -420}, {260, 84}, engine::Tr("back"), Color::FromBytes(150, 150, 150));
  back->onClick.AddListener([panel] { panel->Close(); });

  // How to earn more, and a packet to open.
  GameObject* hintBox = View("hint", go, engine::Tr("wallet.get_packet").c_str(), {580, 560});
  panel->hint = hintBox->transform().parent() ? &hintBox->transform().parent()->gameObject() : nullptr;
  W::Label("Text", hintBox, {0, 90}, {500, 120}, engine::Tr("wallet.text"), 32);
  panel->open = W::MainButton("open", hintBox, {0, -40}, {320, 96}, engine::Tr("wallet.open_packet"), W::kRed);
  panel->ti2 = W::MainButton("ti2", hintBox, {0, -160}, {320, 84}, engine::Tr("go_cash_out"), W::kOrange);
  panel->close = W::CloseCross("close", hintBox, {255, 245});
  panel->open->onClick.AddListener([panel] { panel->ShowAwardPanel(); });

  // Withdrawal: the balance again, three amounts to choose, a hint and the record.
  GameObject* bringBox = View("bringGo", go, engine::Tr("cash_out").c_str(), {620, 760});
  panel->bringGo = &bringBox->transform().parent()->gameObject();
  panel->num2 = W::Label("num2", bringBox, {0, 240}, {500, 80}, engine::Tr("money.zero"), 60, W::kRed);
  const char* amounts[] = {engine::Tr("money.0_3").c_str(), engine::Tr("money.1").c_str(),
                           engine::Tr("money.5").c_str()};
  for (int i = 0; i < 3; ++i) {
    engine::Image* cell = UI::CreateImage("item" + std::to_string(i), bringBox, {-190.0f + 190.0f * static_cast<float>(i), 90},
                                          {170, 110}, Color::White(), W::Rounded(170, 110, 24, Color::FromBytes(255, 200, 150)));
    GameObject* cellGo = &cell->gameObject();
    auto* item = cellGo->AddComponent<game::BringItem>();
    engine::Image* mark = UI::CreateImage("select", cellGo, {0, 0}, {170, 110}, Color::White(), W::Rounded(170, 110, 24, W::kOrange));
    mark->raycastTarget = false;
    mark->gameObject().SetActive(false);
    item->select = &mark->gameObject();
    item->text = W::Label("text", cellGo, {0, 0}, {160, 60}, amounts[i], 40, W::kBrown);
    item->btn = UI::AddButton(cellGo);
    if (i == 0) panel->item = item;
  }
  panel->ti = W::MainButton("tiHint", bringBox, {0, -40}, {300, 70}, engine::Tr("cash.explain"),
                            Color::FromBytes(150, 150, 150));
  GameObject* hintGold = &UI::CreateImage("hintGold", bringBox, {0, -120}, {520, 70}, Color::White(),
                                          W::Rounded(520, 70, 20, Color::FromBytes(60, 40, 30, 230)))
                              ->gameObject();
  W::Label("Text", hintGold, {0, 0}, {500, 60}, engine::Tr("wallet.rule"), 28, Color::White());
  hintGold->SetActive(false);
  panel->hintGold = hintGold;
  panel->tiRecord = W::MainButton("tiRecord", bringBox, {0, -220}, {300, 80}, engine::Tr("wallet.records"), W::kOrange);
  panel->bringClose = W::CloseCross("bringClose", bringBox, {275, 345});

  GameObject* recordBox = View("tiRecordPanel", go, engine::Tr("wallet.records").c_str(), {560, 500});
  panel->tiRecordPanel = &recordBox->transform().parent()->gameObject();
  W::Label("Text", recordBox, {0, 0}, {500, 60}, engine::Tr("wallet.no_records"), 34);
  panel->tiRecordClose = W::CloseCross("tiRecordClose", recordBox, {245, 215});

  // The packet just opened, with a double offer while the wallet still gives one.
  GameObject* awardBox = View("awardPanel", go, engine::Tr("you_got").c_str(), {560, 560});
  panel->awardPanel = &awardBox->transform().parent()->gameObject();
  panel->awardText = W::Label("awardText", awardBox, {0, 70}, {500, 120}, engine::Tr("money.zero"), 90, W::kRed);
  panel->doubleOpen = W::MainButton("doubleOpen", awardBox, {0, -90}, {320, 96}, engine::Tr("double"), W::kOrange);
  panel->awardClose = W::CloseCross("awardClose", awardBox, {245, 245});
  GameObject* offerBox = View("showAdPanel", go, engine::Tr("claim_double").c_str(), {520, 420});
  panel->showAdPanel = &offerBox->transform().parent()->gameObject();
  W::Label("Text", offerBox, {0, 40}, {460, 60}, engine::Tr("wallet.double_title"), 34);
  engine::Button* take =
      W::MainButton("take", offerBox, {0, -90}, {300, 90}, engine::Tr("wallet.double_now"), W::kOrange);
  // The double is the video's reward: it pays only once the video has played to the end.
  take->onClick.AddListener([wallet = engine::Ref<game::RedPacketPanel>(panel)] {
    game::AdControl::Instance().ShowRwAd("qb_double_video", [wallet] {
      if (game::RedPacketPanel* p = wallet.Get()) p->DoubleGold();
    });
  });
  // Past the video offers the double comes at once.
  panel->doubleOpen->onClick.AddListener([panel] {
    if (panel->isLook) {
      panel->ShowShowADPanel();
    } else {
      panel->DoubleGold();
    }
  });

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content

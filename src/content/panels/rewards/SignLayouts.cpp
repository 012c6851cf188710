#include <string>
#include <vector>

#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/rewards/RewardPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/data/StaticData.h"
#include "game/panels/rewards/SignInItem.h"
#include "game/panels/rewards/SignInPanel.h"
#include "game/panels/rewards/SignPanel.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/UIZoom.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

const Color kSlot = Color::FromBytes(255, 236, 214);

// Claimed: a veil with a tick over the slot.
GameObject* ClaimedVeil(GameObject* parent, Vec2 size, const char* name) {
  engine::Image* veil = UI::CreateImage(name, parent, {0, 0}, size, Color::White(),
                                        W::Rounded(static_cast<int>(size.x), static_cast<int>(size.y), 22, Color::FromBytes(60, 40, 30, 210)));
  veil->raycastTarget = false;
  W::Picture("Icon", &veil->gameObject(), {0, 12}, 64, Icon::Tick);
  W::Label("Text", &veil->gameObject(), {0, -46}, {size.x, 36}, engine::Tr("claimed"), 26, Color::White());
  veil->gameObject().SetActive(false);
  return &veil->gameObject();
}

// Four slots on the upper row, the rest on the lower one, 152 apart. Slots 0 to 3 stand at x -228,
// -76, 76 and 228; slots 4 to 6 at -152, 0 and 152, which centres a lower row of three.
Vec2 SignSlotPos(int i) {
  if (i < 4) return {-228.0f + 152.0f * static_cast<float>(i), 130};
  return {-152.0f + 152.0f * static_cast<float>(i - 4), -70};
}

void BuildSignSlot(GameObject* groups, int i) {
  const Vec2 size{140, 180};
  engine::Image* face = UI::CreateImage("day" + std::to_string(i), groups, SignSlotPos(i), size, Color::White(),
                                        W::Rounded(140, 180, 22, kSlot, W::kOrange, 4));
  GameObject* go = &face->gameObject();
  UI::AddButton(go);
  go->AddComponent<game::UIZoom>()->value = 0.06f;
  W::Label("dayNum", go, {0, 62}, {130, 40},
           engine::Tr("day.prefix") + std::to_string(i + 1) + engine::Tr("day.suffix"), 28);
  W::Picture("Icon", go, {0, 0}, 74, Icon::RedPacket);
  engine::Image* can = UI::CreateImage("can", go, {0, -62}, {110, 38}, Color::White(), W::Rounded(110, 38, 19, W::kRed));
  can->raycastTarget = false;
  W::Label("Text", &can->gameObject(), {0, 0}, {110, 38}, engine::Tr("claimable"), 24, Color::White());
  can->gameObject().SetActive(false);
  ClaimedVeil(go, size, "get");
}

Icon AwardIcon(game::AwardType type) {
  switch (type) {
    case game::AwardType::Gold: return Icon::Coin;
    case game::AwardType::SmokeBall: return Icon::SmokeBall;
    case game::AwardType::HeavyBall: return Icon::HeavyBall;
    case game::AwardType::BallSkin: return Icon::Star;
    default: return Icon::Gift;
  }
}

std::string AwardCaption(game::AwardType type, int num) {
  if (type == game::AwardType::BallSkin) return engine::Tr("sign.new_skin");
  return "x" + std::to_string(num);
}

// One reward or two side by side.
GameObject* BuildAwardDisplay(GameObject* parent, const char* name, const game::SignInInfo& row, bool both, float width) {
  GameObject* display = UI::CreateRect(name, parent, {0, -8}, {width, 120});
  struct Part {
    game::AwardType type;
    int num;
  };
  std::vector<Part> parts{{row.AwardType1, row.Num1}};
  // A Null second type marks a row with one reward, which then gets the full width even when both
  // are asked for.
  if (both && row.AwardType2 != game::AwardType::Null) parts.push_back({row.AwardType2, row.Num2});
  const float step = width / static_cast<float>(parts.size());
  for (size_t k = 0; k < parts.size(); ++k) {
    // Centre of the k-th equal share of the width. At width 174, two parts have a step of 87 and
    // stand at -43.5 and 43.5; a single part stands at 0.
    const float x = -width / 2 + step * (static_cast<float>(k) + 0.5f);
    W::Picture("Icon" + std::to_string(k), display, {x, 16}, 62, AwardIcon(parts[k].type));
    W::Label("Num" + std::to_string(k), display, {x, -38}, {step, 34}, AwardCaption(parts[k].type, parts[k].num), 24, W::kRed);
  }
  return display;
}

// Items 0 to 5 fill two rows of three, and the seventh sits alone beneath them. Item 4 gives
// column 1 and row 1, so x is 0 and y is 250 - 240 = 10.
Vec2 CalendarPos(int i) {
  if (i < 6) return {-200.0f + 200.0f * static_cast<float>(i % 3), 250.0f - 240.0f * static_cast<float>(i / 3)};
  return {0, -230};
}

game::SignInItem* BuildCalendarItem(GameObject* parent, int i, const std::vector<game::SignInInfo>& rows) {
  // The seventh item is as wide as a full row: three tiles of 184 and two gaps of 16 make 584.
  const Vec2 size = i < 6 ? Vec2{184, 224} : Vec2{584, 200};
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  GameObject* go = UI::CreateRect("item" + std::to_string(i), parent, CalendarPos(i), size);
  auto* item = go->AddComponent<game::SignInItem>();
  // Created before the background so that it lies beneath it; being 16 larger, it shows as a rim
  // of 8 on every side when active.
  engine::Image* today = UI::CreateImage("sameDay", go, {0, 0}, {size.x + 16, size.y + 16}, Color::White(),
                                         W::Rounded(w + 16, h + 16, 30, W::kGold));
  today->raycastTarget = false;
  today->gameObject().SetActive(false);
  item->sameDay = &today->gameObject();
  item->bg = UI::CreateImage("bg", go, {0, 0}, size, Color::White(), W::Rounded(w, h, 24, kSlot, W::kOrange, 3));
  item->bg->raycastTarget = false;
  item->day = W::Label("day", go, {0, size.y / 2 - 28}, {size.x, 40}, "", 28);
  // With fewer rows than days, the item is still built, but its award1 and award2 are not assigned
  // here.
  if (i < static_cast<int>(rows.size())) {
    // award1 shows both rewards of the row and award2 only the first. They occupy the same place,
    // so just one may be active at a time.
    item->award1 = BuildAwardDisplay(go, "award1", rows[static_cast<size_t>(i)], true, size.x - 10);
    item->award2 = BuildAwardDisplay(go, "award2", rows[static_cast<size_t>(i)], false, size.x - 10);
    item->award2->SetActive(false);
  }
  item->select = ClaimedVeil(go, size, "select");
  return item;
}

}  // namespace

game::SignPanel* BuildSignPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::SignPanel>(uiRoot);
  UI::AddGroup(go, false);
  W::Dim(go, 0.75f);
  auto* panel = go->AddComponent<game::SignPanel>();
  GameObject* box = &W::Box("Box", go, {0, 40}, {660, 720})->gameObject();
  W::Label("Title", box, {0, 300}, {560, 70}, engine::Tr("sign.daily_title"), 50, W::kRed);
  W::Label("Hint", box, {0, 248}, {600, 36}, engine::Tr("sign.daily_text"), 26);
  GameObject* groups = UI::CreateRect("groups", box, {0, 0}, {640, 420});
  for (int i = 0; i < game::SignPanel::kSlots; ++i) BuildSignSlot(groups, i);
  panel->groups = groups;
  panel->getBtn = W::MainButton("getBtn", box, {0, -250}, {360, 100}, engine::Tr("claim"), W::kOrange, true);
  panel->backBtn = W::CloseCross("backBtn", box, {295, 325});
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

game::SignInPanel* BuildSignInPanel(GameObject* uiRoot, game::UIManager* ui) {
  // The scene may be built before the start-up object has read the tables; reading them twice is a no-op.
  game::StaticData::Instance().LoadInfo();
  const std::vector<game::SignInInfo> rows = game::StaticData::Instance().GetSignInInfoList();
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::SignInPanel>(uiRoot);
  UI::AddGroup(go, false);
  W::Dim(go, 0.75f);
  auto* panel = go->AddComponent<game::SignInPanel>();
  GameObject* box = &W::Box("Box", go, {0, 0}, {660, 1060})->gameObject();
  W::Label("Title", box, {0, 470}, {560, 70}, engine::Tr("sign.week_title"), 52, W::kRed);
  GameObject* grid = UI::CreateRect("items", box, {0, 60}, {640, 760});
  for (int i = 0; i < 7; ++i) panel->item[static_cast<size_t>(i)] = BuildCalendarItem(grid, i, rows);
  panel->signIn = W::MainButton("signIn", box, {-150, -430}, {270, 100}, engine::Tr("sign_in"), W::kGreen);
  panel->get = W::MainButton("get", box, {150, -430}, {270, 100}, engine::Tr("sign.double"), W::kOrange, true);
  panel->close = W::CloseCross("close", box, {295, 495});
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content

#include <memory>
#include <string>

#include "content/art/Painter.h"
#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/shop/ShopPanels.h"
#include "content/panels/shop/ShopScene.h"
#include "content/art/LazySprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/ShopItem.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/ShopScrollRect.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

constexpr int kBallTiles = 9;  // one per row of the ball table
constexpr int kSkinTiles = 6;  // one per row of the skin table
// The opening reaches from y 120 to 450 and 230 to either side. The ground, the clear window and
// its ring all derive from these two values, so they stay aligned if one changes.
constexpr Vec2 kWindowCentre{0, 285};
// Narrow enough to stay clear of the HUD's side buttons, which would show through the opening.
constexpr Vec2 kWindowSize{460, 330};
// Three tiles of 170 at a step of 185 take 540 of the 560 width. The scroll content is exactly two
// pages wide, so this is also the distance from one page to the next.
constexpr Vec2 kPageSize{560, 500};
// Puts the pages between y 65 and -435, below the opening's lower edge at 120 and above the
// buttons, whose tops are at -471.
constexpr float kPagesY = -185;
const Color kGround = Color::FromBytes(255, 241, 216);
const Color kTile = Color::FromBytes(255, 252, 244);

// A hollow rounded frame: only the ring is painted, so what lies under it shows through.
engine::Sprite* Frame(int w, int h, float radius, float width, Color color) {
  const std::string path = "UI/shop/frame_" + std::to_string(w) + "x" + std::to_string(h) + "_" +
                           std::to_string(static_cast<int>(width)) + "_" + std::to_string(static_cast<int>(color.g * 255));
  return CachedSprite(path, [=] {
    return LazySprite(w, h, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      const Vec2 centre(w / 2.0f, h / 2.0f), half = centre - Vec2(width / 2);
      Painter(t).FillSdf([=](Vec2 q) { return std::abs(Painter::SdRoundedRect(q, centre, half, radius)) - width / 2; },
                         color);
    });
  });
}

// The panel's ground, in four parts round the preview window so the camera's picture is not covered.
void BuildGround(GameObject* panelGo) {
  // Measured from the panel's centre: top is 285 + 165 = 450 and bottom is 285 - 165 = 120. The
  // top and bottom parts span the full width, and the side parts fill only the band between these
  // heights.
  const float top = kWindowCentre.y + kWindowSize.y / 2, bottom = kWindowCentre.y - kWindowSize.y / 2;
  const float side = kWindowSize.x / 2;
  struct Part {
    const char* name;
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
  };
  const Part parts[] = {
      {"groundTop", {0, 0.5f}, {1, 1}, {0, top}, {0, 0}},
      {"groundBottom", {0, 0}, {1, 0.5f}, {0, 0}, {0, bottom}},
      {"groundLeft", {0, 0.5f}, {0.5f, 0.5f}, {0, bottom}, {-side, top}},
      {"groundRight", {0.5f, 0.5f}, {1, 0.5f}, {side, bottom}, {0, top}},
  };
  for (const Part& p : parts) {
    GameObject* go = UI::CreateRect(p.name, panelGo);
    auto* rt = go->GetComponent<engine::RectTransform>();
    // Offsets are measured from the anchors, so the anchors come first. The outer edges are tied
    // to the panel's borders and the inner ones to its centre, which keeps the opening's size
    // fixed while the ground stretches.
    rt->SetAnchors(p.anchorMin, p.anchorMax);
    rt->SetOffsets(p.offsetMin, p.offsetMax);
    UI::AddImage(go, kGround);
  }
}

// A tile: its picture, the padlock cover while not owned and the frame while chosen.
game::ShopItem* BuildTile(GameObject* page, const std::string& name, Vec2 pos, Vec2 size) {
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  engine::Image* bg = UI::CreateImage(name, page, pos, size, Color::White(),
                                      W::Rounded(w, h, 26, kTile, Color::FromBytes(255, 196, 120), 4));
  GameObject* go = &bg->gameObject();
  auto* item = go->AddComponent<game::ShopItem>();
  item->btn = UI::AddButton(go);
  item->icon = UI::CreateImage("icon", go, {0, 0}, {size.x - 30, size.y - 30}, Color::White());
  item->icon->raycastTarget = false;
  item->icon->preserveAspect = true;
  // Added after the icon and as large as the tile, so it hides the picture completely while it is
  // active.
  item->lockImage = UI::CreateImage("lockImage", go, {0, 0}, size, Color::White(),
                                    W::Rounded(w, h, 26, Color::FromBytes(214, 200, 184), Color::FromBytes(190, 170, 150), 4));
  item->lockImage->raycastTarget = false;
  W::Picture("padlock", &item->lockImage->gameObject(), {0, 0}, std::min(size.x, size.y) * 0.5f, Icon::Padlock);
  // The ring reaches 5 beyond the tile on each side and, being 9 wide, covers the tile's 4 wide
  // border as well.
  item->pitchOn = UI::CreateImage("pitchOn", go, {0, 0}, size + Vec2(10), Color::White(),
                                  Frame(w + 10, h + 10, 30, 9, W::kGreen));
  item->pitchOn->raycastTarget = false;
  W::Picture("tick", &item->pitchOn->gameObject(), {size.x / 2 - 14, size.y / 2 - 14}, 46, Icon::Tick);
  // A new tile starts in its locked look: the cover stays active while the picture and the chosen
  // frame are hidden.
  item->icon->gameObject().SetActive(false);
  item->pitchOn->gameObject().SetActive(false);
  return item;
}

// A page of tiles in rows of three, centred in its half of the scroll content.
GameObject* BuildPage(GameObject* content, const char* name, float x, int tiles, Vec2 tileSize, const char* prefix) {
  GameObject* page = UI::CreateRect(name, content, {x, 0}, kPageSize);
  // Rounds up, so a partly filled row still counts: 7 tiles make 3 rows and 6 make 2.
  const int rows = (tiles + 2) / 3;
  const float stepX = 185, stepY = tileSize.y + 14;
  for (int i = 0; i < tiles; ++i) {
    const int row = i / 3, col = i % 3;
    // Rows are centred on the page, the first at the top. Ball tiles have a step of 164, so three
    // rows stand at 164, 0 and -164; two skin rows with a step of 240 stand at 120 and -120. The
    // 2.0f keeps the half step that integer division would lose.
    const Vec2 pos{(col - 1) * stepX, ((rows - 1) / 2.0f - row) * stepY};
    BuildTile(page, prefix + std::to_string(i), pos, tileSize);
  }
  return page;
}

void BuildPages(GameObject* panelGo, game::ShopPanel* panel) {
  engine::Image* view = UI::CreateImage("scrollView", panelGo, {0, kPagesY}, kPageSize, Color::FromBytes(255, 230, 190));
  // Clips the content to the view, so the page that is scrolled away does not show beside it.
  view->gameObject().AddComponent<engine::RectMask2D>();
  GameObject* content = UI::CreateRect("content", &view->gameObject(), {0, 0}, {kPageSize.x * 2, kPageSize.y});
  auto* crt = content->GetComponent<engine::RectTransform>();
  crt->SetAnchors({0, 0.5f}, {0, 0.5f});
  // With the anchor and the pivot both at the left middle, position 0 puts the content's left edge
  // on the view's left edge, which shows the ball page first.
  crt->SetPivot({0, 0.5f});
  crt->SetAnchoredPosition({0, 0});
  // The two halves of the content, either side of its centre.
  panel->parent = &BuildPage(content, "ballPage", -kPageSize.x / 2, kBallTiles, {170, 150}, "ball")->transform();
  panel->parent2 = &BuildPage(content, "skinPage", kPageSize.x / 2, kSkinTiles, {170, 226}, "skin")->transform();

  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->content = crt;
  // Pages lie side by side, so dragging is limited to the horizontal.
  scroll->vertical = false;
  auto* paged = view->gameObject().AddComponent<game::ShopScrollRect>();
  paged->scrollRect = scroll;
  paged->pageArray = {0, 1};
  paged->smoothing = 4;
  // The panel gets the paging component, not the plain ScrollRect, which is reachable through it.
  panel->scrollRect = paged;

  // Shared by both arrows. At x 322 and 58 wide, an arrow begins at 293, just outside the page's
  // edge at 280, so it does not cover tiles.
  auto arrow = [&](const char* name, float x, const char* caption) {
    engine::Image* img = UI::CreateImage(name, panelGo, {x, kPagesY}, {58, 150}, Color::White(),
                                         W::Rounded(58, 150, 24, W::kOrange, Color::White(), 4));
    W::Label("Caption", &img->gameObject(), {0, 0}, {58, 150}, caption, 44, Color::White());
    return UI::AddButton(&img->gameObject());
  };
  panel->leftBtn = arrow("leftBtn", -322, "<");
  panel->rightBtn = arrow("rightBtn", 322, ">");
}

// Buy (the page's price) and the gold video side by side under the pages.
void BuildButtons(GameObject* panelGo, game::ShopPanel* panel) {
  const Vec2 size{290, 118};
  engine::Image* buyImg = UI::CreateImage("buy", panelGo, {-158, -530}, size, Color::White(),
                                          W::ButtonSprite(290, 118, "", W::kGreen, false));
  panel->buy = UI::AddButton(&buyImg->gameObject());
  W::Label("Caption", &buyImg->gameObject(), {0, 24}, {260, 40}, engine::Tr("shop.random_unlock"), 30, Color::White());
  W::Picture("coin", &buyImg->gameObject(), {-52, -20}, 44, Icon::Coin);
  panel->useGoldText = W::Label("useGoldText", &buyImg->gameObject(), {20, -20}, {150, 48}, "500", 40, Color::White());

  engine::Image* adImg = UI::CreateImage("addGold", panelGo, {158, -530}, size, Color::White(),
                                         W::ButtonSprite(290, 118, "", W::kOrange, true));
  panel->addGold = UI::AddButton(&adImg->gameObject());
  // Right of the ▶ badge, which takes the button's left end.
  W::Label("Caption", &adImg->gameObject(), {52, 24}, {166, 40}, engine::Tr("shop.video_gold"), 26, Color::White());
  W::Picture("coin", &adImg->gameObject(), {8, -20}, 44, Icon::Coin);
  panel->addGoldText = W::Label("addGoldText", &adImg->gameObject(), {74, -20}, {120, 48}, "+150", 40, Color::White());
}

void BuildHeader(GameObject* panelGo, game::ShopPanel* panel) {
  panel->title = W::Label("title", panelGo, {0, 505}, {420, 80}, engine::Tr("shop.balls"), 60, W::kOrange);
  engine::Image* pill = UI::CreateImage("goldBar", panelGo, {-205, 590}, {240, 66}, Color::White(),
                                        W::Rounded(240, 66, 33, Color::FromBytes(122, 64, 24, 210)));
  pill->raycastTarget = false;
  W::Picture("coin", &pill->gameObject(), {-88, 0}, 56, Icon::Coin);
  panel->goldText = W::Label("goldText", &pill->gameObject(), {22, 0}, {180, 56}, "0", 38, Color::White());
  panel->closeBtn = W::CloseCross("closeBtn", panelGo, {306, 590});
}

}  // namespace

game::ShopPanel* BuildShopPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::ShopPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::ShopPanel>();
  BuildGround(go);
  // Clear, but it takes the taps that would otherwise reach the HUD behind the opening.
  GameObject* window = &UI::CreateImage("previewWindow", go, kWindowCentre, kWindowSize, Color(1, 1, 1, 0))->gameObject();
  engine::Image* frame = UI::CreateImage("previewFrame", go, kWindowCentre, kWindowSize + Vec2(24), Color::White(),
                                         Frame(static_cast<int>(kWindowSize.x) + 24, static_cast<int>(kWindowSize.y) + 24, 30, 20,
                                               W::kOrange));
  frame->raycastTarget = false;
  BuildHeader(go, panel);
  BuildPages(go, panel);
  BuildButtons(go, panel);
  BuildShopScene(panel, window->GetComponent<engine::RectTransform>());
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content

#include <string>

#include "content/bounce/BounceContent.h"
#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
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
#include "game/panels/bounce/BounceFailurePanel.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/panels/bounce/BounceSetPanel.h"
#include "game/panels/bounce/BounceShopPanel.h"
#include "game/panels/bounce/BounceShopTile.h"
#include "game/panels/bounce/BounceTaskPanel.h"
#include "game/panels/bounce/BounceUpgradePanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

template <class T>
GameObject* NewPanel(GameObject* uiRoot) {
  GameObject* go = PanelObject::Create<T>(uiRoot);
  UI::AddGroup(go, false);
  PanelOrder::Place(go);
  return go;
}

// Shortens the step from a widget to its object, which the helpers need as a parent. The pointer
// is dereferenced, so it must not be null.
GameObject* Go(engine::Component* c) { return &c->gameObject(); }

// A key not collected yet: the key's outline, greyed and faint.
engine::Sprite* MissingKey() {
  constexpr const char* kPath = "UI/bounce/keyMissing";
  // The sprite is made once and then found under its path, so calling this again does not paint it
  // a second time.
  if (!engine::Resources::Has<engine::Sprite>(kPath)) {
    auto tex = IconArt::Draw(Icon::Key, 96);
    // The painting is put off, and the lambda captures nothing, so it holds no pointer that could
    // go stale. It rewrites the pixels in place, so the texture must not be shared with the normal
    // key icon.
    tex->PaintLater([](engine::Texture& t) {
      for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
          const Color c = t.GetPixel(x, y);
          // The mean of the channels, darkened: a colour of (1, 0.8, 0.3) has mean 0.7 and becomes
          // grey 0.42. Alpha drops to 45 percent, so clear pixels stay clear and the outline keeps
          // its shape.
          const float g = (c.r + c.g + c.b) / 3 * 0.6f;
          t.SetPixel(x, y, Color(g, g, g, c.a * 0.45f));
        }
      }
      t.MarkChanged();
    });
    engine::Resources::Register<engine::Sprite>(kPath, engine::Sprite::FromOwnedTexture(tex));
  }
  return engine::Resources::Load<engine::Sprite>(kPath);
}

// ---- HUD ----

void BuildTopBar(GameObject* info, game::BounceGamePanel* panel) {
  GameObject* up = Go(UI::CreateImage("upPanel", info, {0, 572}, {700, 124}, Color::White(),
                                      W::Rounded(700, 124, 36, Color::FromBytes(255, 255, 255, 220), W::kOrange, 4)));
  GameObject* badge = Go(UI::CreateImage("gradeBadge", up, {-290, 0}, {104, 104}, Color::White(),
                                         W::Rounded(104, 104, 52, W::kOrange, Color::White(), 5)));
  W::Label("Caption", badge, {0, 26}, {100, 28}, engine::Tr("hud.grade"), 22, Color::White());
  panel->leftLevel = W::Label("leftLevel", badge, {0, -10}, {100, 56}, "1", 44, Color::White());
  UI::CreateImage("barBg", up, {-70, 28}, {300, 26}, Color::White(), W::Rounded(300, 26, 13, Color::FromBytes(230, 200, 160)));
  panel->progressBar = UI::CreateImage("progressBar", up, {-70, 28}, {292, 18}, Color::White(), W::Rounded(292, 18, 9, W::kGreen));
  panel->progressBar->type = engine::Image::Type::Filled;
  panel->progressBar->fillMethod = engine::Image::FillMethod::Horizontal;
  panel->progressBar->fillOrigin = engine::Image::Left;
  panel->progressBar->fillAmount = 0;
  GameObject* next = Go(UI::CreateImage("nextBadge", up, {115, 28}, {56, 56}, Color::White(),
                                        W::Rounded(56, 56, 28, Color::FromBytes(255, 190, 90), Color::White(), 3)));
  panel->rightLevel = W::Label("rightLevel", next, {0, 0}, {56, 56}, "2", 30, Color::White());
  W::Label("scoreCaption", up, {-190, -32}, {60, 40}, engine::Tr("hud.score"), 26);
  panel->score = W::Label("score", up, {-105, -32}, {100, 40}, "0", 30, W::kOrange);
  W::Label("bestCaption", up, {-20, -32}, {60, 40}, engine::Tr("hud.best"), 26);
  panel->score_Max = W::Label("score_Max", up, {75, -32}, {100, 40}, "0", 30, W::kOrange);
  W::Picture("coin", up, {205, 24}, 50, Icon::Coin);
  panel->gold = W::Label("gold", up, {285, 24}, {110, 50}, "0", 32, W::kBrown);

  panel->keySprite = {W::IconSprite(Icon::Key), MissingKey()};
  GameObject* keys = UI::CreateRect("keys", up, {240, -36}, {160, 50});
  for (int k = 0; k < 3; ++k) {
    engine::Image* key = UI::CreateImage("key" + std::to_string(k), keys, {-50.0f + 50.0f * k, 0}, {46, 46}, Color::White(),
                                         panel->keySprite[1]);
    key->raycastTarget = false;
    panel->keys.push_back(key);
  }
}

// Builds a round prop button and returns its count text and video badge through the last two
// arguments. Both are written without a check, so neither pointer may be null. The name also
// chooses the child names: "leftProp" gives the left ones, any other name the right ones.
engine::Button* BuildProp(GameObject* info, const char* name, Vec2 pos, Icon icon, const char* caption, engine::Text** text,
                          GameObject** ad) {
  engine::Image* img = UI::CreateImage(name, info, pos, {150, 150}, Color::White(),
                                       W::Rounded(150, 150, 75, Color::FromBytes(255, 255, 255, 235), W::kOrange, 6));
  engine::Button* b = UI::AddButton(Go(img));
  GameObject* go = Go(img);
  W::Picture("Icon", go, {0, 10}, 96, icon);
  W::Label("Caption", go, {0, -50}, {150, 32}, caption, 24);
  // The count and the video badge share the corner at (52, 52), and both are left active here. The
  // panel receives both handles, so it can show one and hide the other.
  GameObject* countBg = Go(UI::CreateImage("countBg", go, {52, 52}, {70, 46}, Color::White(), W::Rounded(70, 46, 23, W::kRed)));
  countBg->GetComponent<engine::Image>()->raycastTarget = false;
  *text = W::Label(std::string(name) == "leftProp" ? "leftText" : "rightText", countBg, {0, 0}, {70, 46}, "X0", 26, Color::White());
  *ad = Go(W::Picture(std::string(name) == "leftProp" ? "leftAd" : "rightAd", go, {52, 52}, 58, Icon::VideoBadge));
  return b;
}

game::BounceGamePanel* BuildGame(GameObject* uiRoot, game::UIManager* ui) {
  GameObject* go = NewPanel<game::BounceGamePanel>(uiRoot);
  auto* panel = go->AddComponent<game::BounceGamePanel>();
  panel->numberParent = &UI::CreateStretched("numberParent", go)->transform();
  GameObject* info = UI::CreateStretched("gameInfo", go);
  panel->gameInfoParent = info;
  BuildTopBar(info, panel);


  // Small and close to the edges: the table's far corners show between them.
  panel->pause = W::IconButton("pause", info, {-312, 455}, engine::Tr("pause"), Icon::Star, false);
  panel->goHome = W::IconButton("goHome", info, {-312, 365}, engine::Tr("home"), Icon::Star, false);
  panel->shop = W::IconButton("shop", info, {312, 455}, engine::Tr("shop"), Icon::Coin);
  panel->dailBtn = W::IconButton("dailBtn", info, {312, 365}, engine::Tr("dial"), Icon::Star);
  for (engine::Button* b : {panel->pause, panel->goHome, panel->shop, panel->dailBtn}) {
    b->transform().SetLocalScale(engine::Vec3(0.82f));
  }

  panel->leftProp = BuildProp(info, "leftProp", {-270, -555}, Icon::SmokeBall, engine::Tr("item.joker").c_str(),
                              &panel->leftText, &panel->leftAd);
  panel->rightProp = BuildProp(info, "rightProp", {270, -555}, Icon::Bomb, engine::Tr("item.bomb").c_str(),
                               &panel->rightText, &panel->rightAd);
  W::Label("hint", info, {0, -600}, {360, 40}, engine::Tr("bounce.aim_hint"), 26, Color::White())->raycastTarget =
      false;

  // A newly opened mode is named here as on the HUD; outside the info group, which a passed level hides.
  engine::Image* notice = UI::CreateImage("modeNotice", go, {0, 260}, {560, 110}, Color::White(),
                                          W::Rounded(560, 110, 40, Color::FromBytes(60, 40, 30, 235), W::kGold, 5));
  notice->raycastTarget = false;
  W::Label("Text", Go(notice), {0, 0}, {520, 80}, "", 40, Color::White())->raycastTarget = false;
  notice->transform().SetLocalScale({0, 0, 0});
  panel->modeNotice = &notice->transform();
  return panel;
}

// ---- shop ----

game::BounceShopTile* BuildTile(GameObject* page, int i) {
  // Tiles run left to right, then down, three to a row. Tile 4 is column 1 of row 1, at x = 0 and
  // y = -95. The step of 190 leaves 20 between tiles of 170.
  const float x = -190.0f + 190.0f * static_cast<float>(i % 3);
  const float y = 95.0f - 190.0f * static_cast<float>(i / 3);
  engine::Image* bg = UI::CreateImage("item" + std::to_string(i), page, {x, y}, {170, 170}, Color::White(),
                                      W::Rounded(170, 170, 24, Color::FromBytes(255, 236, 200)));
  GameObject* go = Go(bg);
  auto* tile = go->AddComponent<game::BounceShopTile>();
  tile->btn = UI::AddButton(go);
  // The chosen tile turns green behind its picture, with a tick in the corner.
  engine::Image* frame = UI::CreateImage("pitchOn", go, {0, 0}, {170, 170}, Color::White(),
                                         W::Rounded(170, 170, 24, W::kGreen, Color::White(), 6));
  // The layers above the background ignore touches, so a press on the tile reaches its own button
  // wherever it lands.
  frame->raycastTarget = false;
  tile->pitchOn = Go(frame);
  tile->icon = UI::CreateImage("icon", go, {0, 0}, {128, 128});
  tile->icon->raycastTarget = false;
  engine::Image* lock = UI::CreateImage("lockImage", go, {0, 0}, {170, 170}, Color::White(),
                                        W::Rounded(170, 170, 24, Color::FromBytes(0, 0, 0, 110)));
  lock->raycastTarget = false;
  W::Picture("padlock", Go(lock), {0, 0}, 72, Icon::Padlock);
  // The lock stays active while the chosen frame is hidden further down, so a fresh tile looks
  // locked and not chosen until its state is set.
  tile->lockImage = Go(lock);
  // Moved under the frame so that one switch shows both. The frame has the same centre as the
  // tile, so the tick's offset means the same under either parent.
  W::Picture("tick", go, {58, 58}, 44, Icon::Tick)->transform().SetParent(&frame->transform());
  Go(frame)->SetActive(false);
  return tile;
}

game::BounceShopPanel* BuildShop(GameObject* uiRoot, game::UIManager* ui) {
  GameObject* go = NewPanel<game::BounceShopPanel>(uiRoot);
  auto* panel = go->AddComponent<game::BounceShopPanel>();
  W::Dim(go, 0.7f);
  GameObject* box = Go(W::Box("Box", go, {0, 0}, {680, 1000}));
  panel->title = W::Label("title", box, {0, 440}, {300, 70}, engine::Tr("bounce.shop_balls"), 52, W::kRed);
  W::Picture("coin", box, {-280, 440}, 50, Icon::Coin);
  panel->goldText = W::Label("goldText", box, {-190, 440}, {130, 50}, "0", 32, W::kBrown);
  panel->closeBtn = W::CloseCross("closeBtn", box, {300, 455});
  W::Label("hint", box, {0, 375}, {600, 40}, engine::Tr("bounce.shop_hint"), 26);

  GameObject* view = UI::CreateRect("scrollRect", box, {0, 90}, {580, 560});
  view->AddComponent<engine::RectMask2D>();
  UI::AddImage(view, Color(1, 1, 1, 0.01f));
  GameObject* content = UI::CreateRect("content", view, {580, 0}, {1740, 560});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = engine::Ref<engine::RectTransform>(UI::Rect(content));
  scroll->vertical = false;
  panel->scrollRect = scroll;
  const int counts[3] = {6, 6, 4};
  engine::Transform** holders[3] = {&panel->parent, &panel->parent2, &panel->parent3};
  for (int p = 0; p < 3; ++p) {
    GameObject* page = UI::CreateRect("page" + std::to_string(p), content, {-580.0f + 580.0f * static_cast<float>(p), 0}, {580, 560});
    for (int i = 0; i < counts[p]; ++i) BuildTile(page, i);
    *holders[p] = &page->transform();
  }
  // In the strips between the tiles' window and the box's edge.
  panel->leftBtn = W::MainButton("leftBtn", box, {-313, 90}, {46, 120}, "<", W::kOrange);
  panel->rightBtn = W::MainButton("rightBtn", box, {313, 90}, {46, 120}, ">", W::kOrange);

  panel->buy = W::MainButton("buy", box, {0, -290}, {400, 120}, "", W::kGreen);
  W::Label("caption", Go(panel->buy), {-70, 0}, {160, 60}, engine::Tr("bounce.buy_random"), 34, Color::White())
      ->raycastTarget = false;
  W::Picture("coin", Go(panel->buy), {60, 0}, 44, Icon::Coin)->raycastTarget = false;
  panel->useGoldText = W::Label("useGoldText", Go(panel->buy), {130, 0}, {110, 60}, "500", 34, Color::White());
  panel->useGoldText->raycastTarget = false;
  panel->addGold = W::MainButton("addGold", box, {0, -420}, {400, 110}, "", W::kOrange, true);
  W::Picture("coin", Go(panel->addGold), {10, 0}, 44, Icon::Coin)->raycastTarget = false;
  panel->addGoldText = W::Label("addGoldText", Go(panel->addGold), {100, 0}, {130, 60}, "+150", 34, Color::White());
  panel->addGoldText->raycastTarget = false;
  return panel;
}

// ---- pause menu ----

game::BounceSetPanel* BuildSet(GameObject* uiRoot, game::UIManager* ui) {
  GameObject* go = NewPanel<game::BounceSetPanel>(uiRoot);
  auto* panel = go->AddComponent<game::BounceSetPanel>();
  W::Dim(go);
  GameObject* box = Go(W::Box("Box", go, {0, 40}, {560, 600}));
  W::Label("Title", box, {0, 230}, {500, 80}, engine::Tr("pause"), 60, W::kRed);
  const Color off = Color::FromBytes(170, 170, 170);
  panel->music = W::MainButton("music", box, {-130, 80}, {220, 96}, engine::Tr("music_on"), W::kGreen);
  panel->music_close = W::MainButton("music_close", box, {-130, 80}, {220, 96}, engine::Tr("music_off"), off);
  panel->vibrate = W::MainButton("vibrate", box, {130, 80}, {220, 96}, engine::Tr("vibrate_on"), W::kGreen);
  panel->vibrate_close = W::MainButton("vibrate_close", box, {130, 80}, {220, 96}, engine::Tr("vibrate_off"), off);
  panel->play = W::MainButton("play", box, {0, -60}, {380, 100}, engine::Tr("play_on"), W::kOrange);
  panel->reset = W::MainButton("reset", box, {0, -190}, {380, 100}, engine::Tr("restart"), W::kRed);
  return panel;
}

// ---- grade-up ----

game::BounceUpgradePanel* BuildUpgrade(GameObject* uiRoot, game::UIManager* ui) {
  GameObject* go = NewPanel<game::BounceUpgradePanel>(uiRoot);
  auto* panel = go->AddComponent<game::BounceUpgradePanel>();
  W::Dim(go, 0.75f);
  GameObject* box = Go(W::Box("Box", go, {0, 40}, {620, 760}));
  panel->effect = Go(W::Picture("effect", box, {0, 60}, 420, Icon::Star));
  panel->effect->GetComponent<engine::Image>()->color = Color(1, 0.9f, 0.5f, 0.45f);
  panel->effect->SetActive(false);
  W::Label("Title", box, {0, 310}, {560, 80}, engine::Tr("grade_up"), 60, W::kRed);
  W::Label("levelCaption", box, {-120, 230}, {160, 50}, engine::Tr("hud.grade"), 32);
  panel->level = W::Label("level", box, {-20, 230}, {100, 56}, "1", 44, W::kOrange);
  W::Label("scoreCaption", box, {70, 230}, {120, 50}, engine::Tr("hud.score"), 32);
  panel->score = W::Label("score", box, {180, 230}, {140, 56}, "0", 40, W::kOrange);
  panel->gift = UI::CreateRect("gift", box, {0, 60}, {560, 220});
  W::Label("giftHint", panel->gift, {0, -110}, {560, 44}, engine::Tr("bounce.pick_box"), 30);
  for (int i = 0; i < 3; ++i) {
    engine::Image* g = W::Picture("giftBtn" + std::to_string(i), panel->gift, {-180.0f + 180.0f * i, 10}, 150, Icon::Gift);
    g->raycastTarget = true;
    panel->giftBtn.push_back(UI::AddButton(Go(g)));
  }
  panel->goldEffect = UI::CreateRect("goldEffect", box, {0, 90}, {300, 160});
  W::Picture("coin0", panel->goldEffect, {-70, -10}, 100, Icon::Coin);
  W::Picture("coin1", panel->goldEffect, {70, -10}, 100, Icon::Coin);
  W::Picture("coin2", panel->goldEffect, {0, 30}, 120, Icon::Coin);
  panel->gold = W::Label("gold", box, {0, -40}, {400, 90}, "300" + engine::Tr("unit.gold"), 72, W::kOrange);
  panel->gather = W::MainButton("gather", box, {0, -170}, {380, 106}, engine::Tr("claim"), W::kGreen, true);
  panel->close =
      W::MainButton("close", box, {0, -295}, {300, 84}, engine::Tr("no_thanks"), Color::FromBytes(160, 160, 160));
  return panel;
}

// ---- failure ----

game::BounceFailurePanel* BuildFailure(GameObject* uiRoot, game::UIManager* ui) {
  GameObject* go = NewPanel<game::BounceFailurePanel>(uiRoot);
  auto* panel = go->AddComponent<game::BounceFailurePanel>();
  W::Dim(go, 0.75f);
  GameObject* box = Go(W::Box("Box", go, {0, 40}, {600, 620}));
  W::Label("Title", box, {0, 230}, {540, 90}, engine::Tr("game_over"), 68, W::kRed);
  W::Label("Sub", box, {0, 150}, {540, 50}, engine::Tr("bounce.out_of_balls"), 28);
  W::Picture("Face", box, {0, 20}, 170, Icon::Bomb);
  panel->revive = W::MainButton("revive", box, {0, -130}, {380, 106}, engine::Tr("revive"), W::kGreen, true);
  panel->close = W::MainButton("close", box, {0, -250}, {380, 96}, engine::Tr("restart"), W::kOrange);
  return panel;
}

// ---- timed task result ----

game::BounceTaskPanel* BuildTask(GameObject* uiRoot, game::UIManager* ui) {
  GameObject* go = NewPanel<game::BounceTaskPanel>(uiRoot);
  auto* panel = go->AddComponent<game::BounceTaskPanel>();
  W::Dim(go, 0.7f);
  GameObject* success = Go(W::Box("successP", go, {0, 40}, {600, 560}));
  W::Label("Title", success, {0, 200}, {540, 90}, engine::Tr("task.done"), 64, W::kRed);
  W::Picture("Coin", success, {-90, 60}, 120, Icon::Coin);
  W::Label("Amount", success, {60, 60}, {200, 100}, "+100", 64, W::kOrange);
  W::MainButton("collect", success, {0, -90}, {380, 100}, engine::Tr("task.collect"), W::kOrange)
      ->onClick.AddListener([panel] { panel->CollectCoin(); });
  W::MainButton("adBtn", success, {0, -205}, {380, 100}, engine::Tr("claim_x3"), W::kGreen, true)
      ->onClick.AddListener([panel] { panel->adBtn(); });
  panel->successP = success;
  GameObject* failed = Go(W::Box("failedP", go, {0, 40}, {600, 560}));
  W::Label("Title", failed, {0, 200}, {540, 90}, engine::Tr("task.failed"), 64, W::kRed);
  W::Label("Sub", failed, {0, 90}, {540, 50}, engine::Tr("task.retry_video"), 30);
  W::MainButton("continue", failed, {0, -60}, {380, 100}, engine::Tr("continue"), W::kGreen, true)
      ->onClick.AddListener([panel] { panel->ADContinue(); });
  W::MainButton("giveUp", failed, {0, -180}, {380, 100}, engine::Tr("give_up"), Color::FromBytes(160, 160, 160))
      ->onClick.AddListener([panel] { panel->GiveUpBtn(); });
  panel->failedP = failed;
  success->SetActive(false);
  failed->SetActive(false);
  return panel;
}

}  // namespace

// Builds the six screens inside one world batch. The begin and end calls must stay paired, so an
// early return between them would leave the batch open.
void BuildBouncePanels(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  BuildGame(uiRoot, ui);
  BuildShop(uiRoot, ui);
  BuildSet(uiRoot, ui);
  BuildUpgrade(uiRoot, ui);
  BuildFailure(uiRoot, ui);
  BuildTask(uiRoot, ui);
  engine::World::Get().EndBatch();
}

}  // namespace content

#include <string>
#include <vector>

#include "content/panels/hud/HudWidgets.h"
#include "content/stacking/StackTouchArea.h"
#include "content/stacking/StackingArt.h"
#include "content/stacking/StackingContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/views/BoxTaskTipView.h"
#include "game/modes/stacking/views/CoinEffect.h"
#include "game/modes/stacking/views/CoinView.h"
#include "game/modes/stacking/views/ComboView.h"
#include "game/modes/stacking/views/DialView.h"
#include "game/modes/stacking/views/FailView.h"
#include "game/modes/stacking/views/GameView.h"
#include "game/modes/stacking/views/GiftView.h"
#include "game/modes/stacking/views/GuildOneAnimator.h"
#include "game/modes/stacking/views/GuildView.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/views/ShopItemView.h"
#include "game/modes/stacking/views/ShopView.h"
#include "game/modes/stacking/views/TaskView.h"
#include "game/modes/stacking/views/TreasureChest.h"
#include "game/modes/stacking/views/ViewAnimator.h"
#include "game/modes/stacking/views/WinView.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/TransparencyImage.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using engine::Vec3;
using W = HudWidgets;

namespace {

using A = StackingArt;

// Height of the red line in canvas units, measured from the middle of the screen. The view does
// not get this number but the line's transform, through mDeathLine.
constexpr float kDeathLineY = 360;

// Adds a listener and leaves existing ones in place. The callbacks capture plain pointers to
// views, which holds because button and view live under the same root.
void OnClick(engine::Button* b, std::function<void()> fn) { b->onClick.AddListener(std::move(fn)); }

// A decoration: it takes no touches, so presses go through to what lies below, and it keeps the
// sprite's proportions inside the given size. The colour tints the sprite. A null sprite is used
// both for plain coloured bars and for pictures whose sprite the view sets later.
engine::Image* Pic(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, engine::Sprite* s,
                   Color c = Color::White()) {
  engine::Image* img = UI::CreateImage(name, parent, pos, size, c, s);
  img->raycastTarget = false;
  img->preserveAspect = true;
  return img;
}

// The default size of 10 × 10 is for groups that act only as an anchor: children are placed
// relative to its centre and may reach far beyond it.
GameObject* Group(const std::string& name, GameObject* parent, Vec2 pos = {0, 0}, Vec2 size = {10, 10}) {
  return UI::CreateRect(name, parent, pos, size);
}

// A pop-up: full-screen dim that swallows taps, and a box in the middle.
GameObject* PopUp(const std::string& name, GameObject* parent, Vec2 boxSize, GameObject** box) {
  // The returned object carries the dim and the view component, so hiding it removes the whole
  // pop-up. The box comes back through the out parameter, and callers lay out their widgets on it.
  GameObject* go = UI::CreateStretched(name, parent);
  W::Dim(go, 0.65f);
  *box = &W::Box("Box", go, {0, 40}, boxSize)->gameObject();
  (*box)->GetComponent<engine::Image>()->raycastTarget = false;
  return go;
}

// All coins start hidden and stacked on the parent's centre, so the parent's position is where a
// coin flight begins.
std::vector<GameObject*> Coins(GameObject* parent, int n) {
  std::vector<GameObject*> out;
  for (int i = 0; i < n; ++i) {
    engine::Image* c = W::Picture("coin" + std::to_string(i), parent, {0, 0}, 56, Icon::Coin);
    c->gameObject().SetActive(false);
    out.push_back(&c->gameObject());
  }
  return out;
}

// ---- play view ----

game::GameView* BuildGameView(GameObject* views, game::MainView* main) {
  GameObject* go = UI::CreateStretched("GameView", views);
  auto* view = go->AddComponent<game::GameView>();
  GameObject* touch = UI::CreateStretched("TouchArea", go);
  touch->AddComponent<game::TransparencyImage>();
  touch->AddComponent<StackTouchArea>();

  // Top: back, level bar with its gift markers, score, keys.
  OnClick(W::IconButton("backBtn", go, {-290, 590}, engine::Tr("back"), Icon::Cross, false),
          [view] { view->BackBtnClick(); });
  engine::Image* left = Pic("cLevelBg", go, {-230, 510}, {84, 84}, A::Disc(Color::FromBytes(255, 150, 30), 96));
  view->mCLevel = W::Label("mCLevel", &left->gameObject(), {0, 0}, {84, 60}, "1", 40, Color::White());
  engine::Image* right = Pic("upLevelBg", go, {230, 510}, {84, 84}, A::Disc(Color::FromBytes(170, 170, 170), 96));
  view->mUpLevel = W::Label("mUpLevel", &right->gameObject(), {0, 0}, {84, 60}, "2", 40, Color::White());
  Pic("sliderBg", go, {0, 510}, {330, 30}, W::Rounded(330, 30, 15, Color::FromBytes(90, 60, 40, 200)));
  engine::Image* fill = UI::CreateImage("mLevelSlider", go, {0, 510}, {322, 22}, Color::White(),
                                        W::Rounded(322, 22, 11, Color::FromBytes(255, 200, 40)));
  fill->raycastTarget = false;
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  view->mLevelSlider = fill;
  for (int k : {1, 2}) {
    const float x = -165 + 110.0f * static_cast<float>(k);
    Pic("tick" + std::to_string(k), go, {x, 510}, {6, 30}, nullptr, Color::FromBytes(255, 255, 255, 200));
    std::vector<engine::Image*>& marker = k == 1 ? view->mOneGift : view->mTwoGift;
    GameObject* holder = Group(k == 1 ? "mOneGift" : "mTwoGift", go, {x, 556}, {56, 56});
    marker.push_back(W::Picture("key", holder, {0, 0}, 52, Icon::Key));
    marker.push_back(W::Picture("gift", holder, {0, 0}, 52, Icon::Gift));
  }
  view->mScoreText = W::Label("mScoreText", go, {0, 446}, {400, 64}, "0", 52, Color::White());
  view->m_keyType = {W::Rounded(44, 44, 22, Color::FromBytes(0, 0, 0, 90)), W::IconSprite(Icon::Key)};
  for (int i = 0; i < 3; ++i) {
    view->mAllKey.push_back(Pic("key" + std::to_string(i), go, {-290 + 56.0f * static_cast<float>(i), 446}, {48, 48},
                                view->m_keyType[0]));
  }
  // Right of the score, on the keys' row: the row under the keys is the drag hint's.
  view->mAddKeyTip =
      &W::Label("mAddKeyTip", go, {230, 440}, {240, 50}, engine::Tr("stack.got_key"), 30, W::kGold)->transform();
  view->mAddKeyTip->gameObject().SetActive(false);
  engine::Image* notice = UI::CreateImage("mModeNotice", go, {0, 300}, {560, 110}, Color::White(),
                                          W::Rounded(560, 110, 40, Color::FromBytes(60, 40, 30, 235), W::kGold, 5));
  notice->raycastTarget = false;
  W::Label("Text", &notice->gameObject(), {0, 0}, {520, 80}, "", 40, Color::White())->raycastTarget = false;
  notice->transform().SetLocalScale({0, 0, 0});
  view->mModeNotice = &notice->transform();

  // The line the column must stay under.
  GameObject* line = Group("mDeathLine", go, {0, kDeathLineY}, {720, 8});
  for (int i = 0; i < 18; ++i) {
    Pic("dash", line, {-340 + 40.0f * static_cast<float>(i), 0}, {26, 6}, nullptr, Color::FromBytes(240, 60, 50, 220));
  }
  view->mDeathLine = &line->transform();

  // Bottom: the mode's buttons.
  OnClick(W::IconButton("shopBtn", go, {-270, -575}, engine::Tr("shop"), Icon::Star), [view] { view->ShopBtnClick(); });
  OnClick(W::IconButton("lotteryBtn", go, {-135, -575}, engine::Tr("wheel"), Icon::Gift),
          [view] { view->LotteryBtnClick(); });
  OnClick(W::IconButton("reStartBtn", go, {0, -575}, engine::Tr("again"), Icon::Cross, false),
          [view] { view->ReStartBtn(); });
  OnClick(W::IconButton("chestRoomBtn", go, {135, -575}, engine::Tr("stack.chest_room"), Icon::Chest), [main] {
    if (main->mTreasureChest) main->mTreasureChest->OnPopups("TreasureChest");
  });
  W::Label("hint", go, {0, 390}, {640, 34}, engine::Tr("stack.hint"), 22, Color::FromBytes(255, 255, 255, 220));

  view->mEffectParent = &Group("mEffectParent", go, {0, 0}, {10, 10})->transform();
  view->mSanJiaoEffect = [](engine::Transform* parent) { return A::Boom(parent); };
  engine::Image* hand = Pic("mGuild1", go, {150, 0}, {90, 90}, A::Hand());
  hand->gameObject().SetActive(false);
  view->mGuild1 = &hand->transform();
  return view;
}

game::BoxTaskTipView* BuildBoxTip(GameObject* parent, game::GameView* game) {
  engine::Image* wood = UI::CreateImage("BoxTaskTipView", parent, {270, -570}, {120, 120}, Color::White(),
                                        W::Rounded(120, 120, 26, Color::White()));
  auto* tip = wood->gameObject().AddComponent<game::BoxTaskTipView>();
  tip->m_woodbg = wood;
  GameObject* go = &wood->gameObject();
  engine::Image* chest = W::Picture("chest", go, {0, 10}, 76, Icon::Chest);
  tip->m_xnumMaterial = Pic("value", go, {0, -40}, {90, 40}, nullptr);
  tip->m_numMaterial = Pic("digit", go, {44, 44}, {40, 40}, nullptr);
  for (int d = 0; d < 10; ++d) tip->m_numTexture.push_back(A::NumberSprite(std::to_string(d), 64));
  for (int v : game::ItemData::mTaskInfo) tip->m_xnumTexture.push_back(A::NumberSprite(std::to_string(v), 96));
  tip->m_canReceiveTexture = A::Banner(engine::Tr("claimable"), W::kGreen);
  auto* anim = go->AddComponent<game::ViewAnimator>();
  engine::Transform* ct = &chest->transform();
  anim->states = {{"Chest_Closed", [ct] { engine::Tweens::Kill(&ct->gameObject()); ct->SetLocalScale(Vec3(1)); }},
                  {"Chest_Opening", [ct] {
                     engine::Tweens::Kill(&ct->gameObject());
                     engine::Tweens::Scale(*ct, 1.15f, 0.4f)->SetLoops(-1, engine::LoopType::Yoyo);
                   }}};
  tip->mAnimator = anim;
  OnClick(UI::AddButton(go), [game] { game->BoxBtnClick(); });
  return tip;
}

game::CoinView* BuildCoinView(GameObject* parent) {
  engine::Image* bg = Pic("CoinView", parent, {230, 590}, {220, 60}, W::Rounded(220, 60, 30, Color::FromBytes(0, 0, 0, 110)));
  auto* v = bg->gameObject().AddComponent<game::CoinView>();
  // This icon is also the target of the win view's coin flight, so the counter has to be built
  // before BuildWin.
  v->mCoinIcon = &W::Picture("mCoinIcon", &bg->gameObject(), {-80, 0}, 56, Icon::Coin)->transform();
  v->mCoinText = W::Label("mCoinText", &bg->gameObject(), {24, 0}, {160, 50}, "0", 36, Color::White());
  return v;
}

game::ComboView* BuildCombo(GameObject* parent) {
  GameObject* go = Group("ComboView", parent, {0, 160}, {420, 120});
  auto* v = go->AddComponent<game::ComboView>();
  v->mEffect = &Pic("mEffect", go, {0, 0}, {300, 300}, W::IconSprite(Icon::Star), Color(1, 0.9f, 0.4f, 0.6f))->gameObject();
  v->mTipImage = Pic("mTipImage", go, {0, 0}, {420, 120}, nullptr);
  v->mTipsList = {A::Banner(engine::Tr("stack.good"), W::kGreen), A::Banner(engine::Tr("stack.great"), W::kOrange),
                  A::Banner(engine::Tr("stack.perfect"), W::kRed)};
  go->SetActive(false);
  return v;
}

game::GuildView* BuildGuide(GameObject* parent) {
  engine::Image* card = Pic("GuildView", parent, {-225, 40}, {260, 460}, W::Rounded(260, 460, 30, Color::FromBytes(0, 0, 0, 120)));
  GameObject* go = &card->gameObject();
  auto* v = go->AddComponent<game::GuildView>();
  v->mTitleImage = Pic("mTitleImage", go, {0, 176}, {250, 60}, nullptr);
  for (const char* t : {engine::Tr("stack.tip_merge").c_str(), engine::Tr("stack.tip_three").c_str(),
                        engine::Tr("stack.tip_glow").c_str(), engine::Tr("stack.tip_4096").c_str()}) {
    v->mTitleSprites.push_back(A::Banner(t, W::kOrange));
  }
  auto make = [&](const std::string& name, int animation, std::vector<int> values) {
    GameObject* a = Group(name, go, {0, -20}, {280, 420});
    auto* anim = a->AddComponent<game::GuildOneAnimator>();
    anim->animation = animation;
    for (int v2 = 2; v2 <= 4096; v2 *= 2) anim->m_NumSprite.push_back(A::CubePicture(v2));
    engine::Transform** slots[] = {&anim->oneTra, &anim->twoTra, &anim->threeTra, &anim->fourTra};
    // The tap guides show one cube under the hand; the others stack from the bottom.
    const float ys[] = {-202, -86, -10, 60};
    for (size_t i = 0; i < values.size(); ++i) {
      const float y = animation == 4 ? -60.0f : ys[i];
      *slots[i] = &Pic("cube" + std::to_string(i), a, {0, y}, {86, 86}, A::CubePicture(values[i]))->transform();
    }
    anim->thumbTra = &Pic("thumb", a, {60, -230}, {70, 70}, A::Hand())->transform();
    a->SetActive(false);
    return anim;
  };
  v->mAnimationone = make("mAnimationone", 1, {2, 8, 4, 2});
  v->mAnimationtwo = make("mAnimationtwo", 2, {16, 8, 16});
  v->mAnimationthree = make("mAnimationthree", 3, {4, 8, 4, 4});
  v->mAnimationfour = make("mAnimationfour", 4, {2048, 4096});
  v->mAnimationfive = make("mAnimationfive", 4, {4096, 4096});
  // On the card's corner, above the title.
  engine::Button* close = W::CloseCross("guildClose", go, {135, 240});
  OnClick(close, [v] { v->HideView(); });
  go->SetActive(false);
  return v;
}

game::WinView* BuildWin(GameObject* parent, game::CoinView* coins) {
  GameObject* box = nullptr;
  GameObject* go = PopUp("WinView", parent, {620, 820}, &box);
  auto* v = go->AddComponent<game::WinView>();
  v->mWinEffect = &Pic("mWinEffect", box, {0, 360}, {260, 260}, W::IconSprite(Icon::Star), Color(1, 0.85f, 0.3f, 1))->gameObject();
  W::Label("Title", box, {0, 300}, {560, 90}, engine::Tr("level_passed"), 66, W::kRed);
  for (int i = 0; i < 5; ++i) {
    const float x = -220 + 110.0f * static_cast<float>(i);
    engine::Image* dot = Pic("item" + std::to_string(i), box, {x, 190}, {70, 70}, A::Disc(Color::FromBytes(220, 200, 170), 96));
    engine::Image* got = W::Picture("m_GetBg", &dot->gameObject(), {0, 0}, 64, Icon::Star);
    got->gameObject().SetActive(false);
    v->m_ItemList.push_back(&dot->gameObject());
    v->mLevelList.push_back(W::Label("level" + std::to_string(i), box, {x, 132}, {110, 36}, "", 24));
  }
  v->mALLLock = &W::Label("mALLLock", box, {0, 72}, {500, 40}, engine::Tr("stack.next_scene"), 28)->gameObject();
  GameObject* tip = Group("mSceneTip", box, {0, -10}, {110, 140});
  v->mSceneTip = &tip->transform();
  v->mSceneBgImage = Pic("mSceneBgImage", tip, {0, 0}, {96, 128}, nullptr);
  v->mSceneImage = Pic("mSceneImage", tip, {0, 0}, {96, 128}, nullptr);
  v->mSceneTop = &W::Picture("mSceneTop", tip, {0, 0}, 60, Icon::Padlock)->gameObject();
  v->mSceneLevel = W::Label("mSceneLevel", tip, {0, -84}, {160, 34}, "", 26);
  W::Picture("coin", box, {-80, -150}, 70, Icon::Coin);
  v->m_RewardText = W::Label("m_RewardText", box, {40, -150}, {220, 80}, "+50", 60, W::kOrange);
  engine::Button* ad = W::MainButton("mAdBtn", box, {0, -250}, {380, 96}, engine::Tr("claim_x3b"), W::kGreen);
  OnClick(ad, [v] { v->AdBtn(); });
  v->mAdBtn = &ad->gameObject();
  engine::Button* next = W::MainButton("mNextBtn", box, {0, -350}, {300, 80}, engine::Tr("claim"), W::kOrange);
  OnClick(next, [v] { v->NextBtn(); });
  v->mNextBtn = &next->gameObject();
  GameObject* flight = Group("coins", box, {-80, -150}, {10, 10});
  v->mCoinEffect = Coins(flight, 10);
  v->mCoinTarget = coins->mCoinIcon;
  go->SetActive(false);
  return v;
}

game::FailView* BuildFail(GameObject* parent) {
  GameObject* box = nullptr;
  GameObject* go = PopUp("FailView", parent, {600, 700}, &box);
  auto* v = go->AddComponent<game::FailView>();
  W::Label("Title", box, {0, 260}, {540, 90}, engine::Tr("game_over"), 66, W::kRed);
  W::Label("Sub", box, {0, 190}, {540, 50}, engine::Tr("stack.over_line"), 30);
  GameObject* revive = Group("mReviveGo", box, {0, 10}, {300, 300});
  Pic("ringBg", revive, {0, 40}, {220, 220}, A::Disc(Color::FromBytes(230, 215, 190), 128));
  engine::Image* ring = UI::CreateImage("mTime", revive, {0, 40}, {220, 220}, Color::White(), A::Disc(W::kOrange, 128));
  ring->raycastTarget = false;
  ring->type = engine::Image::Type::Filled;
  ring->fillMethod = engine::Image::FillMethod::Radial360;
  v->mTime = ring;
  Pic("ringHole", revive, {0, 40}, {180, 180}, A::Disc(W::kCream, 128));
  engine::Button* rb = W::MainButton("reviveBtn", revive, {0, -130}, {340, 96}, engine::Tr("revive"), W::kGreen, true);
  OnClick(rb, [v] { v->ReviveBtn(); });
  W::Label("count", revive, {0, 40}, {160, 80}, engine::Tr("revive_q"), 40, W::kBrown);
  v->mReviveGo = revive;
  engine::Button* no =
      W::MainButton("mNoBtn", box, {0, -250}, {260, 72}, engine::Tr("no"), Color::FromBytes(170, 160, 150));
  OnClick(no, [v] { v->NoBtn(); });
  v->mNoBtn = &no->gameObject();
  engine::Button* cont = W::MainButton("mContinueBtn", box, {0, -100}, {380, 100}, engine::Tr("restart"), W::kOrange);
  OnClick(cont, [v] { v->ContinueBtn(); });
  v->mContinueBtn = &cont->gameObject();
  go->SetActive(false);
  return v;
}

game::GiftView* BuildGift(GameObject* parent) {
  GameObject* box = nullptr;
  GameObject* go = PopUp("GiftView", parent, {600, 680}, &box);
  auto* v = go->AddComponent<game::GiftView>();
  W::Label("Title", box, {0, 250}, {540, 90}, engine::Tr("stack.gift_chest"), 62, W::kRed);
  engine::Image* gift = W::Picture("giftIcon", box, {0, 60}, 220, Icon::Gift);
  auto* anim = go->AddComponent<game::ViewAnimator>();
  engine::Transform* gt = &gift->transform();
  anim->states = {{"Appear", [gt, gift] {
                     gift->sprite = W::IconSprite(Icon::Gift);
                     engine::Tweens::Kill(&gt->gameObject());
                     gt->SetLocalScale(Vec3(0.2f));
                     engine::Tweens::Scale(*gt, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack);
                   }},
                  {"Open", [gt, gift] {
                     engine::Tweens::Kill(&gt->gameObject());
                     gift->sprite = W::IconSprite(Icon::Coin);
                     gt->SetLocalScale(Vec3(0.6f));
                     engine::Tweens::Scale(*gt, 1.0f, 0.4f)->SetEase(engine::Ease::OutBack);
                   }}};
  v->animator = anim;
  v->mCoinText = W::Label("mCoinText", box, {0, -80}, {400, 80}, "", 60, W::kOrange);
  engine::Button* ad = W::MainButton("mAdBtn", box, {0, -170}, {360, 96}, engine::Tr("open_chest"), W::kGreen, true);
  OnClick(ad, [v] { v->AdBtn(); });
  v->mAdBtn = &ad->gameObject();
  engine::Button* hide =
      W::MainButton("mHideBtn", box, {0, -270}, {240, 70}, engine::Tr("give_up"), Color::FromBytes(170, 160, 150));
  OnClick(hide, [v] { v->HideView(); });
  v->mHideBtn = &hide->gameObject();
  engine::Button* close = W::MainButton("mCloseBtn", box, {0, -190}, {300, 90}, engine::Tr("take"), W::kOrange);
  OnClick(close, [v] { v->HideView(); });
  v->mCloseBtn = &close->gameObject();
  go->SetActive(false);
  return v;
}

game::TaskView* BuildTask(GameObject* parent) {
  GameObject* box = nullptr;
  GameObject* go = PopUp("TaskView", parent, {600, 640}, &box);
  auto* v = go->AddComponent<game::TaskView>();
  W::Label("Title", box, {0, 230}, {540, 90}, engine::Tr("task.done"), 62, W::kRed);
  v->mCoinTra = &W::Picture("coin", box, {0, 70}, 160, Icon::Coin)->transform();
  v->mCoinText = W::Label("mCoinText", box, {0, -60}, {400, 80}, "", 60, W::kOrange);
  engine::Button* ad = W::MainButton("adBtn", box, {0, -160}, {360, 96}, engine::Tr("claim_x3b"), W::kGreen, true);
  OnClick(ad, [v] { v->AdBtn(); });
  engine::Button* get = W::MainButton("mReceiveBtn", box, {0, -260}, {260, 76}, engine::Tr("claim"), W::kOrange);
  OnClick(get, [v] { v->ReceiveBtn(); });
  v->mReceiveBtn = &get->gameObject();
  go->SetActive(false);
  return v;
}

// One builder for both shop lists. Scene cards use a portrait picture moved up by 12 to leave room
// for the text line; cube cards use a square one and leave mTipText unset.
GameObject* ShopItem(engine::Transform* parent, bool scene) {
  GameObject* go = UI::CreateRect(scene ? "SceneItem" : "CubeItem", &parent->gameObject(), {0, 0}, {190, 190});
  auto* item = go->AddComponent<game::ShopItemView>();
  // The selection frame is a gold card behind the item's own card.
  item->mChoose = &Pic("mChoose", go, {0, 0}, {194, 194}, W::Rounded(194, 194, 28, W::kGold))->gameObject();
  // At 194 against the card's 176, the frame shows as a gold rim 9 wide once it is switched on.
  item->mChoose->SetActive(false);
  UI::CreateImage("card", go, {0, 0}, {176, 176}, Color::White(),
                  W::Rounded(176, 176, 24, Color::White(), Color::FromBytes(230, 200, 160), 4));
  item->mIconImage = Pic("mIconImage", go, {0, scene ? 12.0f : 0.0f}, {scene ? 110.0f : 140.0f, scene ? 140.0f : 140.0f}, nullptr);
  engine::Image* lock = Pic("mUnLock", go, {0, scene ? 12.0f : 0.0f}, {scene ? 110.0f : 170.0f, scene ? 140.0f : 170.0f},
                            W::Rounded(170, 170, 22, Color::FromBytes(0, 0, 0, 150)));
  // Pic keeps proportions by default, but this square shade has to stretch to 110 × 140 to cover a
  // scene picture fully.
  lock->preserveAspect = false;
  W::Picture("padlock", &lock->gameObject(), {0, 0}, 60, Icon::Padlock);
  item->mUnLock = &lock->gameObject();
  if (scene) item->mTipText = W::Label("mTipText", go, {0, -74}, {180, 30}, "", 22);
  // Added without a listener, because the builder does not know which item the card will stand
  // for.
  UI::AddButton(go);
  return go;
}

game::ShopView* BuildShop(GameObject* parent) {
  GameObject* go = UI::CreateStretched("ShopView", parent);
  UI::AddImage(go, Color::FromBytes(255, 244, 222));
  auto* v = go->AddComponent<game::ShopView>();
  W::Label("Title", go, {0, 570}, {500, 80}, engine::Tr("stack.skin_shop"), 56, W::kRed);
  OnClick(W::CloseCross("closeBtn", go, {300, 570}), [v] { v->HideView(); });
  GameObject* viewport = Group("viewport", go, {0, 20}, {680, 800});
  viewport->AddComponent<engine::RectMask2D>();
  UI::AddImage(viewport, Color(1, 1, 1, 0.01f));  // catches the drags that scroll the list
  v->mCubeLayout = &Group("mCubeLayout", viewport, {0, -440}, {660, 10})->transform();
  v->mSceneLayout = &Group("mSceneLayout", viewport, {0, -690}, {660, 10})->transform();
  v->mSceneLayout->gameObject().SetActive(false);
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
  scroll->viewport = engine::Ref<engine::RectTransform>(UI::Rect(viewport));
  auto scrollTo = [scroll](engine::Transform* layout) {
    scroll->content = engine::Ref<engine::RectTransform>(UI::Rect(&layout->gameObject()));
  };
  scrollTo(v->mCubeLayout);
  OnClick(W::MainButton("cubeTab", go, {-120, 470}, {220, 76}, engine::Tr("stack.blocks"), W::kOrange), [v, scrollTo] {
    v->CubeToggle();
    scrollTo(v->mCubeLayout);
  });
  OnClick(
      W::MainButton("sceneTab", go, {120, 470}, {220, 76}, engine::Tr("shop.scenes"), Color::FromBytes(90, 170, 230)),
      [v, scrollTo] {
        v->ScenseToggle();
        scrollTo(v->mSceneLayout);
      });
  v->m_ItemCubeGo = [](engine::Transform* p) { return ShopItem(p, false); };
  v->m_ItemSceneGo = [](engine::Transform* p) { return ShopItem(p, true); };
  for (int i = 0; i < StackingArt::kSkins; ++i) v->m_CubeSprites.push_back(A::SkinIcon(i));
  for (int i = 0; i < StackingArt::kScenes; ++i) {
    v->m_SceneSprites.push_back(A::SceneIcon(i));
    v->m_SceneLockSprites.push_back(A::SceneLockIcon(i));
  }
  engine::Button* random = W::MainButton("mRandomBtn", go, {-150, -500}, {280, 110}, "", W::kOrange);
  W::Label("caption", &random->gameObject(), {0, 22}, {260, 40}, engine::Tr("shop.random_unlock"), 32, Color::White());
  W::Picture("coin", &random->gameObject(), {-50, -22}, 36, Icon::Coin);
  v->mRandomCoinText = W::Label("mRandomCoinText", &random->gameObject(), {20, -22}, {140, 40}, "", 30, Color::White());
  OnClick(random, [v] { v->RandomBtn(); });
  v->mRandomBtn = &random->gameObject();
  v->mRandomCoinBtn = &random->gameObject();
  engine::Button* ad = W::MainButton("mAdCoinBtn", go, {150, -500}, {280, 110}, "", W::kGreen, true);
  W::Label("caption", &ad->gameObject(), {20, 22}, {220, 40}, engine::Tr("free_gold"), 32, Color::White());
  v->mAdCoinText = W::Label("mAdCoinText", &ad->gameObject(), {20, -22}, {200, 40}, "", 30, Color::White());
  OnClick(ad, [v] { v->AdBtn(); });
  v->mAdCoinBtn = &ad->gameObject();
  go->SetActive(false);
  return v;
}

game::DialView* BuildDial(GameObject* parent) {
  GameObject* go = UI::CreateStretched("DialView", parent);
  W::Dim(go, 0.7f);
  auto* v = go->AddComponent<game::DialView>();
  v->Bg0 = &Pic("Bg0", go, {0, 80}, {640, 640}, A::Disc(Color::FromBytes(255, 200, 90), 256))->gameObject();
  W::Label("Title", v->Bg0, {0, 360}, {500, 80}, engine::Tr("wheel.title"), 56, W::kGold);
  GameObject* dial = Group("mDial", go, {0, 80}, {600, 600});
  v->mDial = &dial->transform();
  engine::Image* wheel = Pic("mCenterBG", dial, {0, 0}, {580, 580}, A::Wheel());
  v->mCenterBG = &wheel->transform();
  // Sector k is centred counter-clockwise from the top: 1 at 0°, 2 at 60°, 3 at 120°, 4 at 180°, 6 at 240°, 5 at 300°.
  struct Slot {
    int sector;
    float degrees;
    int prize;  // coin prize, −1 for a cube
  };
  for (const Slot& s : {Slot{1, 0, -1}, Slot{2, 60, 0}, Slot{3, 120, 1}, Slot{4, 180, -1}, Slot{6, 240, 3}, Slot{5, 300, 2}}) {
    const float rad = s.degrees * 3.14159265f / 180;
    GameObject* label = Group("sector" + std::to_string(s.sector), &wheel->gameObject(),
                              {-std::sin(rad) * 190, std::cos(rad) * 190}, {140, 140});
    label->transform().SetLocalEulerAngles({0, 0, s.degrees});
    if (s.prize < 0) {
      Pic("cube", label, {0, 0}, {96, 96}, A::CubePicture(s.sector == 1 ? 4096 : 2048));
    } else {
      W::Picture("coin", label, {0, 24}, 60, Icon::Coin);
      v->mRewardsText.resize(4, nullptr);
      v->mRewardsText[static_cast<size_t>(s.prize)] = W::Label("text", label, {0, -30}, {140, 44}, "", 34, Color::White());
    }
  }
  v->Bg1 = &W::Picture("Bg1", go, {0, 385}, 70, Icon::Star)->gameObject();
  engine::Image* begin = UI::CreateImage("mBegin", go, {0, 80}, {170, 170}, Color::White(), A::Disc(W::kRed, 128));
  W::Label("caption", &begin->gameObject(), {0, 14}, {150, 50}, engine::Tr("dial"), 42, Color::White());
  W::Picture("video", &begin->gameObject(), {0, -40}, 40, Icon::VideoBadge);
  OnClick(UI::AddButton(&begin->gameObject()), [v] { v->OnDialTurn(); });
  v->mBegin = &begin->gameObject();
  engine::Button* no = W::CloseCross("mNo", go, {290, 470});
  OnClick(no, [v] { v->HideView(); });
  v->mNo = &no->gameObject();

  v->Bg2 = &W::Box("Bg2", go, {0, 80}, {560, 560})->gameObject();
  v->Bg2->GetComponent<engine::Image>()->raycastTarget = false;
  v->Bg2->SetActive(false);
  GameObject* get = Group("mGet", go, {0, 120}, {400, 400});
  W::Label("Title", get, {0, 200}, {400, 80}, engine::Tr("you_got"), 54, W::kRed);
  v->mCoinGo = &W::Picture("mCoinGo", get, {0, 40}, 180, Icon::Coin)->gameObject();
  v->mCoin = &v->mCoinGo->transform();
  v->m4096Go = &Pic("m4096Go", get, {0, 40}, {180, 180}, A::CubePicture(4096))->gameObject();
  v->m2048Go = &Pic("m2048Go", get, {0, 40}, {180, 180}, A::CubePicture(2048))->gameObject();
  v->mCoinText = W::Label("mCoinText", get, {0, -100}, {400, 80}, "", 56, W::kOrange);
  get->SetActive(false);
  v->mGet = get;
  engine::Button* take = W::MainButton("mGetButton", go, {0, -150}, {300, 90}, engine::Tr("claim"), W::kOrange);
  OnClick(take, [v] { v->GetCoin(); });
  v->mGetButton = &take->gameObject();
  v->mGetButton->SetActive(false);
  go->SetActive(false);
  return v;
}

game::TreasureChest* BuildChestRoom(GameObject* parent) {
  GameObject* holder = UI::CreateStretched("ChestRoom", parent);
  auto* room = holder->AddComponent<game::TreasureChest>();
  GameObject* go = UI::CreateStretched("TreasureChest", holder);
  UI::AddImage(go, Color::FromBytes(70, 40, 110));
  room->treasureChest = go;
  W::Label("Title", go, {0, 540}, {500, 80}, engine::Tr("stack.chest_room"), 60, W::kGold);
  W::Label("Sub", go, {0, 470}, {600, 40}, engine::Tr("stack.chest_room_text"), 28, Color::White());
  for (int i = 1; i <= 9; ++i) {
    const float x = -210 + 210.0f * static_cast<float>((i - 1) % 3), y = 300 - 220.0f * static_cast<float>((i - 1) / 3);
    GameObject* chest = Group("Chest" + std::to_string(i), go, {x, y}, {190, 200});
    W::Picture("Box", chest, {0, 20}, 140, Icon::Chest);
    engine::Image* special = W::Picture("Special", chest, {0, -70}, 44, Icon::Star);
    W::Label("label", &special->gameObject(), {40, 0}, {80, 36}, engine::Tr("empty"), 28, Color::White());
    special->gameObject().SetActive(false);
    W::Picture("Coin", chest, {-52, -70}, 40, Icon::Coin)->gameObject().SetActive(false);
    W::Label("CoinText", chest, {20, -70}, {120, 40}, "", 30, W::kGold)->gameObject().SetActive(false);
    W::Picture("CoinBox", chest, {0, 20}, 120, Icon::Coin)->gameObject().SetActive(false);
    Pic("effect_baoxiangjinbi", chest, {0, 20}, {180, 180}, W::IconSprite(Icon::Star), Color(1, 0.9f, 0.3f, 0.55f))
        ->gameObject().SetActive(false);
  }
  for (int k = 1; k <= 3; ++k) {
    const Vec2 at{-80 + 80.0f * static_cast<float>(k - 1), -390};
    W::Picture("Key_" + std::to_string(k), go, at, 64, Icon::Key);
    Pic("NoKey_" + std::to_string(k), go, at, {64, 64}, W::IconSprite(Icon::Key), Color(0.2f, 0.2f, 0.2f, 0.7f))
        ->gameObject().SetActive(false);
  }
  OnClick(W::MainButton("Open", go, {0, -500}, {340, 100}, engine::Tr("treasure.open_chest"), W::kOrange),
          [room] { room->OnChestOpen(); });
  GameObject* getKey = Group("GetKey", go, {0, -500}, {400, 120});
  W::Label("none", getKey, {0, 70}, {400, 40}, engine::Tr("out_of_keys"), 30, Color::White());
  OnClick(W::MainButton("GetKeyButton", getKey, {0, 0}, {360, 100}, engine::Tr("stack.get_keys"), W::kGreen),
          [room] { room->OnAds(); });
  getKey->SetActive(false);
  OnClick(W::CloseCross("NoButton", go, {300, 560}), [room] { room->OnReverseClose("TreasureChest"); });
  go->SetActive(false);
  return room;
}

game::CoinEffect* BuildCoinEffect(GameObject* parent) {
  GameObject* go = Group("CoinEffect", parent, {0, 0}, {10, 10});
  auto* fx = go->AddComponent<game::CoinEffect>();
  // The effect's own object is the parent of the coins, so moving it moves the point where they
  // start.
  fx->mParentTra = &go->transform();
  fx->mCoinEffect = Coins(go, 10);
  go->SetActive(false);
  return fx;
}

}  // namespace

// Has to run before BuildStacking, which loads the skin and effect prefabs and the plinth's mesh
// by path.
void RegisterStackingPrefabs() { StackingArt::RegisterPrefabs(); }

GameObject* BuildStacking(GameObject* mainPanel, game::UIManager* ui) {
  // Opens a batch that the EndBatch below must close, so an early return added in between would
  // leave it open.
  engine::World::Get().BeginBatch();
  GameObject* root = GameObject::Create("dieCubeDemo");
  auto* game = root->AddComponent<game::MergeMainGame>();
  const int layer = game::MergeMainGame::StackLayer();
  game->mainPanel = mainPanel;
  game->m_ItemColor = StackingArt::BodyMaterials();
  game->m_ItemColorful = StackingArt::RainbowMaterial();
  game->m_ItemNum = StackingArt::NumberMaterials();
  // Skins and backgrounds are added in id order, so a chosen id is used directly as the index.
  for (int i = 0; i < StackingArt::kSkins; ++i) game->m_ItemSkin.push_back(StackingArt::Skin(i));
  for (int i = 0; i < StackingArt::kScenes; ++i) game->m_BgSkin.push_back(StackingArt::Background(i));
  game->m_OneAllEffect = StackingArt::Glow();
  game->m_MergeEffect = StackingArt::Burst();
  game->m_ItemParent = &GameObject::Create("ItemParent", &root->transform())->transform();

  GameObject* bg = GameObject::Create("Bg", &root->transform());
  // Eight units behind the column and, with the order −100, behind the other sprites. No sprite is
  // set here; the renderer goes to the main view, which fits the chosen scene.
  bg->transform().SetPosition({0, 3, 8});
  auto* bgRenderer = bg->AddComponent<engine::SpriteRenderer>();
  bgRenderer->sortingOrder = -100;
  GameObject* plinth = GameObject::Create("Plinth", &root->transform());
  plinth->transform().SetPosition({0, -0.62f, 0});
  plinth->AddComponent<engine::MeshFilter>()->mesh = engine::Resources::Load<engine::Mesh>("Mesh/StackPlinth");
  plinth->AddComponent<engine::MeshRenderer>()->material().color = Color::FromBytes(250, 240, 225);
  // Background and plinth go on the mode's own layer; the cubes do not exist yet at this point.
  for (GameObject* g : {bg, plinth}) game::MergeMainGame::SetLayer(g, layer);

  GameObject* canvas = UI::CreateCanvas("StackCanvas");
  // Under the root, the canvas is shown and hidden together with the mode.
  canvas->transform().SetParent(&root->transform(), false);
  canvas->GetComponent<engine::Canvas>()->sortingOrder = 10;
  GameObject* mainGo = UI::CreateStretched("MainView", canvas);
  auto* main = mainGo->AddComponent<game::MainView>();
  main->mBg = bgRenderer;
  GameObject* views = UI::CreateStretched("Views", mainGo);
  // The play view comes first and so lies lowest; the pop-ups follow, and the flying coins come
  // last to pass over all of them. Moving a call changes what covers what.
  main->mGameView = BuildGameView(views, main);
  main->mCoinView = BuildCoinView(views);
  main->mBoxTaskTipView = BuildBoxTip(views, main->mGameView);
  main->mGuildView = BuildGuide(views);
  main->mComboView = BuildCombo(views);
  main->mWinView = BuildWin(views, main->mCoinView);
  main->mFailView = BuildFail(views);
  main->mGiftView = BuildGift(views);
  main->mTaskView = BuildTask(views);
  main->mShopView = BuildShop(views);
  main->mDialView = BuildDial(views);
  main->mTreasureChest = BuildChestRoom(views);
  main->mCoinEffect = BuildCoinEffect(views);
  game->mMainView = main;
  // Switched off before the batch ends, so the mode is already hidden when the building is done.
  root->SetActive(false);
  engine::World::Get().EndBatch();
  // The UI manager may be null; the caller then has only the returned root to open the mode with.
  if (ui) ui->dieCubeDemo = root;
  return root;
}

}  // namespace content

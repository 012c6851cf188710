#include "game/panels/ShopPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/play/PreviewPiece.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/panels/SetShown.h"
#include "game/panels/ShopItem.h"
#include "game/panels/ShopScrollRect.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/sdk/QzAds.h"
#include "game/panels/ShopPicks.h"
#include "game/shell/ADPanel.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

void SetInteractable(engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

void ShopPanel::Start() {
  if (buy) buy->onClick.AddListener([this] { Buy(); });
  if (addGold) addGold->onClick.AddListener([this] { AddGold(); });
  if (leftBtn) leftBtn->onClick.AddListener([this] { LeftClick(); });
  if (rightBtn) rightBtn->onClick.AddListener([this] { RightClick(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
  // Turning a page has to refresh the title, the price and the buttons.
  if (scrollRect) scrollRect->AddAction([this] { UpdatePageButtons(); });
  FillPages();
}

// One tile per table row in table order; tiles beyond the table's rows are hidden.
void ShopPanel::FillPages() {
  if (filled) return;
  filled = true;
  const StaticData& tables = StaticData::Instance();
  const std::vector<BallInfo> balls = tables.GetBallInfoList();
  const std::vector<SkinInfo> skins = tables.GetSkinInfoList();
  const std::vector<ShopItem*> ballTiles = ShopPicks::TilesUnder<ShopItem>(parent);
  const std::vector<ShopItem*> skinTiles = ShopPicks::TilesUnder<ShopItem>(parent2);
  for (size_t n = 0; n < ballTiles.size(); ++n) {
    ShopItem* tile = ballTiles[n];
    if (n >= balls.size()) {
      SetShown(tile, false);
      continue;
    }
    tile->SetData(balls[n]);
    tile->Lock();
    tile->onSelect = [this](ShopItem& it) {
      if (const BallInfo* b = std::get_if<BallInfo>(&it.info)) SelectBallItem(&it, *b);
    };
    ballDic[balls[n].ID] = tile;
  }
  for (size_t n = 0; n < skinTiles.size(); ++n) {
    ShopItem* tile = skinTiles[n];
    if (n >= skins.size()) {
      SetShown(tile, false);
      continue;
    }
    tile->SetData(skins[n]);
    tile->Lock();
    tile->onSelect = [this](ShopItem& it) {
      if (const SkinInfo* s = std::get_if<SkinInfo>(&it.info)) SelectSkinItem(&it, *s);
    };
    skinDic[skins[n].ID] = tile;
  }
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  const auto ball = ballDic.find(p.SelectBallID);
  selectBallItem = ball == ballDic.end() ? nullptr : ball->second;
  const auto skin = skinDic.find(p.SelectSkinID);
  selectSkinItem = skin == skinDic.end() ? nullptr : skin->second;
}

void ShopPanel::Show() {
  BasePanel::Show();
  // Show can come before Start, and UpdateUI needs the id maps.
  FillPages();
  // Gold won while the shop is open (the video) shows at once.
  if (!updateHandler) updateHandler = EventHandler([this](const std::any&) { UpdateUI(); });
  // One handler object is kept across openings, so Close cancels the same one that was registered
  // here.
  EventSystem::Register(EventDefine::UpdateUI, updateHandler);
  UpdateUI();
  ShowPreview();
  PauseField();
}

void ShopPanel::Close() {
  SetShown(shopScene, false);
  BasePanel::Close();
  if (updateHandler) EventSystem::Cancel(EventDefine::UpdateUI, updateHandler);
  ResumeField();
}

void ShopPanel::UpdateUI() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  // Ids without a tile are skipped. Tiles are only ever unlocked here, not locked again.
  for (int id : p.BallIDList) {
    if (auto it = ballDic.find(id); it != ballDic.end()) it->second->UnLock();
  }
  for (int id : p.SkinIDList) {
    if (auto it = skinDic.find(id); it != skinDic.end()) it->second->UnLock();
  }
  if (selectBallItem) selectBallItem->Select();
  if (selectSkinItem) selectSkinItem->Select();
  if (goldText) goldText->text = std::to_string(p.Gold);
  // The price grows with the number owned: at a base of 500, three balls make the next one cost
  // 1500. Both prices must be set before UpdatePageButtons, which shows them and checks the gold
  // against them.
  useGoldNum_Ball = useGoldNum * static_cast<int>(p.BallIDList.size());
  useGoldNum_Skin = useGoldNum * static_cast<int>(p.SkinIDList.size());
  if (addGoldText) addGoldText->text = "+" + std::to_string(addGoldNum);
  UpdatePageButtons();
}

void ShopPanel::UpdatePageButtons() {
  const float target = scrollRect ? scrollRect->targetHorizontalPosition : 0.0f;
  int needed = useGoldNum;
  if (target != 0) {
    SetInteractable(leftBtn, true);
  } else {
    SetInteractable(leftBtn, false);
    if (title) title->text = engine::Tr("shop.balls");
    isBallShop = true;
    needed = useGoldNum_Ball;
    if (useGoldText) useGoldText->text = std::to_string(needed);
  }
  if (target != 1) {
    SetInteractable(rightBtn, true);
  } else {
    SetInteractable(rightBtn, false);
    if (title) title->text = engine::Tr("shop.skins");
    isBallShop = false;
    needed = useGoldNum_Skin;
    if (useGoldText) useGoldText->text = std::to_string(needed);
  }
  const bool left = isBallShop ? !GetCanBuyBall().empty() : !GetCanBuySkin().empty();
  SetInteractable(buy, GameData::Instance().GetIsHaveGold(needed) && left);
}

// The draw comes first: gold goes only for an item actually received.
void ShopPanel::Buy() {
  GameData& data = GameData::Instance();
  const StaticData& tables = StaticData::Instance();
  if (isBallShop) {
    const int id = RandomBallID();
    // The id is tested first so that UseGold is not reached when nothing is left; a failed payment
    // ends the purchase before anything is added.
    if (id < 0 || !data.UseGold(useGoldNum_Ball)) return;
    data.AddBall(id);
    if (auto it = ballDic.find(id); it != ballDic.end()) {
      // The new tile is still locked at this point. Select does not look at the lock, and UpdateUI
      // below takes the padlock off.
      it->second->Select();
    } else if (const BallInfo* info = tables.GetBallInfo(id)) {
      // The item has no tile, so its look is put on without any frame.
      SelectBallItem(nullptr, *info);
    }
  } else {
    const int id = RandomSkinID();
    if (id < 0 || !data.UseGold(useGoldNum_Skin)) return;
    data.AddSkin(id);
    if (auto it = skinDic.find(id); it != skinDic.end()) {
      it->second->Select();
    } else if (const SkinInfo* info = tables.GetSkinInfo(id)) {
      SelectSkinItem(nullptr, *info);
    }
  }
  // One more item is owned now, so the page's price rises, for example from 1500 to 2000.
  UpdateUI();
}

void ShopPanel::AddGold() {
  if (!GameData::Instance().IsAD()) {
    ADPanel::ShowAdUnavailable();
    return;
  }
  const int gold = addGoldNum;
  AdControl::Instance().ShowRwAd("gold_video", [gold] { GameData::Instance().AddGold(gold); }, nullptr,
                                 ADPanel::ShowAdUnavailable);
}

void ShopPanel::LeftClick() {
  if (scrollRect) scrollRect->OpenToggle(0);
}

void ShopPanel::RightClick() {
  if (scrollRect) scrollRect->OpenToggle(1);
}

void ShopPanel::SelectBallItem(ShopItem* item, const BallInfo& info) {
  // Stops a tap on the current tile from storing and dressing again. A null item never stops here,
  // so a look without a tile is always applied.
  if (item && item == selectBallItem) return;
  // The old frame must go before the pointer moves on, or two tiles would stay framed.
  if (selectBallItem) selectBallItem->UnSelect();
  selectBallItem = item;
  GameData::Instance().SelectBall(info.ID);
  PutBallMesh(info.PrefabName);
  if (item) SetShown(item->pitchOn, true);
}

void ShopPanel::SelectSkinItem(ShopItem* item, const SkinInfo& info) {
  if (item && item == selectSkinItem) return;
  if (selectSkinItem) selectSkinItem->UnSelect();
  selectSkinItem = item;
  GameData::Instance().SelectSkin(info.ID);
  if (PlayMode* field = PlayModes::Find(GameType::Ball)) field->WearLook(PlayMode::Look::FieldSkin, info.TexturesName);
  PutSkin(info.TexturesName);
  if (item) SetShown(item->pitchOn, true);
}

std::vector<int> ShopPanel::GetCanBuyBall() const {
  return ShopPicks::NotOwned(StaticData::Instance().GetBallInfoList(), GameData::Instance().PlayerInfo().BallIDList);
}

std::vector<int> ShopPanel::GetCanBuySkin() const {
  return ShopPicks::NotOwned(StaticData::Instance().GetSkinInfoList(), GameData::Instance().PlayerInfo().SkinIDList);
}

int ShopPanel::RandomBallID() const { return ShopPicks::Draw(GetCanBuyBall()); }
int ShopPanel::RandomSkinID() const { return ShopPicks::Draw(GetCanBuySkin()); }

void ShopPanel::UpdateADBtn() {
  const bool ready = IsAdReady("jxyy_hdjb");
  SetShown(addGold, ready);
  if (!buy) return;
  if (auto* rt = buy->gameObject().GetComponent<engine::RectTransform>()) {
    // Only x moves: −158 makes room for the video button, and 0 is used when the buy button stands
    // alone.
    rt->SetAnchoredPosition({ready ? -158.0f : 0.0f, rt->anchoredPosition().y});
  }
}

bool ShopPanel::IsAdReady(std::string_view placement) { return qzgame::QzAds::isAdReady(std::string(placement)); }

// ---- the 3D preview ----

void ShopPanel::ShowPreview() {
  SetShown(shopScene, true);
  if (!previewPlaced) {
    previewPlaced = true;
    if (cube1) cube1Start = cube1->PreviewPosition();
    if (cube2) cube2Start = cube2->PreviewPosition();
  }
  // Each opening drops the pair afresh from where the scene placed them.
  if (cube1) cube1->DropFrom(cube1Start, 1);
  if (cube2) cube2->DropFrom(cube2Start, 2);
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  if (const BallInfo* ball = StaticData::Instance().GetBallInfo(p.SelectBallID)) {
    for (PreviewPiece* c : {cube1, cube2}) {
      if (c) c->SetMest(ball->PrefabName);
    }
  }
  if (const SkinInfo* skin = StaticData::Instance().GetSkinInfo(p.SelectSkinID)) PutSkin(skin->TexturesName);
}

void ShopPanel::PutBallMesh(std::string_view prefabName) {
  if (PlayMode* field = PlayModes::Find(GameType::Ball)) field->WearLook(PlayMode::Look::BallMesh, prefabName);
  for (PreviewPiece* c : {cube1, cube2}) {
    if (c) c->SetMest(prefabName);
  }
}

void ShopPanel::PutSkin(std::string_view texturesName) {
  if (!plank) return;
  engine::Texture* tex = engine::Resources::Load<engine::Texture>("Textures/skin/" + std::string(texturesName));
  // A missing texture leaves the plank in its previous skin.
  if (!tex) return;
  // The plank may be built of parts (a board, a backdrop): all of them wear the skin.
  for (engine::MeshRenderer* r : plank->GetComponentsInChildren<engine::MeshRenderer>(true)) r->material().mainTexture = tex;
}

// ---- the field behind ----

// The shop covers the field: the held piece must not slide or drop under it while the arrows turn pages.
void ShopPanel::PauseField() {
  if (PlayModes::RunningType() == GameType::Classic || PlayModes::Running().IsPaused()) return;
  PlayModes::Running().PauseGame();
  pausedField = true;
}

void ShopPanel::ResumeField() {
  if (!pausedField) return;
  pausedField = false;
  if (PlayModes::Running().IsPaused()) PlayModes::Running().ContinueGame();
}

}  // namespace game

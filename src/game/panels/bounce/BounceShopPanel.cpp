#include "game/panels/bounce/BounceShopPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/panels/bounce/BounceShopTile.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/ADPanel.h"
#include "game/panels/ShopPicks.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

// Keys of the string table.
constexpr const char* kTitles[3] = {"bounce.shop_balls", "bounce.shop_patterns", "shop.scenes"};

// Binds one tile per row in table order; tiles beyond the rows are hidden.
template <class Row, class Select>
void Bind(engine::Transform* holder, const std::vector<Row>& rows, std::map<int, BounceShopTile*>& dic, Select select) {
  dic.clear();
  const std::vector<BounceShopTile*> tiles = ShopPicks::TilesUnder<BounceShopTile>(holder);
  for (size_t i = 0; i < tiles.size(); ++i) {
    BounceShopTile* tile = tiles[i];
    if (i >= rows.size()) {
      tile->gameObject().SetActive(false);
      continue;
    }
    const Row row = rows[i];
    tile->SetData(row.ID, row.IconName);
    tile->onSelect = [select, row](BounceShopTile& t) { select(&t, row); };
    dic[row.ID] = tile;
  }
}

// Null means that the look has no tile; the Select methods accept that.
BounceShopTile* Find(const std::map<int, BounceShopTile*>& dic, int id) {
  auto it = dic.find(id);
  return it == dic.end() ? nullptr : it->second;
}

void Mark(const std::map<int, BounceShopTile*>& dic, const std::vector<int>& owned) {
  for (const auto& [id, tile] : dic) tile->SetUnlock(std::find(owned.begin(), owned.end(), id) != owned.end());
}

}  // namespace

void BounceShopPanel::Start() {
  if (buy) buy->onClick.AddListener([this] { Buy(); });
  if (addGold) addGold->onClick.AddListener([this] { AddGold(); });
  if (leftBtn) leftBtn->onClick.AddListener([this] { LeftClick(); });
  if (rightBtn) rightBtn->onClick.AddListener([this] { RightClick(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
  if (scrollRect) {
    // A swipe settles on the nearest of the three pages.
    scrollRect->onEndDrag.AddListener([this] {
      const float x = scrollRect->horizontalNormalizedPosition();
      // Positions 0, 0.5 and 1 are the pages, so doubling and rounding finds the nearest: 0.6
      // becomes 1.2 and gives page 1. The clamp covers a drag past either end.
      UpdateIndex(std::clamp(static_cast<int>(std::lround(x * 2)), 0, 2));
      OpenPage();
    });
  }
  // Show may already have bound the tiles, in which case they are left alone.
  if (!dataSet) SetData();
}

void BounceShopPanel::SetData() {
  dataSet = true;
  const StaticData& data = StaticData::Instance();
  Bind(parent, data.GetBounceBallInfoList(), ballDic,
       [this](BounceShopTile* t, const BounceBallInfo& r) { SelectBallItem(t, r); });
  Bind(parent2, data.GetBounceSkillInfoList(), skinDic,
       [this](BounceShopTile* t, const BounceSkinInfo& r) { SelectSkinItem(t, r); });
  Bind(parent3, data.GetBoardInfoList(), boardDic,
       [this](BounceShopTile* t, const BoardInfo& r) { SelectBoardItem(t, r); });
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  // Looks up the tiles of the equipped looks so that UpdateUI can mark them. Nothing is equipped
  // here, as the choice is already stored.
  selectBallItem = Find(ballDic, p.SelectBounceBallID);
  selectSkinItem = Find(skinDic, p.SelectBounceSkinID);
  selectBoardItem = Find(boardDic, p.SelectBounceBoardID);
}

void BounceShopPanel::Show() {
  // Binding has to precede UpdateUI, which would otherwise find empty maps and mark no tile.
  if (!dataSet) SetData();
  BasePanel::Show();
  UpdateUI();
}

void BounceShopPanel::Close() {
  if (BounceGamePanel* hud = UIManager::Get<BounceGamePanel>()) hud->OpenGameInfoUI();
  PlayModes::For(GameType::Bounce)->ContinueGame();
  BasePanel::Close();
}

void BounceShopPanel::UpdateUI() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  Mark(ballDic, p.BounceBallIDList);
  Mark(skinDic, p.BounceSkinIDList);
  Mark(boardDic, p.BounceBoardIDList);
  // All marks are cleared before the selected three are set, so no earlier choice stays
  // highlighted.
  for (const auto* dic : {&ballDic, &skinDic, &boardDic}) {
    for (const auto& [id, tile] : *dic) tile->SetPitchOn(false);
  }
  for (BounceShopTile* t : {selectBallItem, selectSkinItem, selectBoardItem}) {
    if (t) t->SetPitchOn(true);
  }
  if (goldText) goldText->text = std::to_string(p.Gold);
  // Prices grow with the number owned on each page: three balls make the next one cost 1500. They
  // are computed before UpdateLeftRightBtn, which reads them through Price.
  useGoldNum_Ball = useGoldNum * static_cast<int>(p.BounceBallIDList.size());
  useGoldNum_Skin = useGoldNum * static_cast<int>(p.BounceSkinIDList.size());
  useGoldNum_Bg = useGoldNum * static_cast<int>(p.BounceBoardIDList.size());
  if (addGoldText) addGoldText->text = "+" + std::to_string(addGoldNum);
  UpdateLeftRightBtn();
}

// The clamp keeps index on a real page, whatever the arrows or a swipe ask for.
void BounceShopPanel::UpdateIndex(int page) { index = std::clamp(page, 0, 2); }

int BounceShopPanel::Price() const {
  return index == 0 ? useGoldNum_Ball : index == 1 ? useGoldNum_Skin : useGoldNum_Bg;
}

void BounceShopPanel::UpdateLeftRightBtn() {
  if (leftBtn) leftBtn->interactable = index > 0;
  if (rightBtn) rightBtn->interactable = index < 2;
  if (title) title->text = engine::Tr(kTitles[std::clamp(index, 0, 2)]);
  const int price = Price();
  if (useGoldText) useGoldText->text = std::to_string(price);
  if (buy) {
    const bool left = index == 0   ? !GetCanBuyBall().empty()
                      : index == 1 ? !GetCanBuySkin().empty()
                                   : !GetCanBuyBoard().empty();
    buy->interactable = GameData::Instance().GetIsHaveGold(price) && left;
  }
}

void BounceShopPanel::OpenPage() {
  // Half a unit per page puts pages 0, 1 and 2 at 0, 0.5 and 1. After a swipe this also snaps the
  // view exactly onto the page.
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(index) * 0.5f);
  UpdateLeftRightBtn();
}

void BounceShopPanel::LeftClick() {
  UpdateIndex(index - 1);
  OpenPage();
}

void BounceShopPanel::RightClick() {
  UpdateIndex(index + 1);
  OpenPage();
}

std::vector<int> BounceShopPanel::GetCanBuyBall() const {
  return ShopPicks::NotOwned(StaticData::Instance().GetBounceBallInfoList(), GameData::Instance().PlayerInfo().BounceBallIDList);
}
std::vector<int> BounceShopPanel::GetCanBuySkin() const {
  return ShopPicks::NotOwned(StaticData::Instance().GetBounceSkillInfoList(), GameData::Instance().PlayerInfo().BounceSkinIDList);
}
std::vector<int> BounceShopPanel::GetCanBuyBoard() const {
  return ShopPicks::NotOwned(StaticData::Instance().GetBoardInfoList(), GameData::Instance().PlayerInfo().BounceBoardIDList);
}
int BounceShopPanel::RandomBallID() const { return ShopPicks::Draw(GetCanBuyBall()); }
int BounceShopPanel::RandomSkinID() const { return ShopPicks::Draw(GetCanBuySkin()); }
int BounceShopPanel::RandomBoardID() const { return ShopPicks::Draw(GetCanBuyBoard()); }

// The draw comes first: gold is spent only for a look that is really given.
void BounceShopPanel::Buy() {
  GameData& data = GameData::Instance();
  const StaticData& tables = StaticData::Instance();
  if (index == 0) {
    const int id = RandomBallID();
    const BounceBallInfo* row = tables.GetBounceBallInfo(id);
    // UseGold stands last in the condition on purpose: it spends, so it must not run when the draw
    // gave -1 or the row is missing.
    if (id != -1 && row && data.UseGold(useGoldNum_Ball)) {
      data.AddBounceBall(id);
      // Equips the new look at once. The tile may be null here, while the row is known to exist.
      SelectBallItem(Find(ballDic, id), *row);
    }
  } else if (index == 1) {
    const int id = RandomSkinID();
    const BounceSkinInfo* row = tables.GetBounceSkinInfo(id);
    if (id != -1 && row && data.UseGold(useGoldNum_Skin)) {
      data.AddBounceSkin(id);
      SelectSkinItem(Find(skinDic, id), *row);
    }
  } else {
    const int id = RandomBoardID();
    const BoardInfo* row = tables.GetBounceBoardInfo(id);
    if (id != -1 && row && data.UseGold(useGoldNum_Bg)) {
      data.AddBounceBg(id);
      SelectBoardItem(Find(boardDic, id), *row);
    }
  }
  // Ownership may have changed, so tile locks, the gold text and the page's next price are all
  // rebuilt.
  UpdateUI();
}

// A look without a tile (a table longer than the page) is still chosen and shown.
void BounceShopPanel::SelectBallItem(BounceShopTile* item, const BounceBallInfo& info) {
  if (item && item == selectBallItem) return;
  if (selectBallItem) selectBallItem->SetPitchOn(false);
  selectBallItem = item;
  GameData::Instance().SelectBounceBall(info.ID);
  PlayModes::For(GameType::Bounce)->WearLook(PlayMode::Look::BallSkin, info.TexturesName);
  if (item) item->SetPitchOn(true);
}

void BounceShopPanel::SelectSkinItem(BounceShopTile* item, const BounceSkinInfo& info) {
  if (item && item == selectSkinItem) return;
  if (selectSkinItem) selectSkinItem->SetPitchOn(false);
  selectSkinItem = item;
  GameData::Instance().SelectBounceSkin(info.ID);
  PlayModes::For(GameType::Bounce)->WearLook(PlayMode::Look::Pattern, info.TexturesName);
  if (item) item->SetPitchOn(true);
}

void BounceShopPanel::SelectBoardItem(BounceShopTile* item, const BoardInfo& info) {
  if (item && item == selectBoardItem) return;
  if (selectBoardItem) selectBoardItem->SetPitchOn(false);
  selectBoardItem = item;
  GameData::Instance().SelectBoard(info.ID);
  PlayModes::For(GameType::Bounce)->WearLook(PlayMode::Look::Board, info.PrefabName);
  if (item) item->SetPitchOn(true);
}

void BounceShopPanel::AddGold() {
  AdControl::Instance().ShowRwAd(
      "gold_video",
      [self = engine::Ref<BounceShopPanel>(this)] {
        // The gold is granted even if the shop is gone when the callback runs; only the refresh
        // needs the panel.
        GameData::Instance().AddGold(addGoldNum);
        if (BounceShopPanel* shop = self.Get()) shop->UpdateUI();
      },
      nullptr, ADPanel::ShowAdUnavailable);
}

}  // namespace game

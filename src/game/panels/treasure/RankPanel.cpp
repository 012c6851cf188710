#include "game/panels/treasure/RankPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/SetShown.h"
#include "game/shell/SetText.h"

namespace game {

namespace {

// Most shares first. The sort is stable, so the player, added last in Show, comes after made-up
// holders with the same number.
void SortByShares(std::vector<RankPeople>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const RankPeople& a, const RankPeople& b) { return a.colorNum > b.colorNum; });
}

engine::Text* TextOf(engine::Transform* row, int child) {
  if (!row || child >= row->childCount()) return nullptr;
  return row->GetChild(child)->gameObject().GetComponent<engine::Text>();
}

// Prefers the picture on the first child and falls back to one on the row itself.
engine::Image* AvatarImageOf(engine::Transform* row) {
  if (!row) return nullptr;
  if (row->childCount() > 0) {
    if (auto* img = row->GetChild(0)->gameObject().GetComponent<engine::Image>()) return img;
  }
  return row->gameObject().GetComponent<engine::Image>();
}

}  // namespace

void RankPanel::Awake() {
  BasePanel::Awake();
  myself = RankPeople{};
  // The daily refresh at start-up asks for a new list a moment after it has drawn the day's figures.
  StaticData::Instance().refreshRank = [self = engine::Ref<RankPanel>(this)] {
    if (self) self->RefershInfo();
  };
}

// The callback is held by StaticData, not by the panel, so it has to be taken back when the panel
// goes.
void RankPanel::OnDestroy() { StaticData::Instance().refreshRank = nullptr; }

void RankPanel::Start() {
  if (exitBtn) exitBtn->onClick.AddListener([this] { Close(); });
  for (engine::Button* b : {redpoint1, redpoint2}) {
    if (b) b->onClick.AddListener([this] { OpenRaiders(); });
  }
  if (closeRaidersBtn) closeRaidersBtn->onClick.AddListener([this] { CloseRaiders(); });
}

void RankPanel::OpenRaiders() {
  if (raiders) engine::UITweens::AnchorPosX(*raiders, 0, 0.5f);
}

void RankPanel::CloseRaiders() {
  if (raiders) engine::UITweens::AnchorPosX(*raiders, 720, 0.5f);
}

void RankPanel::RefershInfo() {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  engine::Log::Info(std::to_string(p.DayCaishen) + "DAY产数");
  int n = p.DayCaishen - p.colorBall;
  people.clear();
  if (n <= 0) {
    // Nothing is left to share out among made-up players today.
    engine::Log::Info("今日没有可分的财神: " + std::to_string(p.DayCaishen) + " - " + std::to_string(p.colorBall));
    data.SetRankPeople({});
    return;
  }
  bool stopped = false;
  for (int i = 1; i <= p.DayCaishen; ++i) {
    // The engine's draws give the lower bound for an empty range, so n = 1 draws 1 both times.
    int a = random.Next(1, n + 1);
    if (a >= n / 2) a = random.Next(1, n / 2 + 1);
    if (i >= kMaxShares) {
      people.push_back(n);
      stopped = true;
      break;
    }
    n -= a;
    if (n >= 1) {
      people.push_back(a);
    } else if (n == 0) {
      people.push_back(a);
      stopped = true;
      break;
    }
  }
  if (!stopped) engine::Log::Info("peopleN um" + std::to_string(people.size()));
  std::vector<RankPeople> rank;
  for (int share : people) {
    RankPeople r;
    r.ID = random.Next(1000000, 9000000);
    r.avatar = random.Next(0, kOwnAvatar);
    r.colorNum = share;
    rank.push_back(r);
  }
  SortByShares(rank);
  data.SetRankPeople(std::move(rank));
  engine::Log::Info("刷新数据");
}

engine::Sprite* RankPanel::Avatar(int index) const {
  if (playerIcon.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(playerIcon.size())) {
    engine::Log::Warn("头像序号超出范围: " + std::to_string(index));
    return playerIcon[0];
  }
  return playerIcon[static_cast<size_t>(index)];
}

void RankPanel::Show() {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  temp = p.rankP;
  if (p.colorBall > 0) {
    data.CountOwnCaishen();
    myself.ID = p.playerID;
    myself.avatar = kOwnAvatar;
    myself.colorNum = p.colorBall;
    temp.push_back(myself);
    engine::Log::Info("TEMP:" + std::to_string(temp.size()));
    SortByShares(temp);
  }
  SetText(yestadayMoney, engine::Format::General(p.lastEarnings));
  SetText(historyMoney, engine::Format::General(p.HistoryEarnings));
  SetText(todayMoney, engine::Format::General(p.dayEarnings));
  SetText(AllcaiShenNum, std::to_string(p.AllCaiShenNum));
  SetText(todayCaishenNum, std::to_string(p.DayCaishen));
  SetText(ownCaishenNum, std::to_string(p.colorBall));

  const int rows = rankParent ? rankParent->childCount() : 0;
  const int entries = static_cast<int>(temp.size());
  if (entries > rows) {
    engine::Log::Warn("排行榜行数不足: " + std::to_string(entries) + " 条, " + std::to_string(rows) + " 行");
  }
  for (int i = 0; i < rows; ++i) {
    engine::Transform* row = rankParent->GetChild(i);
    SetShown(row, i < entries);
    if (i >= entries) continue;
    const RankPeople& r = temp[static_cast<size_t>(i)];
    if (engine::Image* img = AvatarImageOf(row)) {
      if (engine::Sprite* s = Avatar(r.avatar)) img->sprite = s;
    }
    SetText(TextOf(row, 1), std::to_string(r.ID));
    SetText(TextOf(row, 2), std::to_string(r.colorNum));
  }
  BasePanel::Show();
}

void RankPanel::SetPlayerInfo() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  dividendlist.clear();
  haveP = false;
  if (p.colorBall > 0) {
    dividendlist.push_back(p.colorBall);
    haveP = true;
  }
  int rest = p.DayCaishen - p.colorBall;
  while (rest > 0) {
    // Above 20 shares a part is capped at a tenth of the day's total: 200 gives parts of 1 to 20.
    // At 20 or below one part may take all the rest. The cap is at least 1 either way, so each
    // pass lowers rest.
    const int cap = p.DayCaishen > 20 ? std::min(rest, p.DayCaishen / 10) : rest;
    const int part = random.Next(1, cap + 1);
    dividendlist.push_back(part);
    rest -= part;
    // Stops at 21 entries, the player's included; what remains of rest is then not listed.
    if (dividendlist.size() > 20) break;
  }
  std::sort(dividendlist.begin(), dividendlist.end(), std::greater<int>());
  if (dividendlist.size() <= 20) playerNum = static_cast<int>(dividendlist.size());
}

// The first argument picks the entry, the second the row object. If either is out of range, the
// row keeps what it showed.
void RankPanel::ShowPlayerList(int index, int itemnum) {
  if (itemnum < 0 || itemnum >= static_cast<int>(playerObj.size()) || !playerObj[static_cast<size_t>(itemnum)]) return;
  if (index < 0 || index >= static_cast<int>(dividendlist.size())) return;
  engine::Transform* row = &playerObj[static_cast<size_t>(itemnum)]->transform();
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  const int value = dividendlist[static_cast<size_t>(index)];
  if (engine::Image* img = AvatarImageOf(row)) {
    // Drawn anew on each call, so the same entry can show another picture the next time.
    if (engine::Sprite* s = Avatar(random.Next(0, kOwnAvatar + 1))) img->sprite = s;
  }
  int number = 0;
  if (value == p.colorBall && haveP) {
    engine::Log::Info("我有财神");
    number = p.PlayerID;
  } else {
    engine::Log::Info("我没财神");
    number = random.Next(1000000, 9000000);
  }
  SetText(TextOf(row, 1), std::to_string(number));
  SetText(TextOf(row, 2), std::to_string(value));
}

}  // namespace game

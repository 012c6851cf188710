#include "game/modes/classic/ClassicScore.h"

#include <algorithm>
#include <climits>

#include "engine/storage/Prefs.h"
#include "game/play/FieldScreens.h"

namespace game {

namespace {
constexpr const char* kScore = "classicScore";
constexpr const char* kBest = "classicBest";
constexpr const char* kUndo = "classicScoreUndo";
}  // namespace

int ClassicScore::Current() { return std::max(0, engine::Prefs::GetInt(kScore, 0)); }

int ClassicScore::Best() { return std::max(Current(), engine::Prefs::GetInt(kBest, 0)); }

void ClassicScore::AddMerge(int newLevel) {
  // Level 3 adds 1 << 3 = 8; levels outside 1 to 29 add nothing, which keeps the shift inside an
  // int.
  const int value = newLevel >= 1 && newLevel < 30 ? 1 << newLevel : 0;
  const int now = Current();
  // Compares before adding, because the sum itself could overflow.
  Set(now > INT_MAX - value ? INT_MAX : now + value);
}

void ClassicScore::MarkUndo() { engine::Prefs::SetInt(kUndo, Current()); }

void ClassicScore::Undo() {
  if (engine::Prefs::HasKey(kUndo)) Set(engine::Prefs::GetInt(kUndo, 0));
  engine::Prefs::DeleteKey(kUndo);
}

void ClassicScore::Reset() {
  engine::Prefs::DeleteKey(kUndo);
  Set(0);
}

void ClassicScore::Set(int score) {
  engine::Prefs::SetInt(kScore, std::max(0, score));
  if (score > engine::Prefs::GetInt(kBest, 0)) engine::Prefs::SetInt(kBest, score);
  FieldScreens::ShowClassicScore(Current(), Best());
}

}  // namespace game

#include "game/panels/RedPacketPanel.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/panels/BringItem.h"
#include "game/panels/SetShown.h"

namespace game {

namespace {

// The comparison in Add is strict, so a balance of exactly 19.5 still leaves isLook set. Once
// cleared, the flag is saved and stays off after a restart.
constexpr float kNoMoreVideos = 19.5f;

}  // namespace

// The first band whose limit reaches the balance wins, so the bands must stay in rising order.
// Limits are inclusive: a balance of 4 draws from 1 to 1.8, while 4.01 draws from 0.5 to 0.8.
// Above 19 no band fits and the last line applies.
float RedPacketPanel::DrawAward(float balance) {
  struct Band {
    float upTo, lo, hi;
  };
  static constexpr std::array<Band, 8> kBands = {{{4, 1, 1.8f},
                                                  {6, 0.5f, 0.8f},
                                                  {8, 0.3f, 0.6f},
                                                  {10, 0.2f, 0.45f},
                                                  {12, 0.15f, 0.35f},
                                                  {14, 0.1f, 0.25f},
                                                  {16, 0.05f, 0.1f},
                                                  {19, 0.03f, 0.08f}}};
  for (const Band& b : kBands) {
    if (balance <= b.upTo) return engine::Random::Range(b.lo, b.hi);
  }
  return engine::Random::Range(0.01f, 0.02f);
}

void RedPacketPanel::Awake() {
  BasePanel::Awake();
}

void RedPacketPanel::Load() {
  sum = engine::Prefs::GetFloat("sum", 0);
  // Stored negated, so a missing key reads as "may show".
  isLook = engine::Prefs::GetInt("isLook", 0) == 0;
}

void RedPacketPanel::Save() const {
  engine::Prefs::SetFloat("sum", sum);
  engine::Prefs::SetInt("isLook", isLook ? 0 : 1);
}

void RedPacketPanel::Start() {
  Load();
  if (ti) ti->onClick.AddListener([this] {
    // A second tap while the hint shows changes nothing.
    if (goldHintShowing || !hintGold) return;
    // Held until the delayed call two seconds later, so repeated taps cannot queue further hides
    // that would cut a later showing short.
    goldHintShowing = true;
    hintGold->SetActive(true);
    Invoke([this] {
      goldHintShowing = false;
      SetShown(hintGold, false);
    }, 2);
  });
  if (ti2) ti2->onClick.AddListener([this] {
    SetShown(hint, false);
    Bring();
  });
  if (close) close->onClick.AddListener([this] { SetShown(hint, false); });
  if (tiRecord) tiRecord->onClick.AddListener([this] { SetShown(tiRecordPanel, true); });
  if (tiRecordClose) tiRecordClose->onClick.AddListener([this] { SetShown(tiRecordPanel, false); });
  if (bringClose) bringClose->onClick.AddListener([this] { SetShown(bringGo, false); });
  if (awardClose) awardClose->onClick.AddListener([this] {
    SetShown(awardPanel, false);
    SetShown(showAdPanel, false);
  });
  ShowSum();
}

void RedPacketPanel::ShowSum() {
  const std::string text = engine::Format::Fixed(sum, 2) + engine::Tr("unit.yuan");
  if (num) num->text = text;
  if (num2) num2->text = text;
}

void RedPacketPanel::Bring() {
  ShowSum();
  SetShown(bringGo, true);
  // The view opens on this item each time, whatever was selected before.
  Select(item);
}

void RedPacketPanel::Adopt() { SetShown(hint, true); }

// Passing null clears the selection.
void RedPacketPanel::Select(BringItem* next) {
  if (selectItem && selectItem != next) selectItem->SetSelected(false);
  selectItem = next;
  if (next) next->SetSelected(true);
}

void RedPacketPanel::Add(float g) {
  sum += g;
  if (sum > kNoMoreVideos) isLook = false;
  Save();
  ShowSum();
}

void RedPacketPanel::ShowAwardPanel() {
  SetShown(awardPanel, true);
  // Kept to two decimals the way it is shown.
  gold = static_cast<float>(engine::Format::RoundTo(DrawAward(sum), 2));
  Add(gold);
  if (awardText) awardText->text = engine::Format::Fixed(gold, 2) + engine::Tr("unit.yuan");
  SetShown(doubleOpen ? &doubleOpen->gameObject() : nullptr, true);
}

void RedPacketPanel::DoubleGold() {
  Add(gold);
  gold *= 2;
  if (awardText) awardText->text = engine::Format::Fixed(gold, 2) + engine::Tr("unit.yuan");
  SetShown(doubleOpen ? &doubleOpen->gameObject() : nullptr, false);
  SetShown(showAdPanel, false);
}

void RedPacketPanel::AddGold(float g) { Add(g); }

void RedPacketPanel::ShowShowADPanel() {
  if (isLook) SetShown(showAdPanel, true);
}

}  // namespace game

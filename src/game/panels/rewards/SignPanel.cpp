#include "game/panels/rewards/SignPanel.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/HomePanel.h"
#include "game/play/PlayModes.h"
#include "game/panels/HBPanel.h"
#include "game/panels/SetShown.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/UIZoom.h"

namespace game {

namespace {

// Only the first seven recorded days have slots.
int RecordedDays(const PlayerInfo& p) { return std::min(static_cast<int>(p.DayList.size()), SignPanel::kSlots); }

// An index outside Day counts as unclaimed, so a Day list shorter than seven entries needs no
// filling first.
bool Claimed(const PlayerInfo& p, int i) { return i >= 0 && i < static_cast<int>(p.Day.size()) && p.Day[static_cast<size_t>(i)]; }

bool AllClaimed(const PlayerInfo& p) {
  for (int i = 0; i < SignPanel::kSlots; ++i) {
    if (!Claimed(p, i)) return false;
  }
  return true;
}

}  // namespace

std::string SignPanel::TodayText() {
  const engine::DateTime now = engine::DateTime::Now();
  return std::to_string(now.Month()) + "/" + std::to_string(now.Day());
}

bool SignPanel::ContionOnClick() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  for (int i = 0; i < RecordedDays(p); ++i) {
    if (!Claimed(p, i)) return true;
  }
  return false;
}

// With no recorded day this gives -1, which SignDay turns down, as it does the claimed slot
// returned when no slot is open.
int SignPanel::GetAwarld() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  const int days = RecordedDays(p);
  for (int i = 0; i < days; ++i) {
    if (!Claimed(p, i)) return i;
  }
  return days - 1;
}

engine::Transform* SignPanel::Slot(int i) const {
  if (!groups || i < 0 || i >= groups->transform().childCount()) return nullptr;
  return groups->transform().GetChild(i);
}

void SignPanel::RecordToday() {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  const std::string today = TodayText();
  const auto first = p.DayList.begin();
  const auto last = first + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(p.DayList.size()), kSlots);
  const bool recorded = std::find(first, last, today) != last;
  // Every slot is claimed and today would be an eighth day: a new cycle begins.
  if (AllClaimed(p) && (p.DayList.size() > kSlots || (p.DayList.size() == kSlots && !recorded))) {
    engine::Log::Info("签到周期重新开始");
    data.ClearSignCycle();
  }
  if (std::find(p.DayList.begin(), p.DayList.end(), today) != p.DayList.end()) {
    if (getBtn) getBtn->interactable = true;
    return;
  }
  if (getBtn) getBtn->interactable = false;
  hbSignnum = 0;
  data.AddDaySign(today);
  numIndex = static_cast<int>(p.DayList.size()) - 1;
}

void SignPanel::Start() {
  RecordToday();
  if (backBtn) backBtn->onClick.AddListener([this] { Back(); });
  for (int i = 0; i < kSlots; ++i) {
    engine::Transform* slot = Slot(i);
    auto* button = slot ? slot->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.AddListener([this, i] { Claim(i); });
  }
  // GetAwarld runs at the tap, not here, so after one claim the same button goes on to the next
  // open slot.
  if (getBtn) getBtn->onClick.AddListener([this] { Claim(GetAwarld()); });
  // A panel shown before its first frame looks at the day just recorded.
  if (IsOpen()) Show();
}

void SignPanel::Back() {
  Close();
  if (HomePanel* home = UIManager::Get<HomePanel>(); home && home->IsOpen()) home->Show();
}

void SignPanel::Claim(int num) {
  engine::Ref<SignPanel> self(this);
  AdControl::Instance().ShowRwAd("blood_video", [self, num] {
    if (self) self->SignDay(num);
  });
}

void SignPanel::Show() {
  BasePanel::Show();
  if (signNum <= kSlots) {
    for (int n = 1; n <= 6; ++n) {
      engine::Transform* slot = Slot(n - 1);
      engine::Transform* label = slot ? slot->Find("dayNum") : nullptr;
      if (auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr) {
        text->text = engine::Tr("day.prefix") + std::to_string(n) + engine::Tr("day.suffix");
      }
    }
  }
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  const int days = RecordedDays(p);
  for (int i = 0; i < kSlots; ++i) {
    ChangeSign(i, Claimed(p, i) ? SlotLook::Claimed : i < days ? SlotLook::Claimable : SlotLook::Locked);
  }
  if (getBtn) getBtn->interactable = ContionOnClick();
}

void SignPanel::ChangeSign(int slotIndex, SlotLook look) {
  engine::Transform* slot = Slot(slotIndex);
  if (!slot) return;
  auto* button = slot->gameObject().GetComponent<engine::Button>();
  auto* zoom = slot->gameObject().GetComponent<UIZoom>();
  SetShown(slot->Find("get"), look == SlotLook::Claimed);
  SetShown(slot->Find("can"), look == SlotLook::Claimable);
  if (look == SlotLook::Claimable) {
    if (button) button->interactable = true;
    if (zoom) zoom->StartT();
    return;
  }
  // A claimed slot is not claimed a second time.
  if (button) button->interactable = false;
  if (zoom) zoom->Stop();
  // The zoom may have left the slot at another size, so the scale is put back to 1.
  slot->SetLocalScale({1, 1, 1});
}

void SignPanel::SignDay(int num) {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  signNum = num;
  if (num > 6) {
    data.ClearSignCycle();
  } else if (num >= 0 && !Claimed(p, num)) {
    data.AddSignBool(num, true);
    engine::Ref<SignPanel> self(this);
    HBPanel::Open("", "", false, false, false, "", [self] {
      if (self) self->Show();
    });
  } else {
    // Nothing to claim there: no packet and no step of the calendar.
    engine::Log::Warn("签到格子不可领取" + std::to_string(num));
    if (getBtn) getBtn->interactable = ContionOnClick();
    return;
  }
  data.StepSignInDay();
  if (getBtn) getBtn->interactable = ContionOnClick();
}

}  // namespace game

#include "game/panels/rewards/CashBtn.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/UIManager.h"

namespace game {

void CashBtn::Start() {
  Init();
  // One round lasts two seconds: a second of rest, then 0.25, 0.5 and 0.25 seconds of turning. The
  // middle swing covers 30 degrees in twice the time of the 15-degree ones, so the speed stays
  // even.
  wobble = engine::Tweens::NewSequence();
  wobble->AppendInterval(1);
  wobble->Append(engine::Tweens::LocalRotate(transform(), {0, 0, -15}, 0.25f));
  wobble->Append(engine::Tweens::LocalRotate(transform(), {0, 0, 15}, 0.5f));
  wobble->Append(engine::Tweens::LocalRotate(transform(), {0, 0, 0}, 0.25f));
  wobble->SetLoops(-1);
  wobble->SetTarget(&gameObject());
}

void CashBtn::OnDestroy() {
  // The sequence loops without end, so it has to be stopped along with the button.
  if (wobble) wobble->Kill();
}

void CashBtn::Init() {
  engine::Transform* parent = transform().parent();
  engine::Transform* label = parent ? parent->Find("cashText") : nullptr;
  if (!label) return;
  if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
    text->text = engine::Format::Fixed(GameData::Instance().PlayerInfo().Hb, 2) + engine::Tr("unit.yuan");
  }
}

void CashBtn::Btn() {
  Statistics::SendFirstAndEvery("withdrawp", "withdrawu");
  if (CashPanel* panel = UIManager::Get<CashPanel>()) panel->Open();
}

}  // namespace game

#include "game/panels/SetPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameData.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/play/PlayStage.h"

namespace game {

namespace {

void MirrorX(engine::Transform* t) {
  if (!t) return;
  engine::Vec3 p = t->localPosition();
  p.x = -p.x;
  t->SetLocalPosition(p);
}

void SetChildShown(engine::Toggle* toggle, const char* name, bool shown) {
  if (!toggle) return;
  if (engine::Transform* c = toggle->transform().Find(name)) c->gameObject().SetActive(shown);
}

}  // namespace

void SetPanel::Start() { Bind(); }

// Show may come before the first frame; the handlers must be in place before it sets the switches.
void SetPanel::Bind() {
  if (bound) return;
  bound = true;
  if (back) back->onClick.AddListener([this] { Back(); });
  if (toggle) toggle->onValueChanged.AddListener([this](bool v) { OnVibrate(v); });
  if (soundToggle) soundToggle->onValueChanged.AddListener([this](bool v) { OnMusic(v); });
}

void SetPanel::Show() {
  Bind();
  BasePanel::Show();
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  // Only a real change runs the handlers, so the knobs move once per change.
  if (toggle) toggle->SetIsOn(p.IsShake);
  if (soundToggle) soundToggle->SetIsOn(p.IsMucis);
}

void SetPanel::OnVibrate(bool v) {
  GameData::Instance().SetVibrate(v);
  if (bg) bg->SetActive(v);
  if (bg2) bg2->SetActive(!v);
  MirrorX(switchImage);
}

void SetPanel::OnMusic(bool v) {
  PlayModes::Stage().SetMusic(v);
  GameData::Instance().SetMusic(v);
  SetChildShown(soundToggle, "Background", v);
  SetChildShown(soundToggle, "Background (1)", !v);
  if (soundToggle) MirrorX(soundToggle->transform().Find("Checkmark"));
}

void SetPanel::Back() {
  Close();
  PlayModes::Running().ContinueGame();
}

}  // namespace game

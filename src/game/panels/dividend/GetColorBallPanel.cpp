#include "game/panels/dividend/GetColorBallPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/GameData.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/UpgradePanel.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

// A missing panel or group counts as alpha 0, the same as fully hidden.
float AlphaOf(const BasePanel* p) { return p && p->group ? p->group->alpha : 0.0f; }

void SetSprite(engine::Transform& root, const char* child, engine::Sprite* sprite) {
  engine::Transform* t = root.Find(child);
  if (!t || !sprite) return;
  if (auto* img = t->gameObject().GetComponent<engine::Image>()) img->sprite = sprite;
}

}  // namespace

void GetColorBallPanel::Start() {
  if (GetBtn) GetBtn->onClick.AddListener([this] { Get(); });
}

void GetColorBallPanel::Show() {
  if (AlphaOf(UIManager::Get<HBPanel>()) != 0.0f || AlphaOf(UIManager::Get<UpgradePanel>()) == 1.0f) return;
  GameData& data = GameData::Instance();
  lastColor = data.RandColor();
  data.isColor = false;
  if (lastColor < static_cast<int>(allText.size())) SetSprite(transform(), "TextImg", allText[lastColor]);
  if (lastColor < static_cast<int>(allBall.size())) SetSprite(transform(), "Ball", allBall[lastColor]);
  BasePanel::Show();
}

void GetColorBallPanel::Close() {
  BasePanel::Close();
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->Show();
}

void GetColorBallPanel::Get() { Close(); }

}  // namespace game

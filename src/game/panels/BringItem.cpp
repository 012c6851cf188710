#include "game/panels/BringItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/panels/RedPacketPanel.h"
#include "game/shell/UIManager.h"

namespace game {

void BringItem::Awake() {
  // Kept before any selection whitens the label, so that deselecting can restore it.
  if (text) color = text->color;
}

void BringItem::Start() {
  if (btn) {
    btn->onClick.AddListener([this] {
      if (RedPacketPanel* wallet = UIManager::Get<RedPacketPanel>()) wallet->Select(this);
    });
  }
}

void BringItem::SetSelected(bool on) {
  if (text) text->color = on ? engine::Color::White() : color;
  if (select) select->SetActive(on);
}

}  // namespace game

#include "content/panels/treasure/TreasurePanels.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/panels/GamePanel.h"
#include "game/panels/treasure/FenHongBtn.h"
#include "game/panels/treasure/TreasurePage.h"
#include "game/shell/UIManager.h"

namespace content {

void AttachTreasureEntries(game::UIManager* ui) {
  game::GamePanel* hud = ui ? game::UIManager::Get<game::GamePanel>() : nullptr;
  if (!hud) return;
  if (hud->treasureBtn && game::UIManager::Get<game::TreasurePage>()) {
    if (auto* b = hud->treasureBtn->GetComponent<engine::Button>()) {
      b->onClick.AddListener([page = engine::Ref<game::TreasurePage>(game::UIManager::Get<game::TreasurePage>())] {
        if (page) page->Show();
      });
    }
  }
  engine::Transform* fh = hud->transform().Find("upPanel/fhBtn");
  if (!fh) return;
  auto* btn = fh->gameObject().GetComponent<game::FenHongBtn>();
  if (!btn) btn = fh->gameObject().AddComponent<game::FenHongBtn>();
  if (engine::Transform* caption = fh->Find("Caption")) btn->text = caption->gameObject().GetComponent<engine::Text>();
  if (auto* b = fh->gameObject().GetComponent<engine::Button>()) b->onClick.AddListener([btn] { btn->Btn(); });
}

// The entries come last because they read ui->treasurePanel, which BuildTreasurePage sets.
void BuildTreasurePanels(engine::GameObject* uiRoot, game::UIManager* ui) {
  BuildRankPanel(uiRoot, ui);
  BuildStrategyPanel(uiRoot, ui);
  BuildTreasurePage(uiRoot, ui);
  AttachTreasureEntries(ui);
}

}  // namespace content

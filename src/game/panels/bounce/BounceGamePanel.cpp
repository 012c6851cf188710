#include "game/panels/bounce/BounceGamePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/GamePanel.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/panels/task/GiftPanel.h"
#include "game/panels/task/TaskInGame.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/ADPanel.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "game/shell/SetShown.h"
#include "game/shell/UIManager.h"
#include "game/panels/rewards/DialPanel.h"
#include "game/panels/bounce/BounceShopPanel.h"
#include "game/panels/bounce/BounceSetPanel.h"

namespace game {

void BounceGamePanel::Start() {
  isFrist = true;
  if (dailBtn) dailBtn->onClick.AddListener([this] { ShowDail(); });
  if (shop) shop->onClick.AddListener([this] { OpenShop(); });
  if (pause) pause->onClick.AddListener([this] { OpenSetPanel(); });
  if (leftProp) leftProp->onClick.AddListener([this] { UseSmokeBall(); });
  if (rightProp) rightProp->onClick.AddListener([this] { UseHeavyBall(); });
  if (goHome) goHome->onClick.AddListener([this] { BaceHome(); });
  if (engine::TextMesh* c = PlayModes::BounceCountText()) count = c;
  // The prize dial is a screen of its own; until it is in the scene its button would do nothing.
  SetShown(dailBtn, UIManager::Get<DialPanel>() != nullptr);
}

void BounceGamePanel::Register() {
  // Each handler is created once and kept, because Close has to cancel the same handler that was
  // registered here.
  if (!uiHandler) uiHandler = EventHandler([this](const std::any&) { UpdateUI(); });
  if (!countHandler) countHandler = EventHandler([this](const std::any&) { UpdateCount(); });
  EventSystem::Register(EventDefine::UpdateUI, uiHandler);
  EventSystem::Register(EventDefine::UpdateBounceBallCount, countHandler);
}

void BounceGamePanel::Show() {
  BasePanel::Show();
  Register();
  UpdateUI();
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Begin();
}

void BounceGamePanel::Close() {
  BasePanel::Close();
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Close();
  if (uiHandler) EventSystem::Cancel(EventDefine::UpdateUI, uiHandler);
  if (countHandler) EventSystem::Cancel(EventDefine::UpdateBounceBallCount, countHandler);
}

void BounceGamePanel::UpdateUI() {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  if (const ModelInfo* m = data.ModelInfo()) {
    if (score) score->text = std::to_string(m->Score);
    if (score_Max) score_Max->text = std::to_string(m->BestScore);
    if (leftLevel) leftLevel->text = std::to_string(m->Grade);
    if (rightLevel) rightLevel->text = std::to_string(static_cast<long long>(m->Grade) + 1);
    const int need = StaticData::Instance().GetScore(m->Grade);
    // A grade that needs nothing reads as a full bar.
    if (progressBar) progressBar->fillAmount = need <= 0 ? 1.0f : static_cast<float>(m->Exp) / static_cast<float>(need);
    for (size_t k = 0; k < keys.size(); ++k) {
      if (keys[k]) keys[k]->sprite = keySprite[static_cast<int>(k) < m->key ? 0 : 1];
    }
  }
  if (gold) gold->text = std::to_string(p.Gold);
  if (leftText) leftText->text = "X" + std::to_string(p.SmokeBallCount);
  if (rightText) rightText->text = "X" + std::to_string(p.HeavyBallCount);
  UpdateCount();
  SetShown(leftText, p.SmokeBallCount > 0);
  SetShown(leftAd, p.SmokeBallCount <= 0);
  SetShown(rightText, p.HeavyBallCount > 0);
  SetShown(rightAd, p.HeavyBallCount <= 0);
}

void BounceGamePanel::UpdateCount() {
  if (!count) count = PlayModes::BounceCountText();
  if (count) count->text = "x" + std::to_string(GameData::Instance().PlayerInfo().BounceBallCount);
}

void BounceGamePanel::OpenGameInfoUI() { SetShown(gameInfoParent, true); }
void BounceGamePanel::CloseGameInfoUI() { SetShown(gameInfoParent, false); }

void BounceGamePanel::OpenShop() {
  PlayModes::For(GameType::Bounce)->PauseGame();
  UIManager::ShowPanel<BounceShopPanel>();
  CloseGameInfoUI();
}

void BounceGamePanel::OpenSetPanel() {
  PlayModes::For(GameType::Bounce)->PauseGame();
  UIManager::ShowPanel<BounceSetPanel>();
}

void BounceGamePanel::ShowDail() { UIManager::ShowPanel<DialPanel>(); }
void BounceGamePanel::BaceHome() { PlayModes::For(GameType::Bounce)->BaceHome(); }

void BounceGamePanel::ShowPropButtons(bool shown) {
  SetShown(leftProp, shown);
  SetShown(rightProp, shown);
}

void BounceGamePanel::UseSmokeBall() {
  if (PlayModes::For(GameType::Bounce)->IsPaused()) return;
  if (GameData::Instance().UseSmokeBall()) {
    ShowPropButtons(false);
    PlayModes::For(GameType::Bounce)->CutBall(true);
    return;
  }
  AdControl::Instance().ShowRwAd(
      "dj_video", [] { GameData::Instance().AddSmokeBall(1); }, [] { engine::Log::Info("广告关闭"); },
      ADPanel::ShowAdUnavailable);
}

void BounceGamePanel::UseHeavyBall() {
  if (PlayModes::For(GameType::Bounce)->IsPaused()) return;
  if (GameData::Instance().UseHeavyBall()) {
    ShowPropButtons(false);
    PlayModes::For(GameType::Bounce)->CutBall(false);
    return;
  }
  AdControl::Instance().ShowRwAd(
      "dj_video", [] { GameData::Instance().AddHeavyBall(1); }, nullptr, ADPanel::ShowAdUnavailable);
}

}  // namespace game

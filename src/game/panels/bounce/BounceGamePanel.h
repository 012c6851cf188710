#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shell/BasePanel.h"
#include "game/shell/EventHandler.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class TextMesh;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// The bounce HUD: score and best, grade and its bar, gold, keys, the two prop buttons and the board's
// ball-count text; it also holds the number labels that follow the balls.
class BounceGamePanel : public BasePanel {
 public:

  std::array<engine::Sprite*, 2> keySprite{};  // collected, missing
  engine::Button* shop = nullptr;
  engine::Button* pause = nullptr;
  engine::Button* leftProp = nullptr;
  engine::Button* rightProp = nullptr;
  engine::Button* goHome = nullptr;
  engine::Button* dailBtn = nullptr;
  engine::Text* leftText = nullptr;
  engine::Text* rightText = nullptr;
  engine::GameObject* leftAd = nullptr;
  engine::GameObject* rightAd = nullptr;
  engine::Image* progressBar = nullptr;
  engine::Text* leftLevel = nullptr;
  engine::Text* rightLevel = nullptr;
  engine::Text* score = nullptr;
  engine::Text* score_Max = nullptr;
  engine::Text* gold = nullptr;
  engine::Transform* numberParent = nullptr;
  engine::GameObject* gameInfoParent = nullptr;
  engine::TextMesh* count = nullptr;
  engine::Transform* modeNotice = nullptr;  // names a mode a merge on the table has just opened
  std::vector<engine::Image*> keys;
  bool isFrist = false;

  void Start() override;
  void Show() override;
  void Close() override;
  void UpdateUI();
  void UpdateCount();
  void OpenGameInfoUI();
  void CloseGameInfoUI();
  void OpenShop();
  void OpenSetPanel();
  void ShowDail();
  void BaceHome();
  void UseSmokeBall();
  void UseHeavyBall();
  void ShowPropButtons(bool shown);

 private:
  void Register();
  EventHandler uiHandler;
  EventHandler countHandler;
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/GameType.h"
#include "game/shell/BasePanel.h"
#include "game/shell/EventHandler.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The heads-up panel over the drop-and-merge and classic fields: grade, experience, the two prop buttons
// and the entries to the reward screens. Props won elsewhere fly into the prop buttons from here.
class GamePanel : public BasePanel {
 public:

  engine::Button* flyHB = nullptr;
  engine::Button* sysnColorBtn = nullptr;
  engine::Button* signBtn = nullptr;  // child 0: the claimable badge
  engine::Button* setBtn = nullptr;
  engine::Button* leftProp = nullptr;   // smoke ball; child "Tip" holds "useBtn"
  engine::Button* rightProp = nullptr;  // heavy ball; the same
  engine::Text* leftLevel = nullptr;
  engine::Text* experienceText = nullptr;
  engine::Image* progressBar = nullptr;
  engine::Text* leftPropText = nullptr;
  engine::Text* rightPropText = nullptr;
  engine::Image* leftPropAd = nullptr;
  engine::Image* rightPropAd = nullptr;
  engine::Image* ballLeftProp = nullptr;
  engine::Image* ballRightProp = nullptr;
  engine::Image* cubeLeftProp = nullptr;
  engine::Image* cubeRightProp = nullptr;
  engine::Transform* ReopenPanel = nullptr;
  engine::Transform* guide = nullptr;
  engine::Text* classicScore = nullptr;  // "分数 N   最高 M", classic mode only
  engine::Transform* modeNotice = nullptr;  // its first text names the mode just opened
  engine::Image* colorImg = nullptr;  // template of a flying smoke ball
  engine::Image* tanImg = nullptr;    // template of a flying heavy ball
  engine::GameObject* CLICC = nullptr;
  // The props-shop button that StartGame and PanelGame hide.
  engine::GameObject* propsBtn = nullptr;
  // Entries to screens of their own; each is shown only when its screen is in the scene.
  engine::GameObject* shopBtn = nullptr;
  engine::GameObject* dialBtn = nullptr;
  engine::GameObject* treasureBtn = nullptr;
  engine::GameObject* homeBtn = nullptr;

  engine::Transform* turntableBtn = nullptr;
  std::vector<engine::Button*> buttons;
  bool isFrist = false;

  void Awake() override;
  void Start() override;
  void Show() override;
  void Close() override;
  void UpdateUI();
  void UseSmokeBall();
  void UseHeavyBall();
  // k = 1 smoke balls, any other value heavy balls; l icons, each adding one prop when it lands.
  void PlayerEffect(int k, int l);
  void OpenSet();
  void OpenReopenPanel();
  void Again();
  // Leaves the restart dialog without restarting, resuming the field where opening it paused it.
  void CancelReopen();
  void StartGame();
  void PanelGame();
  // The controls of the mode that is starting: the drop-and-merge modes show the props and the props
  // shop, classic shows neither (nor the drop guide).
  void ShowModeControls(GameType mode);
  // "新模式开启：" and the mode's name, for a few seconds.
  void ShowModeOpened(GameType mode);
  void ShowClassicScore(int score, int best);
  void OpenPropsPanel();
  void OpenShopPanel();
  void BaceHome();
  void ShowDail();
  bool IsAdReady(std::string_view adName) const;
  void SetRollBackInteractable(bool) {}
  void UpdateShopBtn() {}

 private:
  using IconList = std::shared_ptr<std::vector<engine::Ref<engine::GameObject>>>;
  engine::Routine FlyProp(int k, int l);
  engine::Routine Fly(int k, IconList icons);
  // The registry's panel of class T, or a warning when the scene has none.
  template <class T>
  void ShowPanelOf() const;
  void OpenFlyRedPacket();
  void GiveDailyDividendPacket();
  void SetPropButtonsShown(bool shown);
  void ShowEntries();

  EventHandler updateHandler;
};

}  // namespace game

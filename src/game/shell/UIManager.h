#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

class GamePanel;
class SetPanel;
class OverPanel;
class ExitPanel;
class PropsPanel;
class ShopPanel;
class DialPanel;
class HomePanel;
class AwardPanel;
class ADPanel;
class SignInPanel;
class BounceSetPanel;
class BounceUpgradePanel;
class BounceFailurePanel;
class BounceTaskPanel;
class BounceGamePanel;
class BounceShopPanel;
class TaskInGame;
class GiftPanel;
class TreasurePage;
class GetColorBallPanel;
class TurntablePanel;
class SynColorPanel;
class GetColorPanel;
class HBPanel;
class HBRedPanel;
class SignPanel;
class CashPanel;
class RankPanel;
class BackHomePanel;
class UpgradePanel;

// The panel registry on the main canvas, and the canvas ↔ screen ↔ world conversions.
// Panel references are set by the scene as each panel is built.
class UIManager : public engine::Component {
 public:
  engine::Canvas* canvas = nullptr;
  // One reference per panel, set by the scene; a panel the scene does not build stays null.
  class GamePanel* GamePanel = nullptr;
  class SetPanel* SetPanel = nullptr;
  class OverPanel* OverPanel = nullptr;
  class ExitPanel* ExitPanel = nullptr;
  class PropsPanel* propsPanel = nullptr;
  class ShopPanel* ShopPanel = nullptr;
  class DialPanel* DialPanel = nullptr;
  class HomePanel* HomePanel = nullptr;
  class AwardPanel* AwardPanel = nullptr;
  class ADPanel* adPanel = nullptr;
  class SignInPanel* signInPanel = nullptr;
  class BounceSetPanel* bounceSetPanel = nullptr;
  class BounceUpgradePanel* bounceUpgradePanel = nullptr;
  class BounceFailurePanel* bounceFailurePanel = nullptr;
  class BounceTaskPanel* bounceTaskPanel = nullptr;
  class BounceGamePanel* bounceGamePanel = nullptr;
  class BounceShopPanel* bounceShopPanel = nullptr;
  class TaskInGame* taskPanel = nullptr;
  class GiftPanel* giftPanel = nullptr;
  engine::GameObject* dieCubeDemo = nullptr;  // root of the cube-stacking mode
  class TreasurePage* treasurePanel = nullptr;
  class GetColorBallPanel* getColorBallP = nullptr;
  class TurntablePanel* turntablePanel = nullptr;
  class SynColorPanel* synColorPanel = nullptr;
  class GetColorPanel* getColorPanel = nullptr;
  class HBPanel* hBPanel = nullptr;
  class HBRedPanel* hBRedPanel = nullptr;
  class SignPanel* signPanel = nullptr;
  class CashPanel* cashPanel = nullptr;
  class RankPanel* rankPanel = nullptr;
  class BackHomePanel* backHomePanel = nullptr;
  class UpgradePanel* upgradePanel = nullptr;

  // The registered registry; without one, a new object "UIManager" with an empty registry.
  static UIManager* Instance();
  static bool HasInstance();

  void Awake() override;
  void OnDestroy() override;

  engine::Vec3 WorldToUGUI(const engine::Vec3& pos) const;
  engine::Vec3 UIToScreenPoint(const engine::Vec3& position) const;
  engine::Vec3 ScreenToWorldPoint(const engine::Vec3& position) const;
  engine::Vec3 UIToWorldPoint(const engine::Vec3& position) const;

  // Shortens a digit string with a magnitude suffix: 12345 → "12k". Anything else comes back unchanged.
  static std::string Numdispose(const std::string& num);

 private:
  engine::Vec2 CanvasSize() const;
};

}  // namespace game

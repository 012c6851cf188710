#pragma once

#include <array>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

// The panel registry of the main canvas, by class, and the canvas ↔ screen ↔ world conversions.
class UIManager : public engine::Component {
 public:
  engine::Canvas* canvas = nullptr;
  engine::GameObject* dieCubeDemo = nullptr;  // root of the cube-stacking mode

  // The panel of class T in the scene, or nullptr when the scene has not built one. Each panel enters
  // the registry under its own class as it wakes (BasePanel::Awake), so its name is its class's; one
  // asked for while the scene is still being built (before the wakes) is looked up once and kept.
  template <class T>
  static T* Get() {
    if (BasePanel* panel = Find(typeid(T))) return static_cast<T*>(panel);
    T* found = engine::World::Get().FindObjectOfType<T>(true);
    if (found) Register(*found);
    return found;
  }
  // Shows the panel of class T; false when the scene has none.
  template <class T>
  static bool ShowPanel() {
    BasePanel* panel = Get<T>();
    if (panel) panel->Show();
    return panel != nullptr;
  }
  template <class T>
  static bool IsPanelOpen() {
    const BasePanel* panel = Get<T>();
    return panel && panel->IsOpen();
  }
  static BasePanel* Find(const std::type_info& type);
  static void Register(BasePanel& panel);

  // The registered registry; without one, a new object "UIManager" with an empty registry.
  static UIManager* Instance();
  static bool HasInstance();

  void Awake() override;
  void OnDestroy() override;

  engine::Vec3 WorldToUGUI(const engine::Vec3& pos) const;
  engine::Vec3 UIToScreenPoint(const engine::Vec3& position) const;
  engine::Vec3 ScreenToWorldPoint(const engine::Vec3& position) const;
  engine::Vec3 UIToWorldPoint(const engine::Vec3& position) const;

  // The magnitudes past a thousand, in order: the numbers of pieces and of scores use the same ones.
  static constexpr std::array<const char*, 20> kSuffixes = {"k", "M", "B", "T", "R", "S", "F", "X", "Z", "G",
                                                            "H", "I", "KK", "L", "N", "Y", "U", "V", "W", "Q"};

  // Shortens a digit string with a magnitude suffix: 12345 → "12k". Anything else comes back unchanged.
  static std::string Numdispose(const std::string& num);

 private:
  engine::Vec2 CanvasSize() const;
};

}  // namespace game

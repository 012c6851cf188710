#include "game/shell/UIManager.h"

#include <algorithm>
#include <cctype>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/BasePanel.h"
#include "game/shell/SingletonRegistry.h"

namespace game {

using engine::Vec3;

namespace {
// Never destroyed: the registry's own OnDestroy may run while the program exits.
engine::Ref<UIManager>& RegisteredManager() {
  static auto* r = new engine::Ref<UIManager>();
  // The reset is registered on first access only; it empties the reference, so HasInstance is
  // false until another manager registers.
  static bool once = (SingletonRegistry::Add([] { RegisteredManager().Reset(); }), true);
  (void)once;
  return *r;
}

using PanelMap = std::unordered_map<std::type_index, engine::Ref<BasePanel>>;

// Never destroyed, like the registered manager; a destroyed panel's entry reads null.
PanelMap& Panels() {
  static auto* panels = new PanelMap();
  static bool once = (SingletonRegistry::Add([] { Panels().clear(); }), true);
  (void)once;
  return *panels;
}
}  // namespace

UIManager* UIManager::Instance() {
  if (UIManager* m = RegisteredManager().Get()) return m;
  engine::GameObject* go = engine::GameObject::Create("UIManager");
  // The reference is not set here; registration is left to the new component's Awake.
  return go->AddComponent<UIManager>();
}

bool UIManager::HasInstance() { return RegisteredManager().Get() != nullptr; }

BasePanel* UIManager::Find(const std::type_info& type) {
  const PanelMap& panels = Panels();
  const auto it = panels.find(std::type_index(type));
  return it == panels.end() ? nullptr : it->second.Get();
}

void UIManager::Register(BasePanel& panel) { Panels()[std::type_index(typeid(panel))] = engine::Ref<BasePanel>(&panel); }

void UIManager::Awake() {
  // The latest manager to awake takes the place of any earlier one.
  RegisteredManager() = engine::Ref<UIManager>(this);
  if (!canvas) canvas = gameObject().GetComponent<engine::Canvas>();
}

void UIManager::OnDestroy() {
  // A manager that has been replaced must not clear the reference to its successor.
  if (RegisteredManager().Get() == this) RegisteredManager().Reset();
}

engine::Vec2 UIManager::CanvasSize() const {
  if (canvas) {
    if (auto* rt = canvas->gameObject().GetComponent<engine::RectTransform>()) {
      const auto r = rt->rect();
      return {r.width, r.height};
    }
  }
  // Without a canvas or its rect, sizes fall back to a portrait layout, which also keeps the
  // divisions in UIToScreenPoint from meeting zero.
  return {720, 1280};
}

Vec3 UIManager::WorldToUGUI(const Vec3& pos) const {
  const engine::Vec2 size = CanvasSize();
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return Vec3(0);
  const Vec3 s = cam->WorldToScreenPoint(pos);
  const int W = engine::Screen::width();
  const int H = engine::Screen::height();
  // On a screen 1080 wide with a canvas 720 wide, screen x 810 gives (810 - 540) / 1080 * 720 =
  // 180.
  return {(s.x - static_cast<float>(W / 2)) / static_cast<float>(W) * size.x,
          (s.y - static_cast<float>(H / 2)) / static_cast<float>(H) * size.y, 0};
}

Vec3 UIManager::UIToScreenPoint(const Vec3& position) const {
  const engine::Vec2 size = CanvasSize();
  // The reverse mapping: canvas x 180 of 720 gives (0.25 + 0.5) * 1080 = 810.
  return {(position.x / size.x + 0.5f) * static_cast<float>(engine::Screen::width()),
          (position.y / size.y + 0.5f) * static_cast<float>(engine::Screen::height()), 0};
}

Vec3 UIManager::ScreenToWorldPoint(const Vec3& position) const {
  engine::Camera* cam = engine::Camera::main();
  // Without a main camera the point comes back unconverted.
  return cam ? cam->ScreenToWorldPoint(position) : position;
}

Vec3 UIManager::UIToWorldPoint(const Vec3& position) const {
  Vec3 screen = UIToScreenPoint(position);
  screen.z = 0;
  return ScreenToWorldPoint(screen);
}

std::string UIManager::Numdispose(const std::string& num) {
  engine::Log::Debug(num);
  if (num.size() < 5) return num;
  // Only digit strings are shortened; the suffix list ends at the twentieth magnitude.
  if (!std::all_of(num.begin(), num.end(), [](unsigned char c) { return std::isdigit(c); })) return num;
  const size_t L = num.size();
  const size_t g = (L - 4) / 3;
  if (g >= kSuffixes.size()) return num;
  std::string head = num.substr(0, (L - 4) % 3 + 1);
  if (num[L - 3 * g - 3] >= '5') head = std::to_string(std::stoll(head) + 1);
  return head + kSuffixes[g];
}

}  // namespace game

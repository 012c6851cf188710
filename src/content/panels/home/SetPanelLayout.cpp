#include "content/panels/PanelObject.h"
#include "content/panels/home/HomePanels.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "game/panels/SetPanel.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/TransparencyImage.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

// A knob 66 wide at 42 from the centre reaches 75 of the 85 units to the track's end, leaving a
// margin of 10. Resizing the knob or the track means working this out again.
constexpr float kKnobX = 42;  // the knob rests at -x while off and +x while on

// Plain pointers to the parts of one switch. The objects themselves live in the scene under the
// row, so the struct can be dropped once its fields are copied.
struct SwitchParts {
  engine::Toggle* toggle;
  GameObject* on;
  GameObject* off;
  engine::Transform* knob;
};

// A sliding switch that starts off; the panel moves the knob and swaps the backgrounds.
SwitchParts BuildSwitch(GameObject* row, const char* name, const char* onName, const char* offName, const char* knobName) {
  GameObject* sw = UI::CreateRect(name, row, {150, 0}, {170, 76});
  sw->AddComponent<game::TransparencyImage>();
  engine::Toggle* toggle = UI::AddToggle(sw, false);
  engine::Image* on = UI::CreateImage(onName, sw, {0, 0}, {170, 76}, Color::White(), W::Rounded(170, 76, 38, W::kGreen));
  engine::Image* off =
      UI::CreateImage(offName, sw, {0, 0}, {170, 76}, Color::White(), W::Rounded(170, 76, 38, Color::FromBytes(190, 190, 190)));
  engine::Image* knob =
      UI::CreateImage(knobName, sw, {-kKnobX, 0}, {66, 66}, Color::White(), W::Rounded(66, 66, 33, Color::White(), W::kBrown, 2));
  // The pictures cover the switch, so they let taps through to the object below that carries the
  // toggle.
  for (engine::Image* img : {on, off, knob}) img->raycastTarget = false;
  // Matches the toggle's starting value of false: the grey background shows and the knob stands at
  // -42. Change all three together if a switch should start on.
  on->gameObject().SetActive(false);
  // Filled by position, so the order must follow SwitchParts. The on and off backgrounds have the
  // same type, and swapping them would still compile.
  return {toggle, &on->gameObject(), &off->gameObject(), &knob->transform()};
}

}  // namespace

game::SetPanel* BuildSetPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::SetPanel>(uiRoot);
  UI::AddGroup(go, false);
  W::Dim(go);
  auto* panel = go->AddComponent<game::SetPanel>();
  GameObject* box = &W::Box("Box", go, {0, 40}, {600, 820})->gameObject();
  W::Label("Title", box, {0, 340}, {500, 80}, engine::Tr("settings"), 56, W::kOrange);

  GameObject* vibrateRow = UI::CreateRect("vibrate", box, {0, 220}, {500, 100});
  W::Picture("Icon", vibrateRow, {-200, 0}, 64, Icon::Star);
  W::Label("Text", vibrateRow, {-70, 0}, {180, 60}, engine::Tr("vibration"), 40);
  SwitchParts vib = BuildSwitch(vibrateRow, "toggle", "bg", "bg2", "switchImage");
  panel->toggle = vib.toggle;
  panel->bg = vib.on;
  panel->bg2 = vib.off;
  panel->switchImage = vib.knob;

  GameObject* musicRow = UI::CreateRect("music", box, {0, 100}, {500, 100});
  W::Picture("Icon", musicRow, {-200, 0}, 64, Icon::Star);
  W::Label("Text", musicRow, {-70, 0}, {180, 60}, engine::Tr("music"), 40);
  panel->soundToggle = BuildSwitch(musicRow, "soundToggle", "Background", "Background (1)", "Checkmark").toggle;

  // The keys, as on a desktop keyboard.
  GameObject* keys = UI::CreateRect("keys", box, {0, -100}, {540, 240});
  W::Label("Title", keys, {0, 95}, {520, 44}, engine::Tr("settings.keys"), 32, W::kOrange);
  W::Label("Mouse", keys, {0, 45}, {540, 40}, engine::Tr("settings.mouse"), 26);
  W::Label("Drop", keys, {0, 5}, {540, 40}, engine::Tr("settings.arrows"), 26);
  W::Label("Classic", keys, {0, -35}, {540, 40}, engine::Tr("settings.classic"), 26);
  W::Label("Back", keys, {0, -75}, {540, 40}, engine::Tr("settings.escape"), 26);

  panel->back = W::MainButton("back", box, {0, -310}, {280, 96}, engine::Tr("back"), W::kOrange);
  // The other language, named in itself; the switch rewrites every text on screen at once and is kept.
  W::MainButton("language", box, {205, 340}, {150, 64}, engine::Tr("settings.other_language"), W::kGreen)
      ->onClick.AddListener([] {
        using engine::Lang;
        Lang::Set(Lang::current() == Lang::Id::Zh ? Lang::Id::En : Lang::Id::Zh, true);
      });
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content

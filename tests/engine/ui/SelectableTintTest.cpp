#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

using engine::GameObject;
using engine::UI;

namespace {

// A button two groups deep, left idle for many frames before each change, so the tint it shows must come
// from the change itself and not from a per-frame visit.
struct TintFixture {
  GameObject* canvas;
  engine::CanvasGroup* outer;
  engine::CanvasGroup* inner;
  engine::Button* button;
  engine::Image* image;

  TintFixture() {
    engine::World::ResetForTests();
    uitest::FreshInput();
    canvas = UI::CreateCanvas();
    engine::Image* panel = UI::CreateImage("panel", canvas, {0, 0}, {400, 400});
    outer = panel->gameObject().AddComponent<engine::CanvasGroup>();
    engine::Image* row = UI::CreateImage("row", &panel->gameObject(), {0, 0}, {300, 300});
    inner = row->gameObject().AddComponent<engine::CanvasGroup>();
    image = UI::CreateImage("btn", &row->gameObject(), {0, 0}, {100, 100});
    button = UI::AddButton(&image->gameObject());
  }
  void Idle(int frames = 30) {
    for (int i = 0; i < frames; ++i) uitest::Frame();
  }
};

struct TintCase {
  const char* name;
  std::function<void(TintFixture&)> disable;
  std::function<void(TintFixture&)> enable;
};

}  // namespace

TEST(SelectableTint, AnIdleControlTintsAgainWhenWhatItShowsChanges) {
  const std::vector<TintCase> cases = {
      {"own flag", [](TintFixture& f) { f.button->interactable = false; },
       [](TintFixture& f) { f.button->interactable = true; }},
      {"group above", [](TintFixture& f) { f.outer->interactable = false; },
       [](TintFixture& f) { f.outer->interactable = true; }},
      {"nearest group", [](TintFixture& f) { f.inner->interactable = false; },
       [](TintFixture& f) { f.inner->interactable = true; }},
      {"group stops the walk up",
       [](TintFixture& f) {
         f.outer->interactable = false;
         f.Idle();
         f.inner->ignoreParentGroups = true;
         f.Idle();
         EXPECT_EQ(f.image->selectTint, f.button->normalColor) << "an ignoring group lets the control work";
         f.inner->ignoreParentGroups = false;
       },
       [](TintFixture& f) { f.outer->interactable = true; }},
      {"group component switched off",
       [](TintFixture& f) {
         f.inner->interactable = false;
         f.Idle();
         f.inner->SetEnabled(false);
         f.Idle();
         EXPECT_EQ(f.image->selectTint, f.button->normalColor) << "a disabled group gates nothing";
         f.inner->SetEnabled(true);
       },
       [](TintFixture& f) { f.inner->interactable = true; }},
  };
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.name);
    TintFixture f;
    f.Idle();
    EXPECT_EQ(f.image->selectTint, f.button->normalColor);
    c.disable(f);
    f.Idle(1);
    EXPECT_EQ(f.image->selectTint, f.button->disabledColor) << "shown in the frame of the change";
    f.Idle();
    EXPECT_EQ(f.image->selectTint, f.button->disabledColor);
    c.enable(f);
    f.Idle(1);
    EXPECT_EQ(f.image->selectTint, f.button->normalColor);
  }
}

TEST(SelectableTint, AControlShownAgainAfterItsGroupChangedWhileHiddenShowsTheNewState) {
  TintFixture f;
  f.Idle();
  f.image->gameObject().SetActive(false);
  f.Idle();
  f.outer->interactable = false;
  f.Idle();
  f.image->gameObject().SetActive(true);
  f.Idle(1);
  EXPECT_EQ(f.image->selectTint, f.button->disabledColor);
}

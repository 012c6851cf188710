/*
 * Checks when a toggle's state, its checkmark and its change handlers move together, first alone
 * and then in a group. State changes come from SetIsOn, from SetIsOnWithoutNotify and from clicks
 * sent through UIEventSystem. Handlers record what they receive, so a missing or repeated
 * notification shows up in the recorded list or counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

using engine::GameObject;
using engine::Toggle;
using engine::UI;

TEST(Toggle, OnlyARealChangeRunsTheHandlersOnce) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* canvas = UI::CreateCanvas();
  Toggle* t = UI::AddToggle(&UI::CreateImage("sound", canvas, {0, 0}, {100, 100})->gameObject(), true);
  engine::Image* check = UI::CreateImage("Checkmark", &t->gameObject(), {0, 0}, {50, 50});
  t->graphic = check;
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });

  t->SetIsOn(true);  // same value: nothing
  EXPECT_TRUE(seen.empty());
  t->SetIsOn(false);
  t->SetIsOn(false);
  t->SetIsOnWithoutNotify(true);
  // Only the first SetIsOn(false) reports: the second changes nothing, and the switch back on is
  // silent.
  EXPECT_EQ(seen, std::vector<bool>({false}));
  EXPECT_TRUE(t->isOn());
  // The checkmark follows even a silent change.
  EXPECT_EQ(check->fadeAlpha, 1.0f);

  ASSERT_TRUE(engine::UIEventSystem::Click(t->gameObject()));  // a click flips it
  // The silent call had left it on, so the click reports a second false in a row.
  EXPECT_EQ(seen, std::vector<bool>({false, false}));
  EXPECT_EQ(check->fadeAlpha, 0.0f);

  t->interactable = false;  // a click is refused; code may still set it
  EXPECT_FALSE(engine::UIEventSystem::Click(t->gameObject()));
  t->SetIsOn(true);
  EXPECT_EQ(seen, std::vector<bool>({false, false, true}));
}

TEST(Toggle, AGroupKeepsExactlyOneOn) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* canvas = UI::CreateCanvas();
  auto* group = canvas->AddComponent<engine::ToggleGroup>();
  std::vector<Toggle*> ts;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    Toggle* t = UI::AddToggle(&UI::CreateImage(std::string("t").append(std::to_string(i)), canvas, {i * 150.0f, 0}, {100, 100})->gameObject(),
                              i == 0);
    // Joining the group before the listener is added keeps the setup out of the counts.
    t->group = group;
    t->onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    ts.push_back(t);
  }
  ts[2]->SetIsOn(true);
  EXPECT_FALSE(ts[0]->isOn());
  EXPECT_TRUE(ts[2]->isOn());
  // Switching on the third turns off the first, and each runs its handler once; the second was
  // already off.
  EXPECT_EQ(changes, std::vector<int>({1, 0, 1}));

  // The click still counts as handled, though the state does not change.
  ASSERT_TRUE(engine::UIEventSystem::Click(ts[2]->gameObject()));  // the last one on stays on
  EXPECT_TRUE(ts[2]->isOn());
  EXPECT_EQ(changes, std::vector<int>({1, 0, 1}));
}

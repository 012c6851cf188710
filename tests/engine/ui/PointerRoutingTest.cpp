#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::UI;
using engine::UIEventSystem;
using engine::Vec2;

namespace {
// Two overlapping buttons under a canvas: "back" first, "front" later (drawn over it), each counting clicks.
struct Overlap {
  GameObject* canvas;
  Button* back;
  Button* front;
  int backClicks = 0;
  int frontClicks = 0;

  // back covers x from -100 to 100 and front from -50 to 150, so they share -50 to 100. The
  // listeners capture this, so an Overlap must not be copied or moved after construction.
  Overlap() {
    canvas = UI::CreateCanvas();
    back = UI::CreateButton("back", canvas, {0, 0}, {200, 200});
    front = UI::CreateButton("front", canvas, {50, 0}, {200, 200});
    back->onClick.AddListener([this] { ++backClicks; });
    front->onClick.AddListener([this] { ++frontClicks; });
  }
};

// Gives the name of the graphic hit, or "(none)", so that a miss can be compared like a hit.
std::string TopAt(Vec2 canvasPoint) {
  engine::Graphic* g = UIEventSystem::RaycastAt(uitest::Px(canvasPoint));
  return g ? g->gameObject().name : "(none)";
}
}  // namespace

TEST(PointerRouting, TopmostTargetFollowsDrawOrderAndSkipsWhatDoesNotBlock) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach the objects
    // through the Overlap passed in.
    void (*change)(Overlap&);
    const char* atOverlap;  // topmost at (100, 0), where both buttons lie
  };
  // The point (100, 0) lies on back's right edge, so the cases expecting "back" also need the edge
  // to count as inside. The badge is placed relative to front's centre at x = 50, which puts it at
  // 100, over the tested point.
  const Case cases[] = {
      {"later sibling on top", [](Overlap&) {}, "front"},
      {"moved to first sibling", [](Overlap& o) { o.front->transform().SetAsFirstSibling(); }, "back"},
      {"raycastTarget off passes through",
       [](Overlap& o) { o.front->gameObject().GetComponent<engine::Image>()->raycastTarget = false; }, "back"},
      {"inactive passes through", [](Overlap& o) { o.front->gameObject().SetActive(false); }, "back"},
      {"disabled graphic passes through",
       [](Overlap& o) { o.front->gameObject().GetComponent<engine::Image>()->SetEnabled(false); }, "back"},
      {"hidden group passes through",
       [](Overlap& o) { UI::AddGroup(&o.front->gameObject(), false); }, "back"},
      {"group at alpha 0 that still blocks catches the pointer",
       [](Overlap& o) { UI::AddGroup(&o.front->gameObject())->alpha = 0; }, "front"},
      {"a child sits over its parent",
       [](Overlap& o) { UI::CreateImage("badge", &o.front->gameObject(), {50, 0}, {20, 20}); }, "badge"},
  };
  for (const Case& c : cases) {
    engine::World::ResetForTests();
    uitest::FreshInput();
    Overlap o;
    c.change(o);
    EXPECT_EQ(TopAt({100, 0}), c.atOverlap) << c.name;
    // x = -90 is left of front's edge at -50, so back answers there whatever was done to front.
    EXPECT_EQ(TopAt({-90, 0}), "back") << c.name;
    EXPECT_EQ(TopAt({300, 300}), "(none)") << c.name;
  }
}

TEST(PointerRouting, IsPointerOverUIAnswersForTheCurrentPointer) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  Overlap o;
  // The group starts hidden. Its image lies well above the two buttons, so at (0, 400) nothing
  // else can answer.
  CanvasGroup* panel = UI::AddGroup(UI::CreateRect("panel", o.canvas, {0, 400}, {300, 100}), false);
  UI::CreateImage("bg", &panel->gameObject(), {0, 0}, {300, 100});

  uitest::MoveTo({0, 0});
  EXPECT_TRUE(engine::IsPointerOverUI());
  uitest::MoveTo({0, -400});
  EXPECT_FALSE(engine::IsPointerOverUI());
  uitest::MoveTo({0, 400});
  EXPECT_FALSE(engine::IsPointerOverUI()) << "a hidden panel lets the pointer through";
  UI::SetShown(panel, true);
  // The pointer has not moved; a frame runs so that the answer reflects the panel now being shown.
  uitest::Frame();
  EXPECT_TRUE(engine::IsPointerOverUI());
}

TEST(PointerRouting, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  Overlap o;

  uitest::Tap({100, 0});
  EXPECT_EQ(o.frontClicks, 1);
  EXPECT_EQ(o.backClicks, 0);

  // Pressed on one, released on the other: nobody clicked.
  uitest::Down({-90, 0});
  uitest::MoveTo({0, 0});
  // x = 200 is past front's right edge at 150, so this release meets neither button and the press
  // on back comes to nothing.
  uitest::Up({200, 0});
  EXPECT_EQ(o.backClicks, 0);
  EXPECT_EQ(o.frontClicks, 1);

  // Sliding off and back before release still counts (same button under the release).
  uitest::Down({120, 0});
  // (500, 500) is outside both buttons, while the release at (120, 50) is inside front again.
  uitest::MoveTo({500, 500});
  uitest::Up({120, 50});
  EXPECT_EQ(o.frontClicks, 2);

  // Not interactable (own flag or a group above): the press is taken but nothing runs, and it does not
  // fall through to the button underneath.
  o.front->interactable = false;
  uitest::Tap({100, 0});
  // Restored so that the second tap is refused by the group alone.
  o.front->interactable = true;
  UI::AddGroup(o.canvas)->interactable = false;
  uitest::Tap({100, 0});
  EXPECT_EQ(o.frontClicks, 2);
  EXPECT_EQ(o.backClicks, 0);
}

TEST(PointerRouting, DragInAScrollViewCancelsTheButtonPressAndScrolls) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* canvas = UI::CreateCanvas();
  GameObject* view = &UI::CreateImage("view", canvas, {0, 0}, {400, 400})->gameObject();
  GameObject* content = UI::CreateRect("content", view, {0, 0}, {1200, 400});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  // The content is 1200 wide in a view of 400, which leaves 800 units to scroll. That is the
  // divisor in the expected position below.
  scroll->content = content->GetComponent<engine::RectTransform>();
  scroll->vertical = false;
  Button* item = UI::CreateButton("item", content, {0, 0}, {200, 200});
  int clicks = 0, begins = 0, ends = 0;
  item->onClick.AddListener([&] { ++clicks; });
  scroll->onBeginDrag.AddListener([&] { ++begins; });
  scroll->onEndDrag.AddListener([&] { ++ends; });
  // 0.5 centres the content, so the item lies under the press at the origin.
  scroll->SetHorizontalNormalizedPosition(0.5f);

  uitest::Down({0, 0});
  EXPECT_TRUE(item->isPressed());
  // Passes the drag threshold: the scroll view takes over the pointer and the button loses its
  // press, so the release cannot click.
  uitest::MoveTo({-100, 0});
  EXPECT_FALSE(item->isPressed());
  EXPECT_TRUE(scroll->isDragging());
  uitest::Up({-100, 0});

  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  // Dragging left by 100 moves the view 100 / 800 = 0.125 further along, to 0.625.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f + 100.0f / 800.0f, 1e-4);

  // A press that stays put under the drag threshold is still a click.
  uitest::Down({-100, 0});
  // About 3.6 units from the press, short of what starts a drag.
  uitest::MoveTo({-103, 2});
  uitest::Up({-103, 2});
  EXPECT_EQ(clicks, 1);
}

TEST(PointerRouting, PointerEventsGetDownDragUpAndClickWithPositions) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* canvas = UI::CreateCanvas();
  GameObject* area = &UI::CreateImage("area", canvas, {0, 0}, {600, 600})->gameObject();
  auto* events = area->AddComponent<engine::PointerEvents>();
  std::vector<std::string> log;
  // Positions arrive in screen pixels: canvas x = 0 is the middle of a 720 wide screen, so it is
  // logged as 360, and 50 units further as 410. The log is captured by reference and must outlive
  // the listeners.
  auto record = [&](const char* what) {
    return [&log, what](Vec2 px) { log.push_back(std::string(what) + " " + std::to_string(int(px.x))); };
  };
  events->onDown.AddListener(record("down"));
  events->onDrag.AddListener(record("drag"));
  events->onUp.AddListener(record("up"));
  events->onClick.AddListener(record("click"));

  uitest::Down({0, 0});
  uitest::MoveTo({50, 0});
  uitest::MoveTo({100, 0});
  uitest::Up({100, 0});

  // Its own drag does not cancel its click (press and drag are the same handler).
  const std::vector<std::string> want = {"down 360", "drag 410", "drag 460", "up 460", "click 460"};
  EXPECT_EQ(log, want);
}

TEST(PointerRouting, ScriptedClickRoutesLikeATapAndRefusesWhatAPlayerCouldNotTap) {
  struct Case {
    const char* name;
    void (*change)(Overlap&);
    bool ok;
    const char* errorHas;
  };
  // The refusals cover what would stop a tap: the object or a group hides it, something is not
  // interactable, or another graphic lies on top. Alpha 0 is reported as hidden too, and the
  // covering graphic is named by its path.
  const Case cases[] = {
      {"shown and on top", [](Overlap&) {}, true, ""},
      {"clicking the label clicks its button",
       [](Overlap& o) { UI::AddText(UI::CreateRect("label", &o.front->gameObject()), "go")->raycastTarget = false; },
       true, ""},
      {"inactive", [](Overlap& o) { o.front->gameObject().SetActive(false); }, false, "inactive"},
      {"hidden panel", [](Overlap& o) { UI::AddGroup(o.canvas, false); }, false, "hidden"},
      {"faded out", [](Overlap& o) { UI::AddGroup(o.canvas)->alpha = 0; }, false, "hidden"},
      {"not interactable", [](Overlap& o) { o.front->interactable = false; }, false, "not interactable"},
      {"group not interactable", [](Overlap& o) { UI::AddGroup(o.canvas)->interactable = false; }, false,
       "not interactable"},
      {"covered", [](Overlap& o) { UI::CreateImage("cover", o.canvas, {0, 0}, {720, 1280}); }, false,
       "covered by Canvas/cover"},
  };
  for (const Case& c : cases) {
    engine::World::ResetForTests();
    uitest::FreshInput();
    Overlap o;
    c.change(o);
    GameObject* target = &o.front->gameObject();
    // Picks the target by the wording of the case name, so a case needs "label" in its name to
    // click the label, and other names must avoid the word. The path follows the parent chain from
    // the canvas.
    if (std::string(c.name).find("label") != std::string::npos) target = GameObject::Find("Canvas/front/label");
    std::string err;
    EXPECT_EQ(UIEventSystem::Click(*target, &err), c.ok) << c.name << ": " << err;
    EXPECT_NE(err.find(c.errorHas), std::string::npos) << c.name << ": " << err;
    EXPECT_EQ(o.frontClicks, c.ok ? 1 : 0) << c.name;
    // A refused click must not fall through to the button underneath.
    EXPECT_EQ(o.backClicks, 0) << c.name;
  }
}

namespace {
// A play field behind the screens: asks, each frame the pointer goes up, whether the UI has the pointer.
struct FieldProbe : engine::Component {
  std::vector<bool> answersOnRelease;
  void Update() override {
    if (engine::Input::GetMouseButtonUp(0)) answersOnRelease.push_back(engine::IsPointerOverUI());
  }
};
}  // namespace

TEST(PointerRouting, AReleaseOfAPressTheUITookStaysWithTheUIEvenWhenItsScreenCloses) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* canvas = UI::CreateCanvas();
  CanvasGroup* screen = UI::AddGroup(UI::CreateRect("screen", canvas, {0, 0}, {720, 1280}), true);
  Button* back = UI::CreateButton("back", &screen->gameObject(), {0, -300}, {280, 96});
  back->onClick.AddListener([screen] { UI::SetShown(screen, false); });
  auto* field = GameObject::Create("field")->AddComponent<FieldProbe>();

  uitest::Tap({0, -300});
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(screen->gameObject()), 0.0f) << "the click closed the screen";
  uitest::Tap({0, -300});  // the screen is gone: this one is the field's
  uitest::Down({0, 100});
  uitest::MoveTo({0, 120});
  uitest::Up({0, 120});
  ASSERT_EQ(field->answersOnRelease.size(), 3u);
  EXPECT_TRUE(field->answersOnRelease[0]) << "the release that closed the screen is not the field's";
  EXPECT_FALSE(field->answersOnRelease[1]);
  EXPECT_FALSE(field->answersOnRelease[2]);
  uitest::Frame();
  EXPECT_FALSE(engine::IsPointerOverUI());
}

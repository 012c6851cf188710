#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/Splash.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/field/BattleManager.h"
#include "game/shell/MonoSingleton.h"
#include "game/shell/UIManager.h"
#include "game/shell/Utils.h"
#include "support/GameHarness.h"
#include "support/GameTest.h"

using namespace game;

namespace {

// Up to four digits stay as they are; longer numbers are divided by 1000 until few digits are
// left, then rounded. 12999 is 12.999 thousand and gives 13k. Rounding does not move on to the
// next suffix, so 999999 becomes 1000k and not 1M. Text with a non-digit, an empty text and a
// number beyond the last suffix come back unchanged.
TEST(Numdispose, ShortensDigitStrings) {
  const std::pair<std::string, std::string> cases[] = {
      {"1234", "1234"},   {"12345", "12k"}, {"12999", "13k"},     {"123456", "123k"},
      {"1234567", "1M"},  {"12345678", "12M"}, {"999999", "1000k"}, {"12a45", "12a45"},
      {std::string(64, '9'), std::string(64, '9')}, {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(UIManager::Numdispose(in), out) << in;
  // The twentieth suffix is the last one.
  EXPECT_EQ(UIManager::Numdispose("1" + std::string(60, '0')), "1Q");
}

// An empty singleton component, so the tests see the base class's behaviour alone.
class Solo : public MonoSingleton<Solo> {};

TEST(MonoSingleton, SecondComponentDestroysItselfAndInstanceIsFoundOrCreated) {
  testing_support::GameTest::ResetGlobals();
  auto* first = engine::GameObject::Create("a")->AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(), first);
  auto* dupGo = engine::GameObject::Create("b");
  engine::Ref<engine::GameObject> dupRef(dupGo);
  auto* dup = dupGo->AddComponent<Solo>();
  EXPECT_TRUE(dup->IsDuplicate());
  engine::World::Get().Frame(1.0f / 60.0f);
  EXPECT_FALSE(dupRef);
  EXPECT_TRUE(first->gameObject().persistent());

  testing_support::GameTest::ResetGlobals();
  Solo* made = Solo::Create();  // none in the scene: a hidden holder is made
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Solo::Create(), made);
  EXPECT_TRUE(made->gameObject().persistent());
  EXPECT_EQ(Solo::Instance(), made);
  engine::World::ResetForTests();
}

#ifndef NDEBUG
// Wiring mistakes stop a debug build with a message that names them.
TEST(WiringDeathTest, MistakesStopADebugBuildByName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    void (*run)();
  } cases[] = {
      {"Solo asked for before it exists", [] {
         testing_support::GameTest::ResetGlobals();
         Solo::Instance();
       }},
      {"BattleManager.audio is not set by the scene", [] {
         testing_support::GameTest::ResetGlobals();
         engine::GameObject::Create("field")->AddComponent<BattleManager>();
         engine::World::Get().Frame(1.0f / 60.0f);
       }},
      {"ClassicBattleManager.squareList needs one marker per cell", [] {
         testing_support::GameTest::ResetGlobals();
         engine::GameObject::Create("classic")->AddComponent<ClassicBattleManager>();
         engine::World::Get().Frame(1.0f / 60.0f);
       }},
  };
  for (const auto& c : cases) EXPECT_DEATH(c.run(), c.what);
  engine::World::ResetForTests();
}
#endif

TEST(UIManager, CoordinateHelpersOnTheReferenceScreen) {
  testing_support::GameTest::ResetGlobals();
  engine::Screen::SetSize(1080, 1920);
  auto* camGo = engine::GameObject::Create("cam");
  camGo->tag = "MainCamera";
  camGo->AddComponent<engine::Camera>();
  auto* ui = UIManager::Instance();
  // The middle of the view maps to the canvas centre, the corner to half the canvas.
  const engine::Vec3 centre = ui->WorldToUGUI({0, 0, 10});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  const engine::Vec3 s = ui->UIToScreenPoint({360, 640, 0});
  EXPECT_NEAR(s.x, 1080, 1e-3);
  EXPECT_NEAR(s.y, 1920, 1e-3);
  const engine::Vec3 u = Utils::WorldToUI({0, 0, 10});
  EXPECT_NEAR(u.x, 0, 1e-3);
  auto* cam = engine::Camera::main();
  const engine::Vec3 corner = cam->ViewportToWorldPoint({1, 1, 10});
  const engine::Vec3 c = Utils::WorldToUI(corner);
  EXPECT_NEAR(c.x, 360, 0.05);
  EXPECT_NEAR(c.y, 640, 0.05);
  engine::Screen::SetSize(720, 1280);
  engine::World::ResetForTests();
}

TEST(Splash, BarCountsToOneHundredThenMainLoads) {
  testing_support::GameHarness game;
  game.LoadSplash();
  auto* bar = game.Find("Splash/Slider")->GetComponent<engine::Image>();
  auto* label = game.Find("Splash/Text")->GetComponent<engine::Text>();
  float last = 0;
  bool stepsOfOne = true;
  int seen100 = 0;
  // The 300 frames are a limit against a loader that never finishes; the loop normally ends when
  // the main scene appears.
  for (int i = 0; i < 300 && !game.Find("Main"); ++i) {
    game.Frames(1);
    // The bar and the label go away with the splash scene, so their pointers must not be read
    // after this point.
    if (!game.Find("Splash")) break;
    const float f = bar->fillAmount;
    // One percent per end of frame: at most two in the frame where the loader first advances.
    if (f - last > 0.0201f) stepsOfOne = false;  // one percent per frame, never a jump
    if (label->text == "100%") ++seen100;
    last = f;
  }
  EXPECT_TRUE(stepsOfOne);
  // The full bar has to be on show for at least one frame before the scenes change.
  EXPECT_GE(seen100, 1);
  EXPECT_NE(game.Find("Main"), nullptr);
  EXPECT_EQ(game.Find("Splash"), nullptr);
}

}  // namespace

// Scenario paths: `a//b` skips any boxes in between, and `tree` lists what a path can name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Canvas/UIRoot/HomePanel/Box/Row/setBtn, a second Box without the button, and a hidden tip.
struct PathScene {
  // The world owns these objects, so the pointers hold only until the next reset.
  PathScene() {
    World::ResetForTests();
    canvas = GameObject::Create("Canvas");
    GameObject* root = GameObject::Create("UIRoot", &canvas->transform());
    home = GameObject::Create("HomePanel", &root->transform());
    // This Box comes first and its Row is empty, so a search that settles for the first match runs
    // into a dead end.
    GameObject* emptyBox = GameObject::Create("Box", &home->transform());
    GameObject::Create("Row", &emptyBox->transform());
    GameObject* box = GameObject::Create("Box", &home->transform());
    GameObject* row = GameObject::Create("Row", &box->transform());
    button = GameObject::Create("setBtn", &row->transform());
    tip = GameObject::Create("tip", &box->transform());
    // Hidden on purpose: a path has to find inactive objects too.
    tip->SetActive(false);
  }
  GameObject* canvas;
  GameObject* home;
  GameObject* button;
  GameObject* tip;
};

}  // namespace

TEST(ScenarioPath, DoubleSlashFindsAtAnyDepthAndTriesEveryCandidate) {
  PathScene s;
  // Paths need not start at the top: HomePanel lies two levels down and setBtn stands alone, yet
  // both are found. A path without any name, such as // or the empty one, finds nothing.
  const struct {
    const char* path;
    GameObject* expected;
  } cases[] = {
      {"HomePanel/Box/Row/setBtn", s.button},  // the first Box leads nowhere: the second is tried
      {"HomePanel//setBtn", s.button},
      {"Canvas//setBtn", s.button},
      {"Canvas//HomePanel//Row/setBtn", s.button},
      {"HomePanel//Box/tip", s.tip},
      {"setBtn", s.button},
      {"HomePanel//nothing", nullptr},
      {"HomePanel/setBtn", nullptr},  // one slash is one level
      {"//", nullptr},
      {"", nullptr},
  };
  // FindPath returns the object itself, so comparing pointers also shows that the right one of two
  // equal names was reached.
  for (const auto& c : cases) EXPECT_EQ(GameObject::FindPath(c.path), c.expected) << c.path;
}

TEST(ScenarioPath, TreeListsPathNameAndActiveStateOfEverythingBelow) {
  PathScene s;
  std::vector<std::string> lines;
  ScenarioRunner runner;
  ScenarioRunner::Hooks hooks;
  // The hook keeps a reference to lines, which is declared before the runner and so outlives it.
  hooks.print = [&](const std::string& l) { lines.push_back(l); };
  runner.SetHooks(hooks);
  runner.LoadText("tree HomePanel//Box/tip\ntree\n");
  // Both commands finish within one call, since neither waits for a frame.
  EXPECT_EQ(runner.BeforeFrame(), ScenarioRunner::Status::Finished) << runner.failure();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "tree Canvas/UIRoot/HomePanel/Box/tip  name=\"tip\"  active=false");
  EXPECT_EQ(lines[1], "tree Canvas  name=\"Canvas\"  active=true");
  // One line from the first command, then nine objects: Canvas, UIRoot, HomePanel, two Box, two
  // Row, setBtn and tip.
  EXPECT_EQ(lines.size(), 1u + 9u) << "the whole scene without a path";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "tree Canvas/UIRoot/HomePanel/Box/Row/setBtn  name=\"setBtn\"  active=true"),
            lines.end());

  // The same runner takes a new script. The second argument is the name that failure messages put
  // before the line number.
  runner.LoadText("tree NoSuchPanel\n", "t.txt");
  EXPECT_EQ(runner.BeforeFrame(), ScenarioRunner::Status::Failed);
  // The message gives the place and the command as written, then the reason on an indented second
  // line.
  EXPECT_NE(runner.failure().find("t.txt:1: tree NoSuchPanel\n  no object at NoSuchPanel"), std::string::npos)
      << runner.failure();
}

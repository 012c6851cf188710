// A label too wide for its box takes the largest smaller size that fits: the size found from the
// proportional guess is the one a size-by-size search from the top finds, for every English text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/panels/hud/HudWidgets.h"
#include "content/panels/hud/LabelFit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextStyle.h"

namespace {

int SizeBySize(const std::string& text, int fontSize, float width) {
  engine::TextStyle style;
  style.fontSize = fontSize;
  while (style.fontSize > 12 && engine::TextRasterizer::Measure(text, style).x > width - 4) --style.fontSize;
  return style.fontSize;
}

TEST(LabelFit, FittedSizeIsTheLargestThatFits) {
  std::ifstream in(std::string(NM_SOURCE_DIR) + "/assets/lang/en.json");
  ASSERT_TRUE(in);
  const nlohmann::json table = nlohmann::json::parse(in);
  const std::string tooLong(40, 'W');
  std::vector<std::string> texts = {"", "W", "Number Merge", tooLong};
  for (const auto& [key, value] : table.items()) {
    if (!value.is_string()) continue;
    const std::string s = value.get<std::string>();
    if (s.find('<') == std::string::npos && s.find('\n') == std::string::npos) texts.push_back(s);
  }
  struct Box {
    int fontSize;
    float width;
  };
  // The table has texts that must shrink, and some that cannot shrink enough.
  ASSERT_LT(content::LabelFit::FittedSize("Number Merge", 40, 160), 40);
  ASSERT_EQ(content::LabelFit::FittedSize(tooLong, 40, 160), 12);
  const Box boxes[] = {{40, 160}, {32, 260}, {28, 90}, {12, 20}, {13, 1}, {36, -10}};
  for (const std::string& text : texts) {
    for (const Box& b : boxes) {
      EXPECT_EQ(content::LabelFit::FittedSize(text, b.fontSize, b.width), SizeBySize(text, b.fontSize, b.width))
          << "\"" << text << "\" at " << b.fontSize << " in " << b.width;
    }
  }
}

// A label on a screen that starts hidden is fitted when the screen is first shown, to the text it was made
// with; one on screen is fitted at once, also inside a scene's build; a size set by hand meanwhile stays.
TEST(LabelFit, AHiddenLabelIsFittedWhenFirstShown) {
  engine::World::ResetForTests();
  engine::Lang::Set(engine::Lang::Id::En, false);
  const std::string text = "Number Merge";
  const int fitted = content::LabelFit::FittedSize(text, 40, 160);
  ASSERT_LT(fitted, 40);
  for (bool inBuild : {false, true}) {
    SCOPED_TRACE(inBuild ? "in a build" : "at run time");
    engine::World& w = engine::World::Get();
    if (inBuild) w.BeginBatch();
    engine::GameObject* canvas = engine::UI::CreateCanvas("Canvas");
    engine::GameObject* shown = engine::UI::CreateStretched("Shown", canvas);
    engine::GameObject* hidden = engine::UI::CreateStretched("Hidden", canvas);
    engine::GameObject* byHand = engine::UI::CreateStretched("ByHand", canvas);
    // At run time a screen is hidden before its labels are made; in a build, at any time before its end.
    if (!inBuild) {
      hidden->SetActive(false);
      byHand->SetActive(false);
    }
    engine::Text* a = content::HudWidgets::Label("a", shown, {0, 0}, {160, 60}, text, 40);
    engine::Text* b = content::HudWidgets::Label("b", hidden, {0, 0}, {160, 60}, text, 40);
    engine::Text* c = content::HudWidgets::Label("c", byHand, {0, 0}, {160, 60}, text, 40);
    hidden->SetActive(false);
    byHand->SetActive(false);
    c->fontSize = fitted - 3;
    b->text = "A text set later, much longer than the one it was made with";
    if (inBuild) w.EndBatch();
    EXPECT_EQ(a->fontSize, fitted);
    EXPECT_EQ(b->fontSize, 40);
    hidden->SetActive(true);
    byHand->SetActive(true);
    EXPECT_EQ(b->fontSize, fitted);
    EXPECT_EQ(c->fontSize, fitted - 3);
    engine::World::ResetForTests();
  }
  engine::Lang::Set(engine::Lang::Id::Zh, false);
}

}  // namespace


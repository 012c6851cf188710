// A label too wide for its box takes the largest smaller size that fits: the size found from the
// proportional guess is the one a size-by-size search from the top finds, for every English text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/panels/hud/LabelFit.h"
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

}  // namespace

/*
 * Checks that marked-up label text splits into runs of one style each, and that Strip leaves just
 * the visible text. Parse gets a base colour and size, which hold wherever no tag overrides them.
 * Malformed tags must come through as plain characters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RichText.h"

using engine::Color;
using engine::RichText;
using engine::TextRun;

TEST(RichText, ParsesTheTagsTheLabelsUse) {
  engine::World::ResetForTests();
  const Color base = Color::White();
  const Color yellow = Color::FromBytes(0xFF, 0xF0, 0x00);
  struct Case {
    const char* text;
    std::vector<TextRun> want;
  };
  // Nested tags combine into one run, and closing them restores the base style. Eight colour
  // digits carry alpha last: 80 in hex is 128.
  const Case cases[] = {
      {"<color=#FFF000><size=80>2048</size></color>", {{"2048", yellow, 80}}},
      {"合成<color=#FFF000><size=80>2048</size></color>解锁",
       {{"合成", base, 30}, {"2048", yellow, 80}, {"解锁", base, 30}}},
      {"a<b>b</b>", {{"a", base, 30}, {"b", base, 30, true}}},
      {"<color=#FF000080>x</color>y", {{"x", Color::FromBytes(255, 0, 0, 128), 30}, {"y", base, 30}}},
      // Not tags: kept as text.
      {"1 < 2 > 0", {{"1 < 2 > 0", base, 30}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", base, 30}}},
      {"<size=abc>x", {{"<size=abc>x", base, 30}}},
      // A stray closing tag is text; an open tag runs to the end.
      {"x</size><size=40>y", {{"x</size>", base, 30}, {"y", base, 40}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, base, 30), c.want) << c.text;
  EXPECT_EQ(RichText::Strip("<color=#FFF000><size=80>2048</size></color>"), "2048");
}

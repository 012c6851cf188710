#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::TextRasterizer;
using engine::TextStyle;

namespace {
// Counts pixels more than half opaque: with four bytes to a pixel, the alpha is at 3, 7, 11 and so
// on.
int OpaquePixels(const engine::Texture& t) {
  int n = 0;
  for (size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 128;
  return n;
}
}  // namespace

// A run ends where size or colour changes, so the bold tag disappears and its text joins its
// neighbours as "abc". A tag that is unknown or has a bad value stays in the text as typed,
// closing tag included.
TEST(TextRasterizer, ParsesColourAndSizeTags) {
  engine::World::ResetForTests();
  TextStyle base;
  base.fontSize = 30;
  base.color = Color::White();
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, int>> runs;  // text, size
  } cases[] = {
      {"plain", {{"plain", 30}}},
      {"<color=#FFF000><size=80>2048</size></color>", {{"2048", 80}}},
      {"合成<size=50>2048</size>开启", {{"合成", 30}, {"2048", 50}, {"开启", 30}}},
      {"a<b>b</b>c", {{"abc", 30}}},
      {"<size=x>1</size> <oops>", {{"<size=x>1</size> <oops>", 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = TextRasterizer::Parse(c.text, base);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first);
      EXPECT_EQ(runs[i].size, c.runs[i].second);
    }
  }
  const auto yellow = TextRasterizer::Parse("<color=#FFF000>x</color>y", base);
  ASSERT_EQ(yellow.size(), 2u);
  EXPECT_EQ(yellow[0].color, Color::FromBytes(255, 240, 0));
  // The closing tag brings back the base colour.
  EXPECT_EQ(yellow[1].color, Color::White());
}

TEST(TextRasterizer, DrawsChineseAndCachesStillTexts) {
  engine::World::ResetForTests();
  ASSERT_FALSE(engine::FontLibrary::FontFile().empty()) << "no font with Chinese glyphs";
  TextRasterizer::ClearCache();
  TextStyle s;
  s.fontSize = 40;
  const uint64_t before = TextRasterizer::rasterizationCount();
  auto a = TextRasterizer::Rasterize("球球模式", s);
  ASSERT_TRUE(a);
  EXPECT_GT(OpaquePixels(*a), 200) << "Chinese glyphs missing";
  // Four full-width glyphs at size 40 take about 160 pixels, so a width over 120 shows that none
  // was dropped.
  EXPECT_GT(a->width(), 3 * 40);
  // The same text and style again: no new rasterisation, the same texture.
  EXPECT_EQ(TextRasterizer::Rasterize("球球模式", s), a);
  EXPECT_EQ(TextRasterizer::rasterizationCount(), before + 1);
  // Any change of style is a new picture.
  s.color = Color(1, 0, 0);
  auto red = TextRasterizer::Rasterize("球球模式", s);
  EXPECT_NE(red, a);
  EXPECT_EQ(TextRasterizer::rasterizationCount(), before + 2);
  // Wrapping makes it taller and narrower.
  s.wrapWidth = 90;
  auto wrapped = TextRasterizer::Rasterize("球球模式", s);
  EXPECT_LE(wrapped->width(), 90);
  EXPECT_GE(wrapped->height(), a->height() * 2 - 4);
  // The big rich-text number is taller than the plain line.
  TextStyle plain;
  plain.fontSize = 30;
  auto big = TextRasterizer::Rasterize("合成<size=80>2048</size>", plain);
  EXPECT_GT(big->height(), 70);
}

TEST(TextRasterizer, CacheIsBounded) {
  engine::World::ResetForTests();
  TextRasterizer::ClearCache();
  TextRasterizer::SetCacheCapacity(8);
  TextStyle s;
  s.fontSize = 16;
  // Twenty different texts go through eight places, leaving "12" to "19". Asking for "19" then
  // costs no rasterisation, while "0" has to be drawn again.
  for (int i = 0; i < 20; ++i) TextRasterizer::Rasterize(std::to_string(i), s);
  EXPECT_EQ(TextRasterizer::cacheSize(), 8u);
  // The most recent survive, the oldest went.
  const uint64_t n = TextRasterizer::rasterizationCount();
  TextRasterizer::Rasterize("19", s);
  EXPECT_EQ(TextRasterizer::rasterizationCount(), n);
  TextRasterizer::Rasterize("0", s);
  EXPECT_EQ(TextRasterizer::rasterizationCount(), n + 1);
  // The capacity belongs to the class, so the small limit is lifted before other tests run.
  TextRasterizer::SetCacheCapacity(512);
}

// A line never starts with "，" or "。": the glyph before the mark goes down with it.
TEST(TextRasterizer, ChinesePunctuationNeverStartsALine) {
  TextStyle s;
  s.fontSize = 32;
  auto one = TextRasterizer::Rasterize("一", s);
  ASSERT_NE(one, nullptr);
  s.wrapWidth = one->width() * 3 + 2;  // three glyphs a line
  for (const char* mark : {"，", "。", "！"}) {
    auto plain = TextRasterizer::Rasterize("一二三四", s);
    auto punct = TextRasterizer::Rasterize(std::string("一二三") + mark, s);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(punct, nullptr);
    // "一二三" / "四" is three glyphs wide; "一二" / "三，" only two.
    EXPECT_LT(punct->width(), plain->width() - one->width() / 2) << mark;
    EXPECT_EQ(punct->height(), plain->height()) << mark;
  }
}

// Start-up asks for many sizes and outlines; the font file is read once for all of them, whether found
// through fontconfig or named on the command line, and every face draws.
TEST(FontLibrary, OneReadOfTheFileServesEverySizeAndOutline) {
  engine::World::ResetForTests();
  for (int named = 0; named < 2; ++named) {
    engine::FontLibrary::SetFontFile("");
    if (named) {
      const std::string found = engine::FontLibrary::FontFile();
      ASSERT_FALSE(found.empty());
      engine::FontLibrary::SetFontFile(found);
    }
    // The count is taken after the lookup above, so the limit of one read covers just the ten
    // faces below: five sizes, each with and without an outline.
    const int before = engine::FontLibrary::FileReads();
    for (int size : {18, 24, 36, 60, 80}) {
      for (int outline : {0, 2}) ASSERT_NE(engine::FontLibrary::Get(size, outline), nullptr) << size << " " << outline;
    }
    EXPECT_LE(engine::FontLibrary::FileReads() - before, 1) << "named " << named;
    TextRasterizer::ClearCache();
    TextStyle style;
    style.fontSize = 40;
    style.outline = 2;
    const auto t = TextRasterizer::Rasterize("红包 2048", style);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(OpaquePixels(*t), 50);
  }
  engine::FontLibrary::SetFontFile("");
}

// A lead byte whose continuation bytes are missing does not swallow the letters after it.
// The window's start looks the font up on a thread of its own; whatever asks first waits for it and gets
// what a lookup on the spot gets, with its warning, and the same pictures. Run under ThreadSanitizer too.
TEST(FontLibrary, ResolvingInTheBackgroundGivesTheSameFont) {
  engine::World::ResetForTests();
  engine::FontLibrary::SetFontFile("");
  const std::string direct = engine::FontLibrary::FontFile();
  ASSERT_FALSE(direct.empty());
  TextRasterizer::ClearCache();
  TextStyle style;
  style.fontSize = 36;
  style.outline = 2;
  const std::vector<uint8_t> drawn = TextRasterizer::Rasterize("红包 2048", style)->pixels();
  struct Case {
    std::string named;
    bool warns;
    std::string expected;
  } cases[] = {{"", false, direct}, {direct, false, direct}, {"/nonexistent/nm-font.ttf", true, direct}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    engine::Log::ClearHistory();
    engine::FontLibrary::SetFontFile(c.named);
    const int before = engine::FontLibrary::FileReads();
    engine::FontLibrary::ResolveInBackground();
    // The main thread goes on meanwhile; the first use joins the lookup.
    TextRasterizer::ClearCache();
    const auto t = TextRasterizer::Rasterize("红包 2048", style);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(engine::FontLibrary::FontFile(), c.expected);
    EXPECT_EQ(t->pixels(), drawn);
    EXPECT_LE(engine::FontLibrary::FileReads() - before, 2);
    EXPECT_EQ(engine::Log::Contains("font file not found"), c.warns);
  }
  engine::FontLibrary::SetFontFile("");
}

TEST(TextRasterizer, InvalidUtf8IsDrawnAsTheReplacementCharacter) {
  engine::World::ResetForTests();
  ASSERT_FALSE(engine::FontLibrary::FontFile().empty()) << "no font with Chinese glyphs";
  TextStyle s;
  s.fontSize = 40;
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::string bad, same;
  } cases[] = {{"\xE4" "AB", r + "AB"}, {"x\xF0\x9F" "yz", "x" + r + "yz"}, {"\xC0\xAF" "12", r + "12"}};
  for (const auto& c : cases) {
    const engine::Vec2 bad = TextRasterizer::Measure(c.bad, s), same = TextRasterizer::Measure(c.same, s);
    EXPECT_EQ(bad.x, same.x) << c.same;
    EXPECT_GT(bad.x, TextRasterizer::Measure(r, s).x) << c.same << ": the letters after it are drawn";
  }
}

// Measuring lays the text out without drawing it, and gives the size of the picture it would draw.
TEST(TextRasterizer, MeasureIsThePictureSizeWithoutDrawing) {
  engine::World::ResetForTests();
  ASSERT_FALSE(engine::FontLibrary::FontFile().empty()) << "no font with Chinese glyphs";
  struct Case {
    const char* text;
    int size;
    int outline;
    int wrap;
    bool rich;
  } cases[] = {{"Number Merge", 40, 0, 0, false},      {"合成数字", 84, 0, 0, false},
               {"two\nlines", 30, 2, 0, false},         {"a long line that wraps at the box", 24, 0, 120, false},
               {"<size=80>2048</size> to open", 30, 3, 0, true}, {" ", 20, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextStyle s;
    s.fontSize = c.size;
    s.outline = c.outline;
    s.wrapWidth = c.wrap;
    s.richText = c.rich;
    TextRasterizer::ClearCache();
    const uint64_t drawn = TextRasterizer::rasterizationCount();
    const engine::Vec2 measured = TextRasterizer::Measure(c.text, s);
    EXPECT_EQ(TextRasterizer::rasterizationCount(), drawn);
    auto tex = TextRasterizer::Rasterize(c.text, s);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(measured.x, tex->width());
    EXPECT_EQ(measured.y, tex->height());
    EXPECT_EQ(TextRasterizer::Measure(c.text, s).x, tex->width());
  }
}

// Fitting a label measures it at sizes it never draws; those faces close once idle, the faces drawn with
// stay, and a closed size measures and draws the same when it is asked for again.
TEST(FontLibrary, FacesOnlyMeasuredWithCloseWhenIdleAndDrawnOnesStay) {
  engine::World::ResetForTests();
  engine::FontLibrary::CloseAll();
  TextRasterizer::ClearCache();
  TextStyle drawn;
  drawn.fontSize = 30;
  const auto picture = TextRasterizer::Rasterize("红包 2048", drawn);
  ASSERT_NE(picture, nullptr);
  const std::vector<uint8_t> pixels = picture->pixels();
  std::vector<engine::Vec2> measured;
  for (int size : {21, 22, 23}) {
    TextStyle s;
    s.fontSize = size;
    measured.push_back(TextRasterizer::Measure("当前拥有的分红彩瓜", s));
  }
  const int open = engine::FontLibrary::OpenFaces();
  EXPECT_EQ(open, 4);
  EXPECT_EQ(engine::FontLibrary::CloseIdleMeasuringFaces(30), 0) << "asked for this frame";
  for (int i = 0; i < 30; ++i) engine::World::Get().Frame(1.0f / 60.0f);
  EXPECT_EQ(engine::FontLibrary::CloseIdleMeasuringFaces(30), 3);
  EXPECT_EQ(engine::FontLibrary::OpenFaces(), 1);
  for (int i = 0; i < 3; ++i) {
    TextStyle s;
    s.fontSize = 21 + i;
    EXPECT_EQ(TextRasterizer::Measure("当前拥有的分红彩瓜", s), measured[static_cast<size_t>(i)]) << s.fontSize;
  }
  TextRasterizer::ClearCache();
  EXPECT_EQ(TextRasterizer::Rasterize("红包 2048", drawn)->pixels(), pixels);
  for (int i = 0; i < 30; ++i) engine::World::Get().Frame(1.0f / 60.0f);
  EXPECT_EQ(engine::FontLibrary::CloseIdleMeasuringFaces(30), 3);
  EXPECT_EQ(engine::FontLibrary::OpenFaces(), 1) << "the face drawn with stays however long it is idle";
}

// A picture nobody asked for in the given number of frames leaves the cache (a loading screen's
// percentages, once the next scene is up); one asked for each frame stays, and a dropped one is drawn
// again the same when asked for.
TEST(TextRasterizer, DropIdleLetsGoOfTextsNotAskedForAndKeepsTheRest) {
  engine::World::ResetForTests();
  TextRasterizer::ClearCache();
  TextStyle s;
  s.fontSize = 40;
  const std::vector<uint8_t> old = TextRasterizer::Rasterize("37%", s)->pixels();
  ASSERT_NE(TextRasterizer::Rasterize("得分", s), nullptr);
  for (int i = 0; i < 60; ++i) {
    engine::World::Get().Frame(1.0f / 60.0f);
    TextRasterizer::Rasterize("得分", s);
  }
  const uint64_t before = TextRasterizer::rasterizationCount();
  EXPECT_EQ(TextRasterizer::DropIdle(60), 1u);
  EXPECT_EQ(TextRasterizer::cacheSize(), 1u);
  TextRasterizer::Rasterize("得分", s);
  EXPECT_EQ(TextRasterizer::rasterizationCount(), before) << "the text shown every frame stayed";
  EXPECT_EQ(TextRasterizer::Rasterize("37%", s)->pixels(), old);
  EXPECT_EQ(TextRasterizer::rasterizationCount(), before + 1);
}

// One reading of UTF-8 for every text the game takes in: fonts' callers, the native library, servers and
// the log.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

using engine::Utf8;

namespace {

const std::string R = "\xEF\xBF\xBD";

struct Case {
  const char* what;
  std::string in, valid;
};

const Case kCases[] = {
    {"plain", "abc", "abc"},
    {"Chinese", "合成2048", "合成2048"},
    {"a four-byte character", "\xF0\x9F\x8E\x81!", "\xF0\x9F\x8E\x81!"},
    {"a stray byte", "a\xFF" "b", "a" + R + "b"},
    {"a lone continuation byte", "a\x80" "b", "a" + R + "b"},
    {"a lead without its continuation bytes", "\xE4" "AB", R + "AB"},
    {"a lead with one of two continuation bytes", "\xE4\xB8" "A", R + "A"},
    {"cut short at the end", "\xE9\x87", R},
    {"an overlong slash", "\xC0\xAF" "x", R + "x"},
    {"an overlong zero", "\xE0\x80\x80", R},
    {"a surrogate", "\xED\xA0\x80x", R + "x"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", R},
    {"a five-byte lead", "\xF8\x88\x80\x80\x80" "z", R + "z"},
    {"a NUL is a character", std::string("a\0b", 3), std::string("a\0b", 3)},
};

}  // namespace

TEST(Utf8Test, InvalidSequencesReadAsOneReplacement) {
  for (const Case& c : kCases) {
    EXPECT_EQ(Utf8::Valid(c.in), c.valid) << c.what;
    EXPECT_EQ(Utf8::IsValid(c.in), c.in == c.valid) << c.what;
    // Decoding one point at a time agrees with the whole-text form.
    std::string again;
    for (size_t i = 0; i < c.in.size();) {
      const size_t at = i;
      const uint32_t cp = Utf8::Next(c.in, i);
      ASSERT_GT(i, at) << c.what;
      if (cp == Utf8::kReplacement && Utf8::SequenceLength(c.in, at) == 0) {
        again += R;
      } else {
        again.append(c.in, at, i - at);
      }
    }
    EXPECT_EQ(again, c.valid) << c.what;
  }
  size_t i = 0;
  EXPECT_EQ(Utf8::Next("\xE4\xB8\xAD", i), 0x4E2Du);
  EXPECT_EQ(i, 3u);
}

TEST(Utf8Test, CutsNeverFallInsideACharacter) {
  const std::string text = "ab合成";
  EXPECT_EQ(Utf8::CutPoint(text, 100), text.size());
  EXPECT_EQ(Utf8::CutPoint(text, 2), 2u);
  EXPECT_EQ(Utf8::CutPoint(text, 3), 2u);
  EXPECT_EQ(Utf8::CutPoint(text, 4), 2u);
  EXPECT_EQ(Utf8::CutPoint(text, 5), 5u);
}

// What a server or the native library sends reaches the log and the terminal as valid UTF-8, escaped,
// and at most one bounded line.
TEST(Utf8Test, LogLinesAreValidEscapedAndBounded) {
  for (const Case& c : kCases) {
    EXPECT_EQ(engine::Log::Clean(c.in), engine::Log::Escape(c.valid)) << c.what;
    EXPECT_TRUE(Utf8::IsValid(engine::Log::Excerpt(c.in + std::string(300, 'x')))) << c.what;
  }
  const std::string eight(8u * 1024 * 1024, 'L');
  const std::string line = engine::Log::Clean(eight);
  EXPECT_LE(line.size(), engine::Log::kMaxLineBytes + 40);
  EXPECT_NE(line.find("(8388608 bytes)"), std::string::npos);
  engine::Log::ClearHistory();
  engine::Log::Warn("from the library: " + eight);
  ASSERT_FALSE(engine::Log::Lines().empty());
  EXPECT_LE(engine::Log::Lines().back().size(), engine::Log::kMaxLineBytes + 40) << "the history holds the bounded line";
}

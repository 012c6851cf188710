// The browser build writes and reads numbers with the hand-made charconv and draws with our own uniform
// ranges; both must agree with the desktop exactly, or a save or a seeded game differs between them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/compat/CharConv.h"
#include "engine/core/Random.h"

namespace {

// The reference text, from the standard library's shortest form that reads back to the same value.
// to_chars writes no terminating null, so the length comes from r.ptr.
template <class T>
std::string Std(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The same conversion through the hand-made code. 64 characters are plenty: the shortest form of a
// double takes at most 24.
template <class T>
std::string Portable(T v) {
  char buf[64];
  auto r = engine::CharConv::PortableToChars(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

// Hand-picked edges first, such as negative zero, the smallest denormal and both infinities, then
// random values and prices. The seed is fixed, so a failure comes back on every run.
template <class T>
std::vector<T> Samples() {
  std::vector<T> v = {0,    -T(0), 1,       -1,   T(0.1),  T(0.5), T(1.5), T(100), T(1e-4), T(1e-5),
                      T(123456789), T(1e20), T(1e21), T(3.14159265358979), T(2.5e-7), T(99.99),
                      std::numeric_limits<T>::max(), std::numeric_limits<T>::min(),
                      std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::lowest(),
                      std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity()};
  // Bit patterns from all over the range, and the money-like values a save is full of.
  std::mt19937_64 gen(5);
  for (int i = 0; i < 20000; ++i) {
    T x;
    if constexpr (sizeof(T) == 4) {
      // A float takes the low 32 bits of the 64 drawn; memcpy turns them into a value without
      // breaking the aliasing rules.
      const uint32_t bits = static_cast<uint32_t>(gen());
      std::memcpy(&x, &bits, 4);
    } else {
      const uint64_t bits = gen();
      std::memcpy(&x, &bits, 8);
    }
    // NaN is left out because its payload bits do not survive the trip through text, and the
    // comparison below is bit by bit.
    if (!std::isnan(x)) v.push_back(x);
  }
  // 0.00 to 29.99 in steps of a cent: 1999 becomes the T nearest to 19.99.
  for (int cents = 0; cents < 3000; ++cents) v.push_back(static_cast<T>(cents) / 100);
  return v;
}

template <class T>
void ExpectSameAsStandard() {
  for (T v : Samples<T>()) {
    const std::string want = Std(v);
    ASSERT_EQ(Portable(v), want) << "for " << want;
    T back{};
    auto r = engine::CharConv::PortableFromChars(want.data(), want.data() + want.size(), back);
    ASSERT_EQ(r.ec, std::errc()) << want;
    ASSERT_EQ(r.ptr, want.data() + want.size()) << want;
    // Bits are compared, not values, since == takes -0 and 0 for equal and would miss a lost sign.
    ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << want;
  }
}

TEST(PortableNumbers, ToCharsWritesWhatTheStandardWritesAndReadsItBack) {
  ExpectSameAsStandard<float>();
  ExpectSameAsStandard<double>();
}

TEST(PortableNumbers, FromCharsRefusesWhatTheStandardRefuses) {
  struct Case {
    const char* text;
    std::errc ec;
    size_t used;  // characters taken
  };
  // An e without digits is not part of the number, so 12e takes 2 characters, and 0x10 stops after
  // the 0. 1e400 is too large for a double, yet all 5 characters count as taken.
  const Case cases[] = {
      {"", std::errc::invalid_argument, 0},     {"+1", std::errc::invalid_argument, 0},
      {" 1", std::errc::invalid_argument, 0},   {"abc", std::errc::invalid_argument, 0},
      {"1.5x", std::errc(), 3},                 {"0x10", std::errc(), 1},
      {"-2.25", std::errc(), 5},                {"1e400", std::errc::result_out_of_range, 5},
      {"12e", std::errc(), 2},                  {"-", std::errc::invalid_argument, 0},
  };
  for (const Case& c : cases) {
    // Both start at 7, so a parser that writes to its output on failure shows up when the two are
    // compared.
    double mine = 7, theirs = 7;
    const char* end = c.text + std::strlen(c.text);
    auto a = engine::CharConv::PortableFromChars(c.text, end, mine);
    auto b = std::from_chars(c.text, end, theirs);
    EXPECT_EQ(a.ec, b.ec) << c.text;
    EXPECT_EQ(a.ec, c.ec) << c.text;
    EXPECT_EQ(a.ptr - c.text, b.ptr - c.text) << c.text;
    EXPECT_EQ(static_cast<size_t>(a.ptr - c.text), c.used) << c.text;
    EXPECT_EQ(mine, theirs) << c.text;
  }
}

TEST(PortableNumbers, SeededRangesDrawTheSameEverywhere) {
  // Written down once from this implementation: a change here changes every seeded game.
  engine::Random::Seed(42);
  std::vector<int> drawn;
  // The order of the calls is part of the expectation: the draws come from one seeded sequence, so
  // one more or one fewer shifts those after it.
  for (int i = 0; i < 12; ++i) drawn.push_back(engine::Random::Range(0, 10));
  drawn.push_back(engine::Random::Range(-5, 5));
  drawn.push_back(engine::Random::Range(0, 1 << 30));
  // This span is 4294967295 wide, more than an int holds, so a width computed in int would
  // overflow.
  drawn.push_back(engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  engine::SysRandom own(9);
  drawn.push_back(own.Next(6));
  drawn.push_back(own.Next(100, 200));
  const std::vector<int> expected = {6, 4, 0, 2, 1, 8, 6, 4, 0, 7, 5, 2, -3, 411727918, 63183511, 1, 126};
  EXPECT_EQ(drawn, expected);

  // Every value of a small range comes up, and nothing outside it.
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 7000; ++i) {
    const int v = engine::Random::Range(3, 10);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 10);
    ++seen[v - 3];
  }
  // 7000 draws over the seven values 3 to 9 give about 1000 each; 800 leaves wide room for chance.
  for (int n : seen) EXPECT_GT(n, 800);
}

}  // namespace

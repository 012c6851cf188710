#include "FieldFixture.h"
#include "game/modes/field/PieceColors.h"
#include "support/RecordEdit.h"

// The shared helpers by level, including levels beyond their lists and below 1.
TEST_F(FieldFixture, HelpersByLevel) {
  Bm()->gameType = game::GameType::Ball;
  const struct {
    int level;
    const char* text;
    int colorEntry;
  } cases[] = {{1, "2", 0}, {11, "2048", 10}, {12, "4096", 11}, {13, "8k", 2}, {22, "4096k", 11},
               {23, "8M", 2}, {212, "4096Q", 11}, {213, "", 2}, {0, "", 0}, {-3, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Bm()->GetTargetText(c.level), c.text);
    EXPECT_EQ(Bm()->GetTexture(c.level) != nullptr, std::string(c.text) != "");
    EXPECT_EQ(Bm()->GetSprite(c.level) != nullptr, c.level >= 1);
    const engine::Color want = game::PieceColors::Entry(c.colorEntry, false);
    EXPECT_EQ(Bm()->GetColor(c.level).r, want.r);
    EXPECT_EQ(Bm()->GetColor(c.level).b, want.b);
  }
  Bm()->gameType = game::GameType::Cube;
  EXPECT_EQ(Bm()->GetTexture(5), Bm()->GetTexture(50));
  EXPECT_NE(Bm()->GetTexture(5), nullptr);
}

// Sizes follow the table, shrink with a best level of 12 and more, and the next piece is never below 1.
TEST_F(FieldFixture, SizesAndNextPieceLevels) {
  Start(1);
  const float table[] = {0, 1.0f, 1.35f, 1.85f, 2.28f, 2.9f, 3.2f, 3.2f, 4.42f, 5.3f, 6.5f, 7.0f};
  for (int l = 0; l <= 11; ++l) EXPECT_FLOAT_EQ(Bm()->GetSize(l), table[l]);
  EXPECT_FLOAT_EQ(Bm()->GetSize(12), 1.0f);
  Mode().BestLevel = 13;  // 13 mod 11 = 2
  EXPECT_FLOAT_EQ(Bm()->GetSize(13), table[11]);
  Mode().BestLevel = 0;

  const struct {
    int playLevel, lo, hi;
  } goals[] = {{1, 1, 4}, {3, 2, 5}, {10, 8, 10}};
  for (const auto& g : goals) {
    Mode().Level = g.playLevel;
    for (int i = 0; i < 200; ++i) {
      const int l = Bm()->GetLevel();
      EXPECT_GE(l, g.lo);
      EXPECT_LE(l, g.hi);
    }
  }
}

// The combo counts merges within 0.6 s: three or four play "good", five or more "excellent".
TEST_F(FieldFixture, ComboSounds) {
  Start(1);
  testing_support::EditRecord().IsMucis = true;
  const struct {
    int merges;
    int oneShots;
  } cases[] = {{2, 0}, {3, 1}, {5, 1}};
  for (const auto& c : cases) {
    game->Seconds(1.5f);  // past any cool-down
    const int before = Bm()->audio->oneShotCount();
    for (int i = 0; i < c.merges; ++i) Bm()->AddBatter();
    game->Seconds(0.8f);
    EXPECT_EQ(Bm()->audio->oneShotCount() - before, c.oneShots) << c.merges << " merges";
    EXPECT_EQ(Bm()->batter, 0);
  }
}

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

using engine::Color;
using engine::Texture;

// A picture is painted the first time its pixels are wanted, in the order its steps were queued, once.
TEST(Texture, PaintsQueuedStepsOnFirstUseInOrder) {
  std::vector<int> order;
  Texture t(4, 2, Color(1, 0, 0, 1));
  t.PaintLater([&](Texture& x) {
    order.push_back(1);
    x.SetPixel(0, 0, Color(0, 1, 0, 1));
  });
  t.PaintLater([&](Texture& x) {
    order.push_back(2);
    x.SetPixel(0, 0, Color(0, 0, 1, 1));  // over the first step's pixel
  });
  EXPECT_EQ(t.width(), 4);
  EXPECT_EQ(t.height(), 2);
  EXPECT_FALSE(t.painted());
  EXPECT_TRUE(order.empty());

  EXPECT_EQ(t.GetPixel(0, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(t.GetPixel(3, 1), Color(1, 0, 0, 1));  // the fill under the steps
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(t.painted());
  EXPECT_EQ(t.pixels().size(), 4u * 2 * 4);
  EXPECT_EQ(order.size(), 2u);

  // Once painted, a step runs at once.
  t.PaintLater([&](Texture& x) {
    order.push_back(3);
    x.SetPixel(1, 1, Color(1, 1, 1, 1));
  });
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t.GetPixel(1, 1), Color(1, 1, 1, 1));
}

// The renderer uploads when the version moves: asking for it paints first, so a fresh picture is
// uploaded once with its final pixels and never again for the painting done on the way.
TEST(Texture, VersionCountsThePaintingStillToDo) {
  Texture t(2, 2);
  t.PaintLater([](Texture& x) {
    x.SetPixel(0, 0, Color::White());
    x.MarkChanged();
  });
  const unsigned seen = t.version();
  EXPECT_TRUE(t.painted());
  EXPECT_EQ(t.version(), seen);
  EXPECT_EQ(t.GetPixel(0, 0), Color::White());
  t.MarkChanged();
  EXPECT_NE(t.version(), seen);
}

// A resize is a new blank picture: what was queued for the old one is dropped, and a texture that
// is never looked at never holds pixels.
TEST(Texture, ResizeDropsPaintingForTheOldPicture) {
  int runs = 0;
  auto t = std::make_shared<Texture>(8, 8);
  t->PaintLater([&runs](Texture&) { ++runs; });
  t->Resize(3, 5, Color(0, 0, 0, 1));
  EXPECT_EQ(t->GetPixel(2, 4), Color(0, 0, 0, 1));
  EXPECT_EQ(t->GetPixel(3, 0), Color::Clear());  // outside
  EXPECT_EQ(runs, 0);

  const Texture empty;
  EXPECT_TRUE(empty.pixels().empty());
  EXPECT_EQ(empty.width(), 0);
}

// Painting a picture may read others that are not painted yet (a miniature drawn into a tile).
TEST(Texture, StepMayReadAnotherLazyPicture) {
  auto src = std::make_shared<Texture>(2, 2);
  src->PaintLater([](Texture& x) { x.SetPixel(1, 1, Color(0, 1, 0, 1)); });
  Texture dst(2, 2);
  dst.PaintLater([src](Texture& x) { x.SetPixel(0, 0, src->GetPixel(1, 1)); });
  EXPECT_EQ(dst.GetPixel(0, 0), Color(0, 1, 0, 1));
  EXPECT_TRUE(src->painted());
}

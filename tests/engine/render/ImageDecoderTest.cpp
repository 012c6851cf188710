#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"
#include "support/MappedLibrary.h"

namespace {

bool ImageLibraryInThisProcess() { return testing_support::IsLibraryMapped("libSDL2_image"); }

// A 2 x 1 PNG: opaque red, then half-transparent blue.
constexpr unsigned char kTwoPixels[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

// The game decodes no picture at start, so the image codecs are not loaded with the program: the first
// decode loads them, and decodes as before.
TEST(ImageDecoder, TheFirstDecodeLoadsTheCodecsAndDecodes) {
  if (testing::UnitTest::GetInstance()->test_to_run_count() > 1)
    GTEST_SKIP() << "needs a process of its own (ctest gives it one)";
  EXPECT_FALSE(ImageLibraryInThisProcess());
  const auto tex =
      engine::ImageDecoder::Decode(std::string_view(reinterpret_cast<const char*>(kTwoPixels), sizeof kTwoPixels));
  ASSERT_NE(tex, nullptr);
  EXPECT_TRUE(ImageLibraryInThisProcess());
  ASSERT_EQ(tex->width(), 2);
  ASSERT_EQ(tex->height(), 1);
  const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 0, 255, 128};
  EXPECT_EQ(tex->pixels(), expected);
  EXPECT_EQ(engine::ImageDecoder::Decode("not a picture"), nullptr);
}

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/NumberArt.h"
#include "content/art/Painter.h"
#include "content/art/RegisterArt.h"
#include "content/scenes/MainScene.h"
#include "content/sound/Sounds.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/modes/field/PieceColors.h"

using content::NumberArt;
using engine::Resources;

namespace {
// Starts at byte 3 and steps by four to read just the alpha of each RGBA pixel; a pixel counts
// from alpha 129 up.
int OpaquePixels(const engine::Texture& t) {
  int n = 0;
  for (size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 128;
  return n;
}
}  // namespace

TEST(PieceColors, TableAndLevelIndexing) {
  engine::World::ResetForTests();
  using game::PieceColors;
  // Levels 1 to 12 sit at index level - 1. Past 12 the expected index cycles through 2 to 11: 13
  // gives 2, 22 gives 11 and 23 is back at 2. Zero and negative levels take index 0.
  struct Case {
    int level;
    int index;
  } cases[] = {{1, 0}, {12, 11}, {13, 2}, {22, 11}, {23, 2}, {0, 0}, {-4, 0}};
  for (const Case& c : cases) EXPECT_EQ(PieceColors::IndexForLevel(c.level), c.index) << c.level;
  EXPECT_EQ(PieceColors::ForLevel(1, false), engine::Color::FromBytes(0xff, 0xf4, 0x33));
  EXPECT_EQ(PieceColors::ForLevel(13, false), engine::Color::FromBytes(0x2c, 0xb6, 0xf3));
  // The flag matters for level 11, which is white without it, so both values are checked.
  EXPECT_EQ(PieceColors::ForLevel(11, false), engine::Color::White());
  EXPECT_EQ(PieceColors::ForLevel(11, true), engine::Color::FromBytes(0x6f, 0x26, 0xf4));
}

TEST(NumberArt, LevelTexts) {
  engine::World::ResetForTests();
  // Level n stands for 2 to the power n, written in full up to 4096. After that each suffix covers
  // ten levels: level 13 is 8192, or 8k, level 22 is 4096k and level 23 starts again at 8M. Levels
  // 0 and 213 lie just outside the range and have no text.
  struct Case {
    int level;
    const char* text;
  } cases[] = {{1, "2"}, {11, "2048"}, {12, "4096"}, {13, "8k"}, {22, "4096k"}, {23, "8M"}, {212, "4096Q"}, {0, ""}, {213, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(NumberArt::LevelText(c.level), c.text) << c.level;
    // An empty text names no level, so only the others are mapped back.
    if (*c.text) {
      EXPECT_EQ(NumberArt::LevelOfText(c.text), c.level);
    }
  }
}

// Every path the game loads resolves to something drawn; numbers and faces are visibly different.
TEST(RegisterArt, EveryLoadedPathResolves) {
  engine::World::ResetForTests();
  Resources::Clear();
  content::RegisterArt();
  std::vector<std::string> textures = {"Textures/Eff/jianshe/1_00000", "Textures/BounceColor/color",
                                       "Textures/skin/skin_sky"};
  // Levels 12 and 13 straddle the switch to suffixed texts, and 212 is the last level with one.
  for (int l : {1, 6, 12, 13, 40, 212}) textures.push_back("Textures/ballNum/" + NumberArt::LevelText(l));
  for (const char* c : {"White", "Yellow", "Blue", "Red", "Purple", "Orange", "Pink", "RedWine", "Black", "Green"}) {
    textures.push_back(std::string("Textures/BounceColor/") + c + "3");
  }
  for (const auto& p : textures) {
    engine::Texture* t = Resources::Load<engine::Texture>(p);
    ASSERT_NE(t, nullptr) << p;
    // More than a twentieth of the picture must be opaque; at 128 by 128 that is over 819 pixels,
    // so a blank texture fails.
    EXPECT_GT(OpaquePixels(*t), t->width() * t->height() / 20) << p;
  }
  const std::vector<std::string> sprites = {
      "Textures/skin/skin_night", "Textures/shop/icon_ball_gem", "Textures/shop/icon_skin_mint",
      "Textures/Bounce/Shop/ShopIcon/bball_2", "Textures/Bounce/Pattern/pattern4", "Textures/Bounce/游戏中/Boom",
      "Textures/Bounce/游戏中/RainbowBall", "Textures/coin", "Textures/ShuffleBallIcon", "Textures/JokerBallIcon",
      "Textures/fu/000", "Textures/fu/211"};
  for (const auto& p : sprites) {
    engine::Sprite* s = Resources::Load<engine::Sprite>(p);
    ASSERT_NE(s, nullptr) << p;
    ASSERT_NE(s->texture, nullptr) << p;
    EXPECT_GT(OpaquePixels(*s->texture), 100) << p;
  }
  // The sprite and the texture of one skin are the same picture.
  EXPECT_EQ(Resources::Load<engine::Sprite>("Textures/skin/skin_sky")->texture,
            Resources::Load<engine::Texture>("Textures/skin/skin_sky"));
  // A path with no art must give null, or the null checks above would prove nothing.
  EXPECT_EQ(Resources::Load<engine::Texture>("Textures/BounceColor/Teal1"), nullptr);
  for (const char* p : {"Cube/cube_yj2048", "Cube/Ball/ball_round", "Cube/Ball/ball_gem", "Cube/Ball/ball_planet",
                        "Cube/Ball/ball_puck", "Mesh/Sphere", "Mesh/NumberedCube"}) {
    engine::Mesh* m = Resources::Load<engine::Mesh>(p);
    ASSERT_NE(m, nullptr) << p;
    // A plain box takes 12 triangles, or 36 indices, so each mesh must be finer than that.
    EXPECT_GT(m->indices.size(), 36u) << p;
  }
  EXPECT_EQ(Resources::Load<engine::Mesh>("Cube/cube_yj2048")->subMeshes.size(), 2u);
  // The face folder: 212 sprites in level order by name.
  const auto faces = Resources::LoadAll<engine::Sprite>("Textures/fu/");
  ASSERT_EQ(faces.size(), 212u);
  // Faces count from 0, so index 12 is level 13. Names padded to three digits, as in 000 and 211,
  // make name order the same as level order.
  EXPECT_EQ(faces[12]->texture->name, "8k");
  // The twelve faces each show their own colour: the pixel at the disc's upper part differs.
  std::set<std::tuple<int, int, int>> colours;
  for (int i = 0; i < 12; ++i) {
    const engine::Color c = faces[static_cast<size_t>(i)]->texture->GetPixel(64, 15);
    colours.insert({static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)});
  }
  // The set drops repeats, so two faces sharing a colour would leave fewer than 12 entries.
  EXPECT_EQ(colours.size(), 12u);
  // Numbers of different levels are different pictures.
  EXPECT_NE(Resources::Load<engine::Texture>("Textures/ballNum/2")->pixels(),
            Resources::Load<engine::Texture>("Textures/ballNum/4")->pixels());
  Resources::Clear();
}

// The loading screen paints the first pieces' faces, a step at a time, so the scene's first frame does not.
TEST(MainScenePreparation, PaintsTheFirstFacesBeforeTheSceneStarts) {
  engine::World::ResetForTests();
  Resources::Clear();
  content::RegisterArt();
  content::RegisterSounds();
  const std::vector<std::string> faces = Resources::List<engine::Sprite>("Textures/fu/");
  ASSERT_GE(faces.size(), 12u);
  const auto steps = content::MainScenePreparation();
  for (const auto& step : steps) step();
  for (size_t i = 0; i < faces.size(); ++i) {
    const engine::Sprite* face = Resources::Load<engine::Sprite>(faces[i]);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->texture, nullptr);
    EXPECT_EQ(face->texture->painted(), i < 12) << faces[i];
  }
}

// A rounded rectangle walks only its box and copies what it can; its bytes are those of blending every
// pixel by the shape's distance, whatever lies beneath and however translucent the colour.
TEST(Painter, RoundedRectIsThePixelByPixelBlendOfItsShape) {
  using engine::Color;
  const Color colours[] = {Color(0.2f, 0.6f, 0.9f, 1.0f), Color(0.1f, 0.1f, 0.1f, 0.5f), Color(1, 0.8f, 0.3f, 0.13f)};
  struct Beneath {
    const char* name;
    void (*paint)(engine::Texture&);
  } beneath[] = {
      {"nothing", [](engine::Texture&) {}},
      {"a gradient", [](engine::Texture& t) { content::Painter(t).VerticalGradient(Color(1, 0, 0, 0.4f), Color(0, 0, 1, 1)); }},
      {"a border", [](engine::Texture& t) { content::Painter(t).FillRoundedRect(3, 3, 74, 50, 12, Color(0.9f, 0.9f, 0.9f, 0.7f)); }},
  };
  for (const Beneath& b : beneath) {
    for (const Color& c : colours) {
      SCOPED_TRACE(std::string(b.name) + " alpha " + std::to_string(c.a));
      engine::Texture walked(80, 56), reference(80, 56);
      b.paint(walked);
      b.paint(reference);
      content::Painter(walked).FillRoundedRect(5.5f, 4.25f, 70, 47.5f, 10.5f, c);
      const engine::Vec2 centre(5.5f + 35, 4.25f + 23.75f), half(35, 23.75f);
      content::Painter(reference).FillSdf(
          [=](engine::Vec2 p) { return content::Painter::SdRoundedRect(p, centre, half, 10.5f); }, c);
      EXPECT_EQ(walked.pixels(), reference.pixels());
    }
  }
}

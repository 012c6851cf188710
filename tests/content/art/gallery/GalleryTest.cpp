/*
 * Draws a small scene of balls, cubes and a UI panel into a hidden SDL window and judges the
 * picture by its pixels. BuildGallery fills the current World, three frames are run and presented,
 * and a screenshot is saved as a PNG and read back from disk. The checks are coarse (draw counts,
 * image size, colour variety, dark text pixels), so small changes in the art pass. Sprites made at
 * run time stay in a vector owned by the test, because the UI is handed raw pointers to them.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "content/art/IconArt.h"
#include "content/art/MeshArt.h"
#include "content/art/NumberArt.h"
#include "content/art/PanelArt.h"
#include "content/art/RegisterArt.h"
#include "engine/app/sdl/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/modes/field/PieceColors.h"

using namespace engine;

// Mesa's GL driver leaves a few allocations behind when it is unloaded at exit, from frames leak
// reports cannot name (so no suppression can match them); this program only checks drawing.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

// Lit numbered balls and cubes of several levels, a panel with Chinese text and a row of icons.
void BuildGallery(std::vector<std::shared_ptr<Sprite>>& keep) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().SetPosition({0, 0, -15});
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 40;
  cam->backgroundColor = Color::FromBytes(250, 236, 210);
  auto* lightGo = GameObject::Create("Light");
  lightGo->transform().SetEulerAngles({40, 30, 0});
  lightGo->AddComponent<Light>();

  // Balls take the odd levels 1 to 11 and cubes the even levels 2 to 12, in six columns 1.5 apart
  // from x = -3.75 to 3.75, centred on the camera.
  for (int i = 0; i < 6; ++i) {
    const int level = 1 + i * 2;
    auto* ball = GameObject::Create("Ball" + std::to_string(level));
    ball->transform().SetPosition({-3.75f + i * 1.5f, 1.2f, 0});
    ball->transform().SetLocalScale(Vec3(1.3f));
    ball->AddComponent<MeshFilter>()->mesh = Resources::Load<Mesh>("Cube/Ball/ball_round");
    ball->AddComponent<MeshRenderer>()->material().color = game::PieceColors::ForLevel(level, false);
    auto* face = GameObject::Create("face", &ball->transform());
    // The camera stands at z = -15, so negative z is the near side of the ball, where the number
    // has to be to be seen.
    face->transform().SetLocalPosition({0, 0, -0.51f});
    face->transform().SetLocalScale(Vec3(0.75f));
    // Level 1 is entry 0, so level 11 reads entry 10: the folder must yield at least 11 sprites,
    // in level order.
    face->AddComponent<SpriteRenderer>()->sprite = Resources::LoadAll<Sprite>("Textures/fu/")[static_cast<size_t>(level - 1)];

    auto* cube = GameObject::Create("Cube" + std::to_string(level + 1));
    cube->transform().SetPosition({-3.75f + i * 1.5f, -0.6f, 0});
    cube->transform().SetEulerAngles({-15, 20, 0});
    cube->AddComponent<MeshFilter>()->mesh = Resources::Load<Mesh>(level + 1 == 11 ? "Cube/cube_yj2048" : "Mesh/NumberedCube");
    auto* mr = cube->AddComponent<MeshRenderer>();
    // The count is set before the slots are filled. Both slots get the level's colour, but the
    // number texture goes on slot 0 alone.
    mr->SetMaterialCount(2);
    mr->material(0).color = game::PieceColors::ForLevel(level + 1, true);
    mr->material(0).mainTexture = Resources::Load<Texture>("Textures/ballNum/" + content::NumberArt::LevelText(level + 1));
    mr->material(1).color = game::PieceColors::ForLevel(level + 1, true);
  }

  GameObject* canvas = UI::CreateCanvas("Canvas");
  auto panelSprite = content::PanelArt::RoundedPanel(600, 420, 48, Color::FromBytes(255, 255, 255),
                                                     Color::FromBytes(255, 150, 60), 10);
  // The image below gets a bare pointer, so the caller's vector must hold the sprite until the
  // last frame is drawn.
  keep.push_back(panelSprite);
  Image* panel = UI::CreateImage("HomePanel", canvas, {0, -380}, {600, 420}, Color::White(), panelSprite.get());
  UI::CreateText("title", &panel->gameObject(),
                 {0, 140}, {560, 80}, "球球模式 <color=#FF3AB0>2048</color>", 52, Color::FromBytes(60, 40, 30));
  UI::CreateText("tip", &panel->gameObject(), {0, 60}, {560, 60}, "用万能球合成！领取红包", 36, Color::FromBytes(90, 90, 90));
  const content::Icon icons[] = {content::Icon::Coin, content::Icon::RedPacket, content::Icon::Key, content::Icon::Chest,
                                 content::Icon::SmokeBall, content::Icon::HeavyBall, content::Icon::Padlock,
                                 content::Icon::VideoBadge};
  // The bound must match the array above. Centres run from -245 to 245 in steps of 70, so icons 64
  // wide leave gaps of 6 and stay inside the 600-wide panel.
  for (int i = 0; i < 8; ++i) {
    auto s = content::IconArt::Make(icons[i], 96);
    keep.push_back(s);
    UI::CreateImage("icon" + std::to_string(i), &panel->gameObject(), {-245 + i * 70.0f, -40}, {64, 64}, Color::White(), s.get());
  }
  auto button = content::PanelArt::Button(360, 110, "开始游戏", Color::FromBytes(60, 190, 90));
  keep.push_back(button);
  UI::CreateImage("startBtn", &panel->gameObject(), {0, -140}, {300, 92}, Color::White(), button.get());
}

}  // namespace

TEST(Gallery, RendersLitPiecesAndChinesePanelToPng) {
  World::ResetForTests();
  Resources::Clear();
  content::RegisterArt();
  SdlWindow window;
  SdlWindow::Options o;
  o.hidden = true;
  o.vsync = false;
  std::string error;
  // A machine that cannot open a window skips the test here, before anything is built.
  if (!window.Open(o, &error)) GTEST_SKIP() << "no window: " << error;
  std::vector<std::shared_ptr<Sprite>> keep;
  BuildGallery(keep);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(window.PumpEvents());
    World::Get().Frame(1 / 60.0f);
    window.Present();
  }
  // Six balls and six cubes make 12 mesh renderers, so the count has to go beyond one per object.
  EXPECT_GT(window.renderer()->lastFrameStats().meshes, 12);
  // One panel, two texts, eight icons and a button make 12 graphics, so the bound tolerates one
  // missing.
  EXPECT_GT(window.renderer()->lastFrameStats().uiGraphics, 10);

  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "nm_gallery";
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "gallery.png").string();
  ASSERT_TRUE(window.SaveScreenshot(png, &error)) << error;
  std::printf("gallery screenshot: %s\n", png.c_str());

  SDL_Surface* raw = IMG_Load(png.c_str());
  ASSERT_NE(raw, nullptr);
  // RGBA32 means bytes in the order R, G, B, A on any machine, which the indexing of p relies on.
  // The conversion makes a new surface, so both have to be freed.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(s->w, 540);
  EXPECT_EQ(s->h, 960);
  std::set<uint32_t> colours;
  // Title (60, 40, 30) and tip (90, 90, 90) are below 110 in all three channels; the pink 2048 is
  // not, its red being 255.
  int darkInPanel = 0;
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      // Rows are stepped by pitch, since a surface may pad its rows beyond w * 4 bytes.
      const uint8_t* p = px + y * s->pitch + x * 4;
      // Keeps the top five bits of each channel, so near-equal shades count once: (250, 236, 210)
      // becomes 31, 29, 26, packed as 32698. An empty frame would give a single key.
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      // The panel's text lines (canvas y −380+140 and +60 → screen rows ≈ 650…720 of 960, top-down).
      if (y > 620 && y < 740 && x > 80 && x < 460 && p[0] < 110 && p[1] < 110 && p[2] < 110) ++darkInPanel;
    }
  }
  SDL_FreeSurface(s);
  EXPECT_GT(colours.size(), 200u) << "the frame looks blank";
  EXPECT_GT(darkInPanel, 400) << "no text pixels in the panel";
  window.Close();
  Resources::Clear();
}

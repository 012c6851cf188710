// Frame submission cost of the GL renderer: 150 lit pieces with number faces plus a HUD of 60 UI
// elements (30 of them texts), and how many texts are rasterised per still frame. Needs a display
// (run under xvfb-run); without one it reports nothing.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <ctime>
#include <memory>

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
#include "engine/render/TextRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UI.h"
#include "game/modes/field/PieceColors.h"

using namespace engine;

namespace {

// CPU time of the calling thread only: the software rasteriser draws on threads of its own.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::unique_ptr<SdlWindow> gWindow;
std::vector<std::shared_ptr<Sprite>> gKeep;

bool Setup() {
  if (gWindow) return true;
  World::ResetForTests();
  content::RegisterArt();
  gWindow = std::make_unique<SdlWindow>();
  SdlWindow::Options o;
  o.hidden = true;
  o.vsync = false;
  std::string error;
  if (!gWindow->Open(o, &error)) {
    std::fprintf(stderr, "bench_render: no window (%s); nothing measured\n", error.c_str());
    gWindow.reset();
    return false;
  }
  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 3, -25});
  cam->AddComponent<Camera>()->fieldOfView = 28.7f;
  GameObject::Create("Light")->transform().SetEulerAngles({45, 30, 0});
  GameObject::Find("Light")->AddComponent<Light>();
  Mesh* ball = Resources::Load<Mesh>("Cube/Ball/ball_round");
  const auto faces = Resources::LoadAll<Sprite>("Textures/fu/");
  for (int i = 0; i < 150; ++i) {
    const int level = 1 + i % 12;
    auto* go = GameObject::Create("Ball");
    go->transform().SetPosition({-2.7f + (i % 10) * 0.6f, -3.0f + (i / 10) * 0.6f, 0});
    go->transform().SetLocalScale(Vec3(0.55f));
    go->AddComponent<MeshFilter>()->mesh = ball;
    go->AddComponent<MeshRenderer>()->material().color = game::PieceColors::ForLevel(level, false);
    auto* face = GameObject::Create("face", &go->transform());
    face->transform().SetLocalPosition({0, 0, -0.51f});
    face->AddComponent<SpriteRenderer>()->sprite = faces[static_cast<size_t>(level - 1)];
  }
  GameObject* canvas = UI::CreateCanvas("Canvas");
  auto button = content::PanelArt::Button(200, 80, "", Color::FromBytes(255, 140, 40));
  gKeep.push_back(button);
  for (int i = 0; i < 30; ++i) {
    const Vec2 pos(-300 + (i % 6) * 120.0f, 560 - (i / 6) * 90.0f);
    UI::CreateImage("btn" + std::to_string(i), canvas, pos, {110, 70}, Color::White(), button.get());
    UI::CreateText("label" + std::to_string(i), canvas, pos, {110, 70}, i % 2 ? "等级 " + std::to_string(i) : "升级 12/40", 24,
                   Color::White());
  }
  return true;
}

void BM_FrameSubmit(benchmark::State& state) {
  if (!Setup()) {
    state.SkipWithError("no display");
    return;
  }
  Renderer* r = gWindow->renderer();
  gWindow->PumpEvents();
  World::Get().Frame(1 / 60.0f);  // first frame: uploads and rasterises
  glFinish();
  uint64_t rasterised = 0;
  int frames = 0;
  double mainThreadSeconds = 0;
  for (auto _ : state) {
    const uint64_t before = TextRasterizer::rasterizationCount();
    const double t0 = ThreadCpuSeconds();
    r->Render();
    mainThreadSeconds += ThreadCpuSeconds() - t0;
    rasterised += TextRasterizer::rasterizationCount() - before;
    ++frames;
    state.PauseTiming();
    glFinish();  // the software rasteriser's drawing is GPU work, not the submission cost
    state.ResumeTiming();
  }
  state.counters["texts_rasterised_per_still_frame"] = frames ? static_cast<double>(rasterised) / frames : 0;
  state.counters["main_thread_cpu_ms"] = frames ? mainThreadSeconds * 1000.0 / frames : 0;
  state.counters["draw_calls"] = r->lastFrameStats().drawCalls;
  state.counters["ui_graphics"] = r->lastFrameStats().uiGraphics;
}
BENCHMARK(BM_FrameSubmit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  gWindow.reset();
  benchmark::Shutdown();
  return 0;
}

// Mesa's driver leaves unnameable allocations behind at unload; a benchmark is not a leak check.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

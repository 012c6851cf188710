// Frame submission cost of the GL renderer: 150 lit pieces with number faces plus a HUD of 60 UI
// elements (30 of them texts), and how many texts are rasterised per still frame. The time spent inside
// the GL calls a frame makes (the driver's) is timed through epoxy's dispatch pointers, so the renderer's
// own work (collecting and sorting draw lists, filling uniforms and buffers) is reported apart as
// "renderer_own". Needs a display (run under xvfb-run); without one it reports nothing.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <type_traits>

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

// Wall time inside the hooked GL calls since the last reset.
double gDriverSeconds = 0;

template <auto* Slot, class Sig>
struct GlHook;
template <auto* Slot, class R, class... A>
struct GlHook<Slot, R (*)(A...)> {
  static inline R (*real)(A...) = nullptr;
  static R Call(A... a) {
    const auto t0 = std::chrono::steady_clock::now();
    if constexpr (std::is_void_v<R>) {
      real(a...);
      gDriverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    } else {
      R r = real(a...);
      gDriverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      return r;
    }
  }
  // After the first frame, so epoxy has already resolved the pointer to the driver's function.
  static void Install() {
    if (*Slot == &Call) return;
    real = *Slot;
    *Slot = &Call;
  }
};
#define NM_GL_HOOK(name) GlHook<&epoxy_##name, decltype(epoxy_##name)>::Install()

void HookFrameGlCalls() {
  NM_GL_HOOK(glDrawElements);
  NM_GL_HOOK(glDrawArrays);
  NM_GL_HOOK(glBufferData);
  NM_GL_HOOK(glBufferSubData);
  NM_GL_HOOK(glTexImage2D);
  NM_GL_HOOK(glTexParameteri);
  NM_GL_HOOK(glGenerateMipmap);
  NM_GL_HOOK(glUniform1i);
  NM_GL_HOOK(glUniform3fv);
  NM_GL_HOOK(glUniform4f);
  NM_GL_HOOK(glUniformMatrix3fv);
  NM_GL_HOOK(glUniformMatrix4fv);
  NM_GL_HOOK(glGetUniformLocation);
  NM_GL_HOOK(glBindTexture);
  NM_GL_HOOK(glActiveTexture);
  NM_GL_HOOK(glBindVertexArray);
  NM_GL_HOOK(glBindBuffer);
  NM_GL_HOOK(glVertexAttribPointer);
  NM_GL_HOOK(glEnableVertexAttribArray);
  NM_GL_HOOK(glUseProgram);
  NM_GL_HOOK(glEnable);
  NM_GL_HOOK(glDisable);
  NM_GL_HOOK(glClear);
  NM_GL_HOOK(glClearColor);
  NM_GL_HOOK(glDepthMask);
  NM_GL_HOOK(glDepthFunc);
  NM_GL_HOOK(glBlendFuncSeparate);
  NM_GL_HOOK(glViewport);
  NM_GL_HOOK(glScissor);
  NM_GL_HOOK(glFrontFace);
  NM_GL_HOOK(glCullFace);
  NM_GL_HOOK(glPixelStorei);
  NM_GL_HOOK(glGenBuffers);
  NM_GL_HOOK(glGenTextures);
  NM_GL_HOOK(glGenVertexArrays);
  NM_GL_HOOK(glDeleteBuffers);
  NM_GL_HOOK(glDeleteTextures);
  NM_GL_HOOK(glDeleteVertexArrays);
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
  HookFrameGlCalls();
  uint64_t rasterised = 0;
  int frames = 0;
  double mainThreadSeconds = 0, wallSeconds = 0, driverSeconds = 0;
  for (auto _ : state) {
    const uint64_t before = TextRasterizer::rasterizationCount();
    gDriverSeconds = 0;
    const double t0 = ThreadCpuSeconds();
    const auto w0 = std::chrono::steady_clock::now();
    r->Render();
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    mainThreadSeconds += ThreadCpuSeconds() - t0;
    driverSeconds += gDriverSeconds;
    rasterised += TextRasterizer::rasterizationCount() - before;
    ++frames;
    state.PauseTiming();
    glFinish();  // the software rasteriser's drawing is GPU work, not the submission cost
    state.ResumeTiming();
  }
  state.counters["texts_rasterised_per_still_frame"] = frames ? static_cast<double>(rasterised) / frames : 0;
  state.counters["main_thread_cpu_ms"] = frames ? mainThreadSeconds * 1000.0 / frames : 0;
  state.counters["driver_ms"] = frames ? driverSeconds * 1000.0 / frames : 0;
  state.counters["renderer_own_ms"] = frames ? (wallSeconds - driverSeconds) * 1000.0 / frames : 0;
  state.counters["draw_calls"] = r->lastFrameStats().drawCalls;
  state.counters["ui_graphics"] = r->lastFrameStats().uiGraphics;
}
BENCHMARK(BM_FrameSubmit)->Name("render_frame_submit/ours")->Unit(benchmark::kMicrosecond);

// The renderer's own share of a frame (the frame's wall time less the time inside GL calls), as its
// own row so the table shows it.
void BM_RendererOwn(benchmark::State& state) {
  if (!Setup()) {
    state.SkipWithError("no display");
    return;
  }
  Renderer* r = gWindow->renderer();
  World::Get().Frame(1 / 60.0f);
  glFinish();
  HookFrameGlCalls();
  for (auto _ : state) {
    gDriverSeconds = 0;
    const auto w0 = std::chrono::steady_clock::now();
    r->Render();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    state.SetIterationTime(wall - gDriverSeconds);
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RendererOwn)->Name("renderer_own_cpu/ours")->Unit(benchmark::kMicrosecond)->UseManualTime();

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

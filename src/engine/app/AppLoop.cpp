#include "engine/app/AppLoop.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/app/AppFocus.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/app/WindowBackend.h"
#include "engine/app/WindowPlacement.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {
bool gQuit = false;
int gQuitStatus = 0;
bool gHeadless = true;
bool gFrameShown = false;
std::vector<std::function<void()>> gAfterFirstFrame;

void RunAfterFirstFrame() {
  gFrameShown = true;
  for (auto& work : std::exchange(gAfterFirstFrame, {})) work();
}

// Returns false when the loop must end; status then holds the exit status.
bool StepScript(ScenarioRunner* runner, int* status) {
  if (!runner) return true;
  switch (runner->BeforeFrame()) {
    case ScenarioRunner::Status::Running: return true;
    case ScenarioRunner::Status::Finished:
      std::printf("scenario finished: %zu commands\n", runner->commandsRun());
      *status = 0;
      return false;
    case ScenarioRunner::Status::Failed:
      std::fprintf(stderr, "scenario failed: %s\n", runner->failure().c_str());
      *status = 1;
      return false;
  }
  return true;
}

// The scenario of --script, if any; status 2 when it cannot be read. window gives it screenshots.
std::unique_ptr<ScenarioRunner> MakeRunner(const AppLoop::Config& config, WindowBackend* window, int* status) {
  if (config.script.empty()) return nullptr;
  auto runner = std::make_unique<ScenarioRunner>();
  std::string err;
  if (!runner->Load(config.script, &err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    *status = 2;
    return nullptr;
  }
  ScenarioRunner::Hooks hooks;
  hooks.dataFolder = config.dataFolder;
  if (window) {
    hooks.screenshot = [window](const std::string& png, std::string* e) { return window->SaveScreenshot(png, e); };
  }
  hooks.windowEvent = [](AppFocus::Event e) { AppFocus::Handle(e); };
  runner->SetHooks(hooks);
  return runner;
}
// F11 or Alt+Enter. Without a window the state is only kept, so a headless scenario can see it.
void FullscreenKey(WindowBackend* window) {
  if (!Input::GetKeyDown(Key::F11)) return;
  if (window) {
    window->ToggleFullscreen();
    return;
  }
  WindowPlacement p = WindowPlacement::Load();
  p.fullscreen = !p.fullscreen;
  p.Save();
  Log::Info(p.fullscreen ? "fullscreen on" : "fullscreen off");
}
}  // namespace

void AppLoop::RequestQuit(int status) {
  gQuit = true;
  gQuitStatus = status;
}

bool AppLoop::QuitRequested() { return gQuit; }
bool AppLoop::IsHeadless() { return gHeadless; }

void AppLoop::AfterFirstFrame(std::function<void()> work) {
  if (gHeadless || gFrameShown) {
    work();
    return;
  }
  gAfterFirstFrame.push_back(std::move(work));
}

int AppLoop::Run(const Config& config, const std::function<void()>& startGame) {
  gQuit = false;
  gFrameShown = false;
  gAfterFirstFrame.clear();
  AppFocus::Reset();
  MainThreadQueue::SetMainThread();
  const int status = config.headless ? RunHeadless(config, startGame) : RunWindowed(config, startGame);
  SaveWriter::Flush();  // the last frame's changes are on disk before the process ends
  World::Shutdown();
  return status;
}

int AppLoop::RunHeadless(const Config& config, const std::function<void()>& startGame) {
  gHeadless = true;
  Screen::SetSize(720, 1280);
  int status = 0;
  auto runner = MakeRunner(config, nullptr, &status);
  if (status != 0) return status;
  startGame();
  constexpr float kStep = 1.0f / 60.0f;
  for (int frame = 0; config.frames < 0 || frame < config.frames; ++frame) {
    if (!StepScript(runner.get(), &status)) return status;
    Gamepad::Pump();
    Input::BeginFrame();
    FullscreenKey(nullptr);
    // Away from the game nothing in it moves; the script still runs (it sends the return).
    if (AppFocus::away()) continue;
    World::Get().Frame(kStep);
    if (gQuit) return gQuitStatus;
    if (!runner && config.frames < 0 && frame > 60 * 60 * 60) break;  // an unattended run ends after an hour
  }
  if (runner) {
    // Running out of frames is not passing: the steps left were never checked.
    std::fprintf(stderr, "scenario failed: stopped after %d frames with the scenario unfinished\n", config.frames);
    return 1;
  }
  return 0;
}

namespace {
// One windowed game: what a frame needs, kept together so the browser can call Frame from its own loop.
struct WindowedRun {
  std::unique_ptr<WindowBackend> window;
  std::unique_ptr<ScenarioRunner> runner;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  int status = 0;
  std::string shown;  // the scene whose first frame was last reported

  // At the debug level, when a scene's first frame is on screen and how long that frame took: the
  // start-up bench reads these (steady-clock time, the same clock as the launcher's).
  void ReportFirstFrame(const std::string& scene, std::chrono::steady_clock::time_point begun) {
    if (scene.empty() || scene == shown) return;
    shown = scene;
    const auto end = std::chrono::steady_clock::now();
    char line[160];
    std::snprintf(line, sizeof line, "first frame of %s on screen at %lld us (steady clock), frame %lld us",
                  scene.c_str(),
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::microseconds>(end.time_since_epoch()).count()),
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(end - begun).count()));
    Log::Debug(line);
  }

  // False when the game must end; status then holds the exit status.
  bool Frame() {
    if (!window->PumpEvents()) return false;
    if (!StepScript(runner.get(), &status)) return false;
    const auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    if (AppFocus::away()) {
      Input::BeginFrame();
      window->Idle();
      // The time away is not game time: the first frame back counts from its own start.
      last = std::chrono::steady_clock::now();
      return !gQuit;
    }
    // A stall (window drag, breakpoint, a hidden tab) must not fling the pieces.
    if (dt > 0.1f) dt = 0.1f;
    if (dt <= 0) dt = 1.0f / 60.0f;
    Input::BeginFrame();
    FullscreenKey(window.get());
    // A switch at the frame's end frees the scene; its name is what is kept.
    const Scene* active = World::Get().activeScene();
    const std::string before = active ? active->name() : std::string();
    World::Get().Frame(dt);
    window->Present();
    ReportFirstFrame(before, now);
    if (!gFrameShown) RunAfterFirstFrame();
    if (gQuit) {
      status = gQuitStatus;
      return false;
    }
    return true;
  }
};
}  // namespace

int AppLoop::RunWindowed(const Config& config, const std::function<void()>& startGame) {
  gHeadless = false;
  auto run = std::make_unique<WindowedRun>();
  run->window = WindowBackend::Create();
  std::string err;
  if (!run->window || !run->window->Open(config.windowWidth, config.windowHeight, config.title, config.fontFile, &err)) {
    std::fprintf(stderr, "numbermerge: cannot open a window: %s\n", err.empty() ? "no window backend" : err.c_str());
    return 3;
  }
  run->runner = MakeRunner(config, run->window.get(), &run->status);
  AppFocus::SetScripted(run->runner != nullptr);
  if (run->status != 0) return run->status;
  startGame();
  run->last = std::chrono::steady_clock::now();
#if defined(__EMSCRIPTEN__)
  // The browser owns the loop: a frame per animation frame, and main never returns. The page lives on
  // after a quit, so the run is kept to the end.
  emscripten_set_main_loop_arg(
      [](void* p) {
        auto* r = static_cast<WindowedRun*>(p);
        if (r->Frame()) return;
        emscripten_cancel_main_loop();
        r->window->Close();
        std::printf("numbermerge: game ended with status %d\n", r->status);
        // The page stays: it says so, in the player's language, instead of leaving a black canvas.
        char tell[80];
        std::snprintf(tell, sizeof tell, "if (Module.nmGameEnded) Module.nmGameEnded(%d);", r->status);
        emscripten_run_script(tell);
      },
      run.release(), 0, true);
  return 0;
#else
  while (run->Frame()) {
  }
  run->window->Close();
  return run->status;
#endif
}

}  // namespace engine

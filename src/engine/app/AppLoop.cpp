#include "engine/app/AppLoop.h"

#include <chrono>
#include <cstdio>

#include "engine/app/ScenarioRunner.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
bool gQuit = false;
int gQuitStatus = 0;
bool gHeadless = true;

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
  runner->SetHooks(hooks);
  return runner;
}
}  // namespace

void AppLoop::RequestQuit(int status) {
  gQuit = true;
  gQuitStatus = status;
}

bool AppLoop::QuitRequested() { return gQuit; }
bool AppLoop::IsHeadless() { return gHeadless; }

int AppLoop::Run(const Config& config, const std::function<void()>& startGame) {
  gQuit = false;
  MainThreadQueue::SetMainThread();
  const int status = config.headless ? RunHeadless(config, startGame) : RunWindowed(config, startGame);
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
    Input::BeginFrame();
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

int AppLoop::RunWindowed(const Config& config, const std::function<void()>& startGame) {
  gHeadless = false;
  std::unique_ptr<WindowBackend> window = WindowBackend::Create();
  std::string err;
  if (!window || !window->Open(config.windowWidth, config.windowHeight, config.title, config.fontFile, &err)) {
    std::fprintf(stderr, "numbermerge: cannot open a window: %s\n", err.empty() ? "no window backend" : err.c_str());
    return 3;
  }
  int status = 0;
  auto runner = MakeRunner(config, window.get(), &status);
  if (status != 0) return status;
  startGame();
  auto last = std::chrono::steady_clock::now();
  while (true) {
    if (!window->PumpEvents()) break;
    if (!StepScript(runner.get(), &status)) break;
    const auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A stall (window drag, breakpoint) must not fling the pieces.
    if (dt > 0.1f) dt = 0.1f;
    if (dt <= 0) dt = 1.0f / 60.0f;
    Input::BeginFrame();
    World::Get().Frame(dt);
    window->Present();
    if (gQuit) {
      status = gQuitStatus;
      break;
    }
  }
  window->Close();
  return status;
}

}  // namespace engine

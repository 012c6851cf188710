// The scenario language: any text as a script, played for a bounded number of frames on an empty
// scene. Every step either runs or fails with a message; nothing aborts.
#include <unistd.h>

#include <filesystem>

#include "FuzzInput.h"
#include "engine/input/Screen.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("nm-fuzz-scenario-" + std::to_string(::getpid()));
    fs::create_directories(d);
    engine::Log::SetConsole(false);
    engine::Screen::SetSize(720, 1280);
    return d;
  }();
  engine::World::ResetForTests();
  engine::Log::ClearHistory();
  engine::ScenarioRunner runner;
  engine::ScenarioRunner::Hooks hooks;
  hooks.dataFolder = dir;
  hooks.print = [](const std::string&) {};
  runner.SetHooks(hooks);
  runner.LoadText(fuzz::Text(data, size), "fuzz");
  for (int frame = 0; frame < 32; ++frame) {
    const auto status = runner.BeforeFrame();
    if (status == engine::ScenarioRunner::Status::Failed && runner.failure().empty()) fuzz::Fail("failed without a reason");
    if (status != engine::ScenarioRunner::Status::Running) break;
    engine::Input::BeginFrame();
    engine::World::Get().Frame(1.0f / 60.0f);
  }
  return 0;
}

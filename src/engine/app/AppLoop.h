#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The main loop: headless at a fixed 1/60 s step, or windowed in real time; optionally playing a scenario.
class AppLoop {
 public:
  struct Config {
    bool headless = false;
    int frames = -1;  // headless: stop after this many frames
    std::filesystem::path script;
    std::filesystem::path dataFolder;
    int windowWidth = 0;  // 0 x 0: the backend's default, fitted to the display
    int windowHeight = 0;
    std::string title = "Number Merge";
    std::string fontFile;
  };

  // startGame runs once the backend is ready (it loads the first scene). Returns the exit status.
  static int Run(const Config& config, const std::function<void()>& startGame);
  // Ends the loop after the current frame.
  static void RequestQuit(int status = 0);
  static bool QuitRequested();
  static bool IsHeadless();
  // Work the first frame does not need, run once that frame is on screen; at once when headless or when
  // a frame has already been shown.
  static void AfterFirstFrame(std::function<void()> work);

 private:
  static int RunHeadless(const Config& config, const std::function<void()>& startGame);
  static int RunWindowed(const Config& config, const std::function<void()>& startGame);
};

}  // namespace engine

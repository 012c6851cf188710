#pragma once

#include <memory>
#include <string>

#include "engine/app/WindowBackend.h"
#include "engine/app/WindowPlacement.h"

struct SDL_Window;

namespace engine {

class Renderer;

// The desktop window: SDL2 with an OpenGL 3.3 core context, the mouse as the single touch, Escape and
// the Android back key as the back key. It owns the renderer and keeps it in the world.
class SdlWindow : public WindowBackend {
 public:
  static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
  static constexpr int kAspectW = 9, kAspectH = 16;

  struct Options {
    int width = 0;  // 0 x 0: where the last run left it, else the largest 9:16 the display takes
    int height = 0;
    std::string title = "Number Merge";
    std::string fontFile;  // empty: the fontconfig choice
    bool vsync = true;
    bool hidden = false;  // tests and benchmarks draw without showing a window
  };

  SdlWindow() = default;
  ~SdlWindow() override;

  // False with a one-line reason when there is no display or no GL 3.3; never crashes.
  bool Open(const Options& options, std::string* error);
  bool Open(int width, int height, const std::string& title, const std::string& fontFile, std::string* error) override;
  bool PumpEvents() override;
  void Present() override;
  // Draws the current frame again into the back buffer and writes it as PNG.
  bool SaveScreenshot(const std::string& png, std::string* error) override;
  void Close() override;
  void ToggleFullscreen() override;
  void Idle() override;

  bool isOpen() const { return window_ != nullptr; }
  Renderer* renderer() const { return renderer_.get(); }
  // Makes WindowBackend::Create answer with an SdlWindow.
  static void InstallAsBackend();

 private:
  // The kept placement when it still fits a display, else the first window's; fills rect.
  static void FitDefaultSize(WindowPlacement* placement);
  void KeepPlacement();
  void UpdateScreenSize();
  void ShowIcon();
  void EnsureRendererInWorld();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool vsync_ = false;
  bool videoInitHere_ = false;
  unsigned long long lastPresentTicks_ = 0;
  bool iconPending_ = false;  // painted and set with the second frame: the first need not wait for it
  bool presented_ = false;
  int windowW_ = 0, windowH_ = 0, drawW_ = 0, drawH_ = 0;
  // Only a window placed by the game itself is remembered: --window and hidden windows are a caller's.
  bool remember_ = false;
  WindowPlacement placement_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Texture;

// The windowed platform behind the main loop (SDL2 + OpenGL); the render layer installs the real one.
class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  virtual bool Open(int width, int height, const std::string& title, const std::string& fontFile,
                    std::string* error) = 0;
  // Feeds Input and Screen; false once the window was closed.
  virtual bool PumpEvents() = 0;
  virtual void Present() = 0;
  virtual bool SaveScreenshot(const std::string& png, std::string* error) = 0;
  virtual void Close() = 0;
  // Desktop fullscreen on or off (F11, Alt+Enter); the game stays 9:16 with bars.
  virtual void ToggleFullscreen() {}
  // A frame while the player is away: the world stands still, the window only shows it again.
  virtual void Idle() {}

  static std::unique_ptr<WindowBackend> Create();
  static void SetFactory(std::function<std::unique_ptr<WindowBackend>()> factory);
  // The picture a window shows as its icon, painted when a window opens (never when headless).
  static void SetIcon(std::shared_ptr<Texture> icon);
  static const std::shared_ptr<Texture>& Icon();
};

}  // namespace engine

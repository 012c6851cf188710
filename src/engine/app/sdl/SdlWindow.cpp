#include "engine/app/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/app/sdl/CanvasFit.h"
#include "engine/app/AppFocus.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
bool MapKey(SDL_Scancode sc, Key* out) {
  switch (sc) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: *out = Key::Escape; return true;
    case SDL_SCANCODE_LEFT: *out = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: *out = Key::Right; return true;
    case SDL_SCANCODE_UP: *out = Key::Up; return true;
    case SDL_SCANCODE_DOWN: *out = Key::Down; return true;
    case SDL_SCANCODE_SPACE: *out = Key::Space; return true;
    case SDL_SCANCODE_RETURN: *out = Key::Return; return true;
    case SDL_SCANCODE_W: *out = Key::W; return true;
    case SDL_SCANCODE_A: *out = Key::A; return true;
    case SDL_SCANCODE_S: *out = Key::S; return true;
    case SDL_SCANCODE_D: *out = Key::D; return true;
    case SDL_SCANCODE_TAB: *out = Key::Tab; return true;
    case SDL_SCANCODE_F11: *out = Key::F11; return true;
    default: return false;
  }
}
}  // namespace

SdlWindow::~SdlWindow() { Close(); }

void SdlWindow::InstallAsBackend() {
  // Each Create call then yields a new, still unopened window.
  WindowBackend::SetFactory([] { return std::make_unique<SdlWindow>(); });
}

bool SdlWindow::Open(int width, int height, const std::string& title, const std::string& fontFile, std::string* error) {
  Options o;
  o.width = width;
  o.height = height;
  o.title = title;
  o.fontFile = fontFile;
  return Open(o, error);
}

bool SdlWindow::Open(const Options& options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    Close();
    return false;
  };
  if (window_) return true;
  // The font is found and read while the display and GL start.
  if (!options.fontFile.empty()) FontLibrary::SetFontFile(options.fontFile);
  FontLibrary::ResolveInBackground();
#if defined(__linux__)
  // Probing the drivers without any display prints their own complaints; say it once ourselves.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    return fail("no display (set DISPLAY, or run with --headless)");
  }
#endif
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      return fail(std::string("no display (") + SDL_GetError() + ")");
    }
    videoInitHere_ = true;
  }
  // Without a display SDL may fall back to its off-screen driver: nobody would see that window.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    return fail("no display (set DISPLAY, or run with --headless)");
  }
#if defined(__EMSCRIPTEN__)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__EMSCRIPTEN__)
  // The page's CSS sizes the canvas and CanvasFit its drawing buffer; SDL's own resizing would undo that.
  flags &= ~static_cast<Uint32>(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
#endif
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  int width = options.width, height = options.height;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  remember_ = (width <= 0 || height <= 0) && !options.hidden;
  placement_ = {};
  if (remember_) {
    FitDefaultSize(&placement_);
    width = placement_.rect.w;
    height = placement_.rect.h;
#if !defined(__EMSCRIPTEN__)
    x = placement_.rect.x;
    y = placement_.rect.y;
#endif
  } else if (width <= 0 || height <= 0) {
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), x, y, std::max(1, width), std::max(1, height), flags);
  if (!window_) return fail(std::string("cannot create a window (") + SDL_GetError() + ")");
#if !defined(__EMSCRIPTEN__)
  if (remember_ && placement_.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
#endif
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return fail(std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")");
  SDL_GL_MakeCurrent(window_, context_);
#if !defined(__EMSCRIPTEN__)
  if (epoxy_gl_version() < 33) return fail("OpenGL 3.3 is not available");
#endif
  vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);

  iconPending_ = true;
  presented_ = false;
  renderer_ = std::make_unique<Renderer>();
  std::string why;
  if (!renderer_->Init(&why)) return fail(why);
#if defined(__EMSCRIPTEN__)
  CanvasFit::Follow(window_);
#endif
  UpdateScreenSize();
  EnsureRendererInWorld();
  Gamepad::Init();
  lastPresentTicks_ = SDL_GetPerformanceCounter();
  return true;
}

void SdlWindow::FitDefaultSize(WindowPlacement* placement) {
  const WindowPlacement kept = WindowPlacement::Load();
  placement->fullscreen = kept.fullscreen;
  placement->rect = {0, 0, kDefaultWidth, kDefaultHeight};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
#if defined(__EMSCRIPTEN__)
  // In a page the canvas takes the whole view; the game shows 9:16 inside it, with bars as needed.
  placement->rect = {0, 0, usable.w, usable.h};
  return;
#endif
  std::vector<WindowPlacement::Area> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayUsableBounds(i, &b) == 0) displays.push_back({b.x, b.y, b.w, b.h});
  }
  if (WindowPlacement::Fits(kept.rect, displays)) {
    placement->rect = kept.rect;
    return;
  }
  // On a 192 dpi display the title bar is twice as tall, in pixels, as on a 96 dpi one.
  float ddpi = 0;
  const float scale = SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi / 96.0f : 1.0f;
  placement->rect = WindowPlacement::FirstWindow({usable.x, usable.y, usable.w, usable.h}, scale);
}

void SdlWindow::KeepPlacement() {
  if (!window_ || placement_.fullscreen) return;
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  SDL_GetWindowPosition(window_, &placement_.rect.x, &placement_.rect.y);
  SDL_GetWindowSize(window_, &placement_.rect.w, &placement_.rect.h);
}

void SdlWindow::ToggleFullscreen() {
  if (!window_) return;
#if !defined(__EMSCRIPTEN__)
  KeepPlacement();
  placement_.fullscreen = !placement_.fullscreen;
  SDL_SetWindowFullscreen(window_, placement_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Back to the window the player had (a window manager may not put it back by itself).
  if (!placement_.fullscreen && placement_.rect.w > 0) {
    SDL_SetWindowSize(window_, placement_.rect.w, placement_.rect.h);
    SDL_SetWindowPosition(window_, placement_.rect.x, placement_.rect.y);
  }
  UpdateScreenSize();
  if (remember_) {
    placement_.Save();
  } else {
    // A size given on the command line is the caller's; only the fullscreen choice is the player's.
    WindowPlacement kept = WindowPlacement::Load();
    kept.fullscreen = placement_.fullscreen;
    kept.Save();
  }
  Log::Info(placement_.fullscreen ? "fullscreen on" : "fullscreen off");
#endif
}

void SdlWindow::Idle() {
  if (!window_) return;
  // Visible but without focus: keep showing the still frame; minimised: draw nothing.
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) && renderer_) {
    renderer_->Render();
    SDL_GL_SwapWindow(window_);
  }
  SDL_Delay(50);
}

void SdlWindow::UpdateScreenSize() {
  SDL_GetWindowSize(window_, &windowW_, &windowH_);
  SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
  // With an empty drawable the last area stays in Screen, instead of one with no size.
  if (drawW_ <= 0 || drawH_ <= 0) return;
  // The game is laid out for a 9:16 portrait screen: any other shape shows all of it, centred, with
  // black bars on the sides (wide windows) or above and below (tall ones).
  int w = drawW_, h = drawH_;
  // Cross-multiplying compares the shapes without rounding. For 1920 x 1080, 30720 > 9720, so the
  // width shrinks to 1080 * 9 / 16 = 607 and the area starts at x = (1920 - 607) / 2 = 656.
  if (static_cast<long>(w) * kAspectH > static_cast<long>(h) * kAspectW) {
    w = static_cast<int>(static_cast<long>(h) * kAspectW / kAspectH);
  } else {
    h = static_cast<int>(static_cast<long>(w) * kAspectH / kAspectW);
  }
  Screen::SetArea(drawW_, drawH_, (drawW_ - w) / 2, (drawH_ - h) / 2, std::max(1, w), std::max(1, h));
}

void SdlWindow::EnsureRendererInWorld() {
  // A reset world starts without systems; the window's renderer rejoins it.
  if (renderer_ && !World::Get().FindSystem<Renderer>()) World::Get().AddSystem(renderer_.get());
}

bool SdlWindow::PumpEvents() {
  if (!window_) return false;
  EnsureRendererInWorld();
#if defined(__EMSCRIPTEN__)
  if (CanvasFit::Follow(window_)) UpdateScreenSize();
#endif
  // Window points → drawable pixels, origin moved to the bottom-left once here.
  auto toPixels = [this](int x, int y) {
    const float sx = windowW_ > 0 ? static_cast<float>(drawW_) / windowW_ : 1;
    const float sy = windowH_ > 0 ? static_cast<float>(drawH_) / windowH_ : 1;
    return Vec2(x * sx - Screen::x(), drawH_ - y * sy - Screen::y());
  };
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: running = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED) KeepPlacement();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppFocus::FromWindow(AppFocus::Event::FocusLost);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppFocus::FromWindow(AppFocus::Event::FocusGained);
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AppFocus::FromWindow(AppFocus::Event::Minimised);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) AppFocus::FromWindow(AppFocus::Event::Restored);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(toPixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION: Input::PointerMove(toPixels(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEWHEEL: Input::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(toPixels(e.button.x, e.button.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k;
        const bool altEnter = e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT);
        if (e.key.repeat == 0 && (altEnter ? (k = Key::F11, true) : MapKey(e.key.keysym.scancode, &k))) {
          if (e.type == SDL_KEYDOWN) {
            Input::KeyDown(k);
          } else {
            Input::KeyUp(k);
          }
        }
        break;
      }
      default: Gamepad::HandleEvent(&e); break;
    }
  }
  return running;
}

void SdlWindow::ShowIcon() {
  iconPending_ = false;
  if (const auto& icon = WindowBackend::Icon(); icon && icon->width() > 0) {
    std::vector<uint8_t>& px = icon->pixels();
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), icon->width(), icon->height(), 32,
                                                             icon->width() * 4, SDL_PIXELFORMAT_RGBA32)) {
      SDL_SetWindowIcon(window_, s);
      SDL_FreeSurface(s);
    }
  }
}

void SdlWindow::Present() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  if (iconPending_ && presented_) ShowIcon();
  presented_ = true;
  // Without vsync, hold the frame rate at the target instead of spinning.
  const int fps = Time::targetFrameRate();
  if (!vsync_ && fps > 0) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = freq / static_cast<Uint64>(fps);
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 elapsed = now - lastPresentTicks_;
    if (elapsed < frameTicks) {
      const Uint32 ms = static_cast<Uint32>((frameTicks - elapsed) * 1000 / freq);
      if (ms > 0) SDL_Delay(ms);
    }
  }
  lastPresentTicks_ = SDL_GetPerformanceCounter();
}

bool SdlWindow::SaveScreenshot(const std::string& png, std::string* error) {
  if (!window_ || !renderer_) {
    if (error) *error = "no window";
    return false;
  }
  // The last frame has been swapped away; draw the same world again and read the back buffer.
  UpdateScreenSize();
  renderer_->Render();
  glFinish();
  const int w = drawW_, h = drawH_;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  std::vector<uint8_t> rows(px.size());
  for (int y = 0; y < h; ++y) {
    std::copy_n(px.begin() + static_cast<long>(y) * w * 4, static_cast<long>(w) * 4,
                rows.begin() + static_cast<long>(h - 1 - y) * w * 4);
  }
  for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  std::string missing;
  const ImageLibrary* image = ImageLibrary::Open(&missing);
  const bool ok = image && image->SavePNG(s, png.c_str()) == 0;
  if (!ok && error) *error = std::string("cannot write ") + png + ": " + (image ? IMG_GetError() : missing);
  SDL_FreeSurface(s);
  return ok;
}

void SdlWindow::Close() {
  if (window_ && remember_) {
    KeepPlacement();
    placement_.Save();
  }
  if (renderer_) {
    World::Get().RemoveSystem(renderer_.get());
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    renderer_.reset();
  }
  if (context_) {
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (videoInitHere_) {
    Gamepad::Shutdown();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInitHere_ = false;
  }
}

}  // namespace engine

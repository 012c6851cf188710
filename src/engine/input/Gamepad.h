#pragma once

#include <string>
#include <string_view>

namespace engine {

// SDL's game controllers as keys: the d-pad and the left stick are the arrows (and so the aim), A is
// Space (confirm in a dialog, drop in play), B the back key, Start the menu key. Controllers may come
// and go while the game runs.
class Gamepad {
 public:
  // Opens SDL's controller subsystem and every controller already plugged in; false without one.
  static bool Init();
  static void Shutdown();
  // An event from the window's queue (an SDL_Event); anything not a controller's is left alone.
  static void HandleEvent(const void* sdlEvent);
  // Without a window loop (headless) the controller events are read here.
  static void Pump();
  static int connectedCount();

  // SDL's virtual controller, for scenarios: a button by name (a, b, start, up, down, left, right)
  // goes down now and up on the next call of ReleaseVirtual; the stick is held where it is put (-1..1).
  static bool PressVirtual(std::string_view button, std::string* error);
  static void ReleaseVirtual();
  static bool MoveVirtualStick(float x, float y, std::string* error);
  static bool DetachVirtual();
};

}  // namespace engine

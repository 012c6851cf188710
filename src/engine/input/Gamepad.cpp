#include "engine/input/Gamepad.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

struct PadState {
  bool inited = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  // Which arrow the left stick holds down, per axis: -1, 0, +1.
  std::map<SDL_JoystickID, int> stickX, stickY;
  int virtualIndex = -1;
  SDL_Joystick* virtualStick = nullptr;
  int virtualPressed = -1;
};

PadState& Pads() {
  static PadState s;
  return s;
}

// Past half way the stick is an arrow; back under a third it lets go (no chatter at the edge).
constexpr int kPressAt = 16384, kReleaseAt = 10923;

bool ButtonKey(int button, Key* k) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: *k = Key::Left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: *k = Key::Right; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: *k = Key::Up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: *k = Key::Down; return true;
    case SDL_CONTROLLER_BUTTON_A: *k = Key::Space; return true;
    case SDL_CONTROLLER_BUTTON_B: *k = Key::Escape; return true;
    case SDL_CONTROLLER_BUTTON_START: *k = Key::Start; return true;
    default: return false;
  }
}

void StickTo(int* held, int value, Key negative, Key positive) {
  int want = *held;
  if (value <= -kPressAt) want = -1;
  else if (value >= kPressAt) want = 1;
  else if (std::abs(value) < kReleaseAt) want = 0;
  if (want == *held) return;
  if (*held < 0) Input::KeyUp(negative);
  if (*held > 0) Input::KeyUp(positive);
  if (want < 0) Input::KeyDown(negative);
  if (want > 0) Input::KeyDown(positive);
  *held = want;
}

void Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (Pads().pads.count(id)) {
    SDL_GameControllerClose(pad);  // already open: SDL counts the second open
    return;
  }
  Pads().pads[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void Close(SDL_JoystickID id) {
  auto it = Pads().pads.find(id);
  if (it == Pads().pads.end()) return;
  // Whatever it held down goes up, or an arrow would stay pressed for ever.
  int& x = Pads().stickX[id];
  int& y = Pads().stickY[id];
  StickTo(&x, 0, Key::Left, Key::Right);
  StickTo(&y, 0, Key::Up, Key::Down);
  SDL_GameControllerClose(it->second);
  Pads().pads.erase(it);
  Log::Info("gamepad disconnected");
}

}  // namespace

bool Gamepad::Init() {
  if (Pads().inited) return true;
#ifdef __EMSCRIPTEN__
  // Under node (the headless web build) there is no navigator, and SDL's joystick code would throw.
  if (!EM_ASM_INT({ return typeof navigator !== 'undefined' && !!navigator.getGamepads; })) return false;
#endif
  // A window without the keyboard focus (no window manager under Xvfb) would otherwise drop the pad's
  // events; while the player is really away the game is paused anyway.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Debug(std::string("no game controllers: ") + SDL_GetError());
    return false;
  }
  Pads().inited = true;
  // Plugged in before the start: SDL also reports these as added, Open ignores the second word.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
  return true;
}

void Gamepad::Shutdown() {
  if (!Pads().inited) return;
  DetachVirtual();
  for (auto& [id, pad] : Pads().pads) SDL_GameControllerClose(pad);
  Pads().pads.clear();
  Pads().stickX.clear();
  Pads().stickY.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  Pads().inited = false;
}

void Gamepad::HandleEvent(const void* sdlEvent) {
  const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
  Key k;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (ButtonKey(e.cbutton.button, &k)) Input::KeyDown(k);
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (ButtonKey(e.cbutton.button, &k)) Input::KeyUp(k);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        StickTo(&Pads().stickX[e.caxis.which], e.caxis.value, Key::Left, Key::Right);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        StickTo(&Pads().stickY[e.caxis.which], e.caxis.value, Key::Up, Key::Down);
      break;
    default: break;
  }
}

void Gamepad::Pump() {
  if (!Pads().inited) return;
  SDL_GameControllerUpdate();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_FINGERDOWN - 1) > 0) HandleEvent(&e);
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERAXISMOTION - 1);
}

int Gamepad::connectedCount() { return static_cast<int>(Pads().pads.size()); }

namespace {
bool EnsureVirtual(std::string* error) {
  if (Pads().virtualStick) return true;
  if (!Gamepad::Init()) {
    *error = std::string("no game controller support: ") + SDL_GetError();
    return false;
  }
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0) {
    *error = std::string("cannot attach a virtual controller: ") + SDL_GetError();
    return false;
  }
  Pads().virtualIndex = index;
  // Opened as a controller at once: a press made before its "added" event is read must not be lost.
  Open(index);
  Pads().virtualStick = SDL_JoystickOpen(index);
  if (!Pads().virtualStick) {
    *error = std::string("cannot open the virtual controller: ") + SDL_GetError();
    return false;
  }
  return true;
}

int ButtonFromName(std::string_view n) {
  if (n == "a") return SDL_CONTROLLER_BUTTON_A;
  if (n == "b") return SDL_CONTROLLER_BUTTON_B;
  if (n == "start") return SDL_CONTROLLER_BUTTON_START;
  if (n == "up") return SDL_CONTROLLER_BUTTON_DPAD_UP;
  if (n == "down") return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
  if (n == "left") return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  if (n == "right") return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  return -1;
}
}  // namespace

bool Gamepad::PressVirtual(std::string_view button, std::string* error) {
  const int b = ButtonFromName(button);
  if (b < 0) {
    *error = "unknown gamepad button " + std::string(button) + " (a, b, start, up, down, left, right)";
    return false;
  }
  if (!EnsureVirtual(error)) return false;
  ReleaseVirtual();
  SDL_JoystickSetVirtualButton(Pads().virtualStick, b, SDL_PRESSED);
  Pads().virtualPressed = b;
  return true;
}

void Gamepad::ReleaseVirtual() {
  if (!Pads().virtualStick || Pads().virtualPressed < 0) return;
  SDL_JoystickSetVirtualButton(Pads().virtualStick, Pads().virtualPressed, SDL_RELEASED);
  Pads().virtualPressed = -1;
}

bool Gamepad::MoveVirtualStick(float x, float y, std::string* error) {
  if (!EnsureVirtual(error)) return false;
  auto axis = [](float v) { return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)); };
  SDL_JoystickSetVirtualAxis(Pads().virtualStick, SDL_CONTROLLER_AXIS_LEFTX, axis(x));
  SDL_JoystickSetVirtualAxis(Pads().virtualStick, SDL_CONTROLLER_AXIS_LEFTY, axis(y));
  return true;
}

bool Gamepad::DetachVirtual() {
  if (!Pads().virtualStick) return false;
  SDL_JoystickClose(Pads().virtualStick);
  Pads().virtualStick = nullptr;
  Pads().virtualPressed = -1;
  SDL_JoystickDetachVirtual(Pads().virtualIndex);
  Pads().virtualIndex = -1;
  return true;
}

}  // namespace engine

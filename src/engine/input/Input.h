#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// F11 also stands for Alt+Enter (the fullscreen toggle); Start is a gamepad's menu button.
enum class Key { Escape, Left, Right, Up, Down, Space, Return, W, A, S, D, Tab, F11, Start, Other };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// Pointer, touch and key state for the current frame. Positions are pixels with the origin at the
// bottom-left and y up. Backends and scripts feed events; BeginFrame turns them into this frame's state.
class Input {
 public:
  // Queries.
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vec3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int i);
  static bool GetKeyDown(Key k);
  static bool GetKey(Key k);
  // The mouse wheel's turn this frame (x right, y away from the user); zero on phones.
  static Vec2 mouseScrollDelta() { return scroll_; }
  static bool multiTouchEnabled() { return multiTouch_; }
  static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
  // Phones deliver touches; the desktop has a mouse. Parts branch on this.
  static bool touchSupported() { return touchSupported_; }
  static void SetTouchSupported(bool on) { touchSupported_ = on; }

  // Feeding, from a backend or a script (pixels, bottom-left origin).
  static void PointerDown(Vec2 px);
  static void PointerMove(Vec2 px);
  static void PointerUp(Vec2 px);
  static void KeyDown(Key k);
  static void KeyUp(Key k);
  static void Scroll(Vec2 delta);
  static void BeginFrame();  // applies what was fed since the last frame
  static void Reset();
  static Key KeyFromName(std::string_view name, bool* ok = nullptr);

 private:
  struct Event {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
    Vec2 pos;
    Key key;
  };
  static inline std::vector<Event> queue_;
  static inline Vec2 pos_{0, 0};
  static inline Vec2 scroll_{0, 0}, scrollFed_{0, 0};
  static inline bool held_ = false, down_ = false, up_ = false;
  static inline bool keyHeld_[static_cast<int>(Key::Other) + 1] = {};
  static inline bool keyDown_[static_cast<int>(Key::Other) + 1] = {};
  static inline bool multiTouch_ = true;
  static inline bool touchSupported_ = false;
  static inline TouchPhase phase_ = TouchPhase::Ended;
  static inline bool touchActive_ = false;
};

}  // namespace engine

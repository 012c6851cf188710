#pragma once

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace uitest {

// Input and the screen are process-wide; every test starts from a 720 × 1280 screen and no pointer.
inline void FreshInput(int w = 720, int h = 1280) {
  engine::Input::Reset();
  engine::Screen::SetSize(w, h);
}

inline void Frame() {
  engine::Input::BeginFrame();
  engine::World::Get().Frame(1.0f / 60.0f);
}

// The pointer in canvas units, converted to pixels as a player's finger would land.
inline engine::Vec2 Px(engine::Vec2 canvas) { return engine::Canvas::CanvasToScreen(canvas); }

inline void Down(engine::Vec2 canvas) {
  engine::Input::PointerDown(Px(canvas));
  Frame();
}
inline void MoveTo(engine::Vec2 canvas) {
  engine::Input::PointerMove(Px(canvas));
  Frame();
}
inline void Up(engine::Vec2 canvas) {
  engine::Input::PointerUp(Px(canvas));
  Frame();
}
inline void Tap(engine::Vec2 canvas) {
  Down(canvas);
  Up(canvas);
}

}  // namespace uitest

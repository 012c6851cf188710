#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

bool Input::GetMouseButtonDown(int b) { return b == 0 && down_; }
bool Input::GetMouseButton(int b) { return b == 0 && held_; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && up_; }
Vec3 Input::mousePosition() { return {pos_.x, pos_.y, 0}; }

// The count stays 1 through the frame whose phase is Ended, so callers see the release before the
// touch disappears.
int Input::touchCount() { return (touchSupported_ && touchActive_) ? 1 : 0; }

Touch Input::GetTouch(int i) {
  Touch t;
  t.fingerId = 0;
  t.position = pos_;
  t.phase = phase_;
  (void)i;
  return t;
}

bool Input::GetKeyDown(Key k) { return keyDown_[static_cast<int>(k)]; }
bool Input::GetKey(Key k) { return keyHeld_[static_cast<int>(k)]; }

void Input::PointerDown(Vec2 px) { queue_.push_back({Event::Kind::Down, px, Key::Other}); }
void Input::PointerMove(Vec2 px) { queue_.push_back({Event::Kind::Move, px, Key::Other}); }
void Input::PointerUp(Vec2 px) { queue_.push_back({Event::Kind::Up, px, Key::Other}); }
void Input::KeyDown(Key k) { queue_.push_back({Event::Kind::KeyDown, {}, k}); }
void Input::KeyUp(Key k) { queue_.push_back({Event::Kind::KeyUp, {}, k}); }
void Input::Scroll(Vec2 delta) { scrollFed_ += delta; }

void Input::BeginFrame() {
  down_ = up_ = false;
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  // Wheel turns add up between frames and are handed over whole; clearing the sum makes them count
  // for one frame only.
  scroll_ = scrollFed_;
  scrollFed_ = {0, 0};
  const bool wasActive = touchActive_;
  const Vec2 before = pos_;
  // A press and release in one frame still shows as a down this frame and an up the next,
  // so a quick click is never lost.
  std::vector<Event> later;
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Kind::Down:
        // With Up then Down queued, this frame shows the release and the press waits, so down_ and
        // up_ are never both set.
        if (up_) {
          later.push_back(e);
          break;
        }
        pos_ = e.pos;
        held_ = true;
        down_ = true;
        touchActive_ = true;
        break;
      case Event::Kind::Move:
        // A move behind a postponed event waits too, or the position would run ahead of it.
        if (!later.empty()) {
          later.push_back(e);
          break;
        }
        pos_ = e.pos;
        break;
      case Event::Kind::Up:
        if (down_ || !later.empty()) {
          later.push_back(e);
          break;
        }
        pos_ = e.pos;
        // A release without a press moves the pointer but reports no up.
        if (held_) up_ = true;
        held_ = false;
        break;
      case Event::Kind::KeyDown:
        keyDown_[static_cast<int>(e.key)] = !keyHeld_[static_cast<int>(e.key)];
        keyHeld_[static_cast<int>(e.key)] = true;
        break;
      case Event::Kind::KeyUp: keyHeld_[static_cast<int>(e.key)] = false; break;
    }
  }
  queue_ = std::move(later);
  if (down_) {
    phase_ = TouchPhase::Began;
  } else if (up_) {
    phase_ = TouchPhase::Ended;
  } else if (held_) {
    // Compared with the position at the start of the frame: moving away and back within it counts
    // as Stationary.
    phase_ = pos_ != before ? TouchPhase::Moved : TouchPhase::Stationary;
  } else if (wasActive && phase_ == TouchPhase::Ended) {
    // phase_ is still Ended from the previous frame here, so the touch has been shown as ended
    // once.
    touchActive_ = false;
  }
}

void Input::Reset() {
  queue_.clear();
  pos_ = {0, 0};
  scroll_ = scrollFed_ = {0, 0};
  held_ = down_ = up_ = false;
  std::fill(std::begin(keyHeld_), std::end(keyHeld_), false);
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  multiTouch_ = true;
  phase_ = TouchPhase::Ended;
  touchActive_ = false;
}

Key Input::KeyFromName(std::string_view name, bool* ok) {
  std::string n(name);
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::pair<const char*, Key> kKeys[] = {
      {"escape", Key::Escape}, {"back", Key::Escape}, {"left", Key::Left},   {"right", Key::Right},
      {"up", Key::Up},         {"down", Key::Down},   {"space", Key::Space}, {"return", Key::Return},
      {"enter", Key::Return},  {"w", Key::W},         {"a", Key::A},         {"s", Key::S},
      {"d", Key::D},           {"tab", Key::Tab},     {"f11", Key::F11},     {"start", Key::Start}};
  for (auto& [k, v] : kKeys) {
    if (n == k) {
      if (ok) *ok = true;
      return v;
    }
  }
  if (ok) *ok = n.size() == 1 && std::isalpha(static_cast<unsigned char>(n[0]));
  return Key::Other;
}

}  // namespace engine

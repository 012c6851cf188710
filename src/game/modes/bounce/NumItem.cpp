#include "game/modes/bounce/NumItem.h"

#include "engine/input/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/bounce/Ball.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

// Finding the main camera walks every component, and every label needs it every frame: the camera is
// kept until it goes away, the canvas size is read once a frame. What maps a world point onto the canvas
// (the camera's matrices and viewport, the screen, the canvas) is compared once a frame too, and any
// change is a new epoch: a label whose ball has not moved since it was placed in the same epoch is left.
struct FrameView {
  engine::Ref<engine::Camera> cam;
  engine::Vec2 canvasSize{720, 1280};
  int frame = -1;
  engine::Mat4 viewProjection{1.0f};
  engine::Vec4 rect{0};
  int width = 0, height = 0;
  const engine::Camera* seenCam = nullptr;
  unsigned epoch = 1;
};

const FrameView& View() {
  static FrameView view;
  if (!view.cam || !view.cam->enabled()) view.cam = engine::Ref<engine::Camera>(engine::Camera::main());
  if (view.frame != engine::Time::frameCount()) {
    view.frame = engine::Time::frameCount();
    engine::Vec2 size{720, 1280};
    if (UIManager* ui = UIManager::Instance(); ui && ui->canvas) {
      if (auto* rt = ui->canvas->gameObject().GetComponent<engine::RectTransform>()) {
        size = {rt->rect().width, rt->rect().height};
      }
    }
    const engine::Camera* cam = view.cam.Get();
    const engine::Mat4 vp = cam ? cam->viewProjectionMatrix() : engine::Mat4(1.0f);
    const engine::Vec4 rect = cam ? cam->rect : engine::Vec4(0);
    const int W = engine::Screen::width(), H = engine::Screen::height();
    if (cam != view.seenCam || vp != view.viewProjection || rect != view.rect || W != view.width ||
        H != view.height || size != view.canvasSize) {
      ++view.epoch;
      view.seenCam = cam;
      view.viewProjection = vp;
      view.rect = rect;
      view.width = W;
      view.height = H;
      view.canvasSize = size;
    }
  }
  return view;
}

// The canvas position of a world point, as UIManager::WorldToUGUI gives it, with the frame's camera.
engine::Vec3 CanvasPoint(const engine::Vec3& world) {
  const FrameView& view = View();
  engine::Camera* cam = view.cam.Get();
  if (!cam) return engine::Vec3(0);
  const engine::Vec2 size = view.canvasSize;
  const engine::Vec3 s = cam->WorldToScreenPoint(world);
  const int W = engine::Screen::width(), H = engine::Screen::height();
  // Measured from the canvas centre: on a screen 1080 wide with a canvas 720 wide, s.x = 810 gives
  // (810 - 540) / 1080 * 720 = 180.
  return {(s.x - static_cast<float>(W / 2)) / static_cast<float>(W) * size.x,
          (s.y - static_cast<float>(H / 2)) / static_cast<float>(H) * size.y, 0};
}

}  // namespace

void NumItem::Awake() {
  texts = gameObject().GetComponentsInChildren<engine::Text>(true);
  if (!numText && !texts.empty()) numText = texts.back();
  for (engine::Text* t : texts) t->SetEnabled(false);
}

float NumItem::LabelScale(float ballScale, float ballHeight, int textLength, bool isGoal) {
  float d;
  if (isGoal) {
    d = 0.1f - 0.075f * static_cast<float>(textLength);
  } else {
    // Up to three characters cost nothing; "2048k" has five, so d = 0.1 - 0.075 * 2 = -0.05. The
    // goal ball pays from its first character and reaches the same -0.05 with two.
    d = textLength < 3 ? 0.1f : 0.1f - 0.075f * static_cast<float>(textLength - 3);
  }
  return 0.6f + 0.1f * ballScale + 0.05f * ballHeight + d;
}

void NumItem::Init(Ball* b) {
  if (!b) return;
  ball = engine::Ref<Ball>(b);
  placed_ = {};
  UpdateNum(b->levelNum);
  for (engine::Text* t : texts) t->SetEnabled(true);
  engine::Ref<NumItem> self(this);
  b->SetRecycleAction([self] {
    if (NumItem* n = self.Get()) n->Recycle();
  });
  b->SetUpgradeAction([self](int level) {
    if (NumItem* n = self.Get()) n->UpdateNum(level);
  });
  LateUpdate();
}

engine::Transform* NumItem::target() const {
  Ball* b = ball.Get();
  return b ? &b->transform() : nullptr;
}

void NumItem::UpdateNum(int level) {
  const std::string text = BounceBattleManager::GetNum(level);
  for (engine::Text* t : texts) t->text = text;
}

void NumItem::LateUpdate() {
  Ball* b = ball.Get();
  if (!b || !b->gameObject().activeInHierarchy()) return;
  const unsigned epoch = View().epoch;
  const int length = numText ? static_cast<int>(numText->text.size()) : 0;
  const bool goal = BounceBattleManager::HasInstance() && BounceBattleManager::Instance()->terminusBall.Get() == b;
  const Placed now{epoch, b->transform().version(), transform().version(), length, goal};
  // A resting ball's label, the view unchanged, is where the last frame put it.
  if (now == placed_) return;
  const engine::Vec3 p = b->transform().position();
  // A label at rest is left alone: moving a UI object makes the canvas lay it out again.
  const engine::Vec3 at = CanvasPoint(p);
  if (at != transform().localPosition()) transform().SetLocalPosition(at);
  const engine::Vec3 scale(LabelScale(b->transform().localScale().x, p.y, length, goal));
  if (scale != transform().localScale()) transform().SetLocalScale(scale);
  placed_ = {epoch, b->transform().version(), transform().version(), length, goal};
}

void NumItem::Recycle() {
  ball.Reset();
  placed_ = {};
  for (engine::Text* t : texts) t->SetEnabled(false);
  ObjectPool::Instance()->Unspawn(&gameObject());
}

}  // namespace game

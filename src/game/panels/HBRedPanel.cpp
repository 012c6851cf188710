#include "game/panels/HBRedPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/HBRainBtn.h"
#include "game/panels/SetShown.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

engine::Text* ChildText(engine::GameObject* go, int i) {
  if (!go || i >= go->transform().childCount()) return nullptr;
  return go->transform().GetChild(i)->gameObject().GetComponent<engine::Text>();
}

// The rain's end starts the cool-down of the HUD's rain button.
void StartRainCooldown() {
  GamePanel* hud = UIManager::Get<GamePanel>();
  if (!hud) return;
  if (engine::Transform* t = hud->transform().Find("HBRainBtn")) {
    if (auto* btn = t->gameObject().GetComponent<HBRainBtn>()) {
      btn->begin = true;
      btn->HBRainNum = HBRainBtn::kCooldown;
    }
  }
}

}  // namespace

void HBRedPanel::Start() {
  if (backBtn) backBtn->onClick.AddListener([this] { Close(); });
  // The double button of the rain screen has no action of its own: the packet at the end doubles.
  if (doubleBtn) doubleBtn->gameObject().SetActive(false);
}

void HBRedPanel::Show() {
  gameTime = 8;
  comeNum = 3;
  getHbNum = 0;
  hbCoinnum = 0;
  isPaus = true;
  for (engine::GameObject* img : numimg) SetShown(img, false);
  BasePanel::Show();
  StartRoutine(Countdown(++run));
}

// Images 3, 2, 1 and 0 at 0.8, 1.8, 2.8 and 3.8 s; the rain one second after the last.
engine::Routine HBRedPanel::Countdown(int myRun) {
  co_await engine::WaitSeconds(0.8f);
  while (run == myRun) {
    const bool last = CountdownStep();
    co_await engine::WaitSeconds(1.0f);
    if (run != myRun) co_return;
    if (last) {
      BeginRain(myRun);
      co_return;
    }
  }
}

bool HBRedPanel::CountdownStep() {
  const int i = comeNum;
  if (i >= 0 && i < static_cast<int>(numimg.size())) SetShown(numimg[static_cast<size_t>(i)], true);
  if (i <= 2 && i + 1 < static_cast<int>(numimg.size())) SetShown(numimg[static_cast<size_t>(i + 1)], false);
  comeNum = std::max(0, comeNum - 1);
  return i == 0;
}

void HBRedPanel::BeginRain(int myRun) {
  SetShown(show, false);
  SetShown(gamePage, true);
  isStart = true;
  StartRoutine(Rain(myRun));
}

engine::Routine HBRedPanel::Rain(int myRun) {
  co_await engine::WaitSeconds(0.2f);
  if (run != myRun || !hbs || hbs->childCount() == 0) co_return;
  engine::GameObject& templ = hbs->GetChild(0)->gameObject();
  // The packets' node is laid out in canvas units, so the screen's size is taken in the same units:
  // window pixels would bunch the packets in the middle of a small window.
  const engine::Vec2 canvas = engine::Canvas::Size();
  const int w = static_cast<int>(std::lround(canvas.x));
  const int h = static_cast<int>(std::lround(canvas.y));
  for (int made = 1; run == myRun; ++made) {
    engine::GameObject* copy = engine::GameObject::Instantiate(templ, hbs);
    copy->SetActive(true);
    const float x = static_cast<float>(engine::Random::Range(-w / 2 + 200, w / 2 - 200));
    if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
      rt->SetAnchoredPosition({x, static_cast<float>(h) / 2 + 200});
    }
    if (made == kPackets) {
      EndRain();
      co_return;
    }
    co_await engine::WaitSeconds(0.2f);
  }
}

// Close takes the copies away; the last one goes in the frame it was made.
void HBRedPanel::EndRain() {
  SetShown(gamePage, false);
  if (HBPanel* hb = UIManager::Get<HBPanel>()) {
    hb->Show("", "hby_double_video", false, true, false, "", StartRainCooldown, nullptr, 0);
  }
  Close();
}

void HBRedPanel::Close() {
  BasePanel::Close();
  ++run;
  isStart = false;
  isPaus = false;
  SetShown(show, true);
  SetShown(gamePage, false);
  if (hbs) {
    for (int i = hbs->childCount() - 1; i >= 1; --i) engine::GameObject::Destroy(&hbs->GetChild(i)->gameObject());
  }
}

void HBRedPanel::Update() {
  if (!gamePage || !gamePage->activeInHierarchy()) return;
  gameTime -= engine::Time::deltaTime();
  const int left = std::max(0, static_cast<int>(std::ceil(gameTime)));
  if (engine::Text* t = ChildText(gamePage, 2))
    t->text = engine::Tr("rain.countdown") + std::to_string(left) + engine::Tr("unit.seconds");
  if (engine::Text* t = ChildText(gamePage, 3))
    t->text = engine::Tr("rain.caught") + std::to_string(getHbNum) + engine::Tr("rain.n_packets");
}

void HBRedPanel::AddHbNum() { ++getHbNum; }

}  // namespace game

#include "game/panels/HBRainBtn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/panels/HBRedPanel.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/UIZoom.h"

namespace game {

namespace {

void SetChildShown(engine::Transform& t, const char* name, bool shown) {
  if (engine::Transform* c = t.Find(name)) c->gameObject().SetActive(shown);
}

}  // namespace

std::string HBRainBtn::Clock(int seconds) {
  char buf[32];
  // 3725 seconds give "01:02:05": 1 hour, 62 % 60 = 2 minutes and 5 seconds.
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

void HBRainBtn::Btn() {
  if (begin) return;
  Statistics::SendFirstAndEvery("hbyp", "hbyu");
  AdControl::Instance().ShowRwAd("hby_video", [] {
    if (HBRedPanel* rain = UIManager::Get<HBRedPanel>()) rain->Show();
  });
}

void HBRainBtn::Update() {
  if (!begin) return;
  UIZoom* zoom = gameObject().GetComponent<UIZoom>();
  SetChildShown(transform(), "BG", true);
  SetChildShown(transform(), "redPoint", false);
  if (zoom) zoom->Stop();
  HBRainNum -= engine::Time::deltaTime();
  // Rounding up keeps the clock at 00:00:01 with 0.2 s left, so zero appears, and the button is
  // freed, only once the time is used up.
  const int left = std::clamp(static_cast<int>(std::ceil(HBRainNum)), 0, 10000);
  if (timeText) timeText->text = Clock(left);
  if (left == 0) {
    SetChildShown(transform(), "BG", false);
    SetChildShown(transform(), "redPoint", true);
    if (zoom) zoom->StartT();
    begin = false;
  }
}

}  // namespace game

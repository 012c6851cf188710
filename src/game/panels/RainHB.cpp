#include "game/panels/RainHB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/panels/HBRedPanel.h"
#include "game/shell/UiSounds.h"

namespace game {

void RainHB::Start() {
  // Copies of the template start without listeners, so each packet binds its own tap.
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] {
      // Stop kills the tween, so a second tap on the same packet ends here and is not counted
      // twice.
      if (!hbTween || !hbTween->IsActive()) return;
      Stop();
      if (auto* panel = gameObject().GetComponentInParent<HBRedPanel>()) panel->AddHbNum();
    });
  }
  auto* rt = gameObject().GetComponent<engine::RectTransform>();
  if (!rt) return;
  const float seconds = static_cast<float>(engine::Random::Range(3, 5));
  // The completion callback holds this Ref and tests it, since the object may be gone by the time
  // the fall ends.
  engine::Ref<engine::GameObject> self(&gameObject());
  // The target is 200 below minus half the screen height: at a height of 1920, -960 - 200 = -1160.
  hbTween = engine::UITweens::AnchorPosY(*rt, -static_cast<float>(engine::Screen::height()) / 2 - 200, seconds)
                ->SetEase(engine::Ease::Linear)
                ->OnComplete([self] {
                  if (self) engine::GameObject::Destroy(self.Get());
                });
}

void RainHB::Stop() {
  if (hbTween) hbTween->Kill();
  UiSounds::Play(UiSounds::kRain);
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->SetEnabled(false);
  if (auto* burst = gameObject().GetComponentInChildren<engine::ParticleSystem>()) burst->Play();
  // A flat burst picture pops where the packet was caught.
  if (engine::Transform* pop = transform().Find("burst")) {
    pop->gameObject().SetActive(true);
    pop->SetLocalScale(engine::Vec3(0.3f));
    engine::Tweens::Scale(*pop, 1.3f, 0.3f);
  }
}

}  // namespace game

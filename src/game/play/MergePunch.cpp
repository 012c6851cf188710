#include "game/play/MergePunch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"

namespace game {

void MergePunch::SizeBurst(engine::GameObject* fx, int level) {
  if (!fx) return;
  std::vector<engine::ParticleSystem*> systems = fx->GetComponentsInChildren<engine::ParticleSystem>(true);
  MergePunch* punch = fx->GetComponent<MergePunch>();
  if (!punch) {
    punch = fx->AddComponent<MergePunch>();
    for (engine::ParticleSystem* ps : systems) {
      punch->base_.push_back(
          {ps->startSizeMin, ps->startSizeMax, ps->startSpeedMin, ps->startSpeedMax, ps->shapeRadius});
    }
  }
  // Small merges pop, a 2048 bursts: the burst as made for a 4, twice it for a 2048.
  const float k = std::clamp(0.8f + 0.12f * static_cast<float>(level), 0.9f, 2.2f);
  for (size_t i = 0; i < systems.size() && i < punch->base_.size(); ++i) {
    engine::ParticleSystem* ps = systems[i];
    const Base& b = punch->base_[i];
    ps->startSizeMin = b.sizeMin * k;
    ps->startSizeMax = b.sizeMax * k;
    ps->startSpeedMin = b.speedMin * k;
    ps->startSpeedMax = b.speedMax * k;
    ps->shapeRadius = b.radius * k;
    ps->Play();
  }
}

void MergePunch::ScoreFloat(engine::Vec3 at, int score, float pieceRadius) {
  if (score <= 0) return;
  engine::GameObject* go = engine::GameObject::Create("scoreFloat");
  engine::Camera* cam = engine::Camera::main();
  engine::Transform& t = go->transform();
  // In front of the piece towards the camera, facing it, so no piece hides the figure.
  engine::Vec3 forward{0, 0, 1};
  if (cam) {
    t.SetRotation(cam->transform().rotation());
    forward = cam->transform().forward();
  }
  t.SetPosition(at - forward * (pieceRadius + 0.3f) + engine::Vec3(0, pieceRadius * 0.5f, 0));
  auto* text = go->AddComponent<engine::TextMesh>();
  text->text = "+" + std::to_string(score);
  text->fontSize = 40;
  text->characterSize = std::clamp(0.12f + pieceRadius * 0.08f, 0.14f, 0.22f);
  text->color = engine::Color::FromBytes(255, 120, 40);
  const float rise = 0.6f + pieceRadius;
  engine::Tweens::MoveY(t, t.position().y + rise, 0.8f)->SetEase(engine::Ease::OutCubic);
  engine::Ref<engine::TextMesh> ref(text);
  engine::Tweens::To(
      go, [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (engine::TextMesh* m = ref.Get()) m->color.a = a;
      },
      0.0f, 0.8f)
      ->SetEase(engine::Ease::InQuad)
      ->OnComplete([ref] {
        if (engine::TextMesh* m = ref.Get()) engine::GameObject::Destroy(&m->gameObject());
      });
}

}  // namespace game

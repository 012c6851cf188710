#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// Short bursts and streams of camera-facing quads (merge splashes, fireworks, confetti). It simulates in
// Update on game time, headless too, so Play/isPlaying/particleCount behave the same without a window.
class ParticleSystem : public Component {
 public:
  NM_COMPONENT_CLONE(ParticleSystem)

  enum class SimulationSpace { Local, World };
  struct Burst {
    float time = 0;
    int count = 10;
  };
  struct ColorKey {
    float t = 0;
    Color color;
  };
  struct SizeKey {
    float t = 0;
    float size = 1;
  };
  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0, lifetime = 1, size = 1, rotation = 0;
    Color color;
  };

  // Main settings; min/max pairs pick uniformly per particle.
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  float startLifetimeMin = 0.6f, startLifetimeMax = 1.0f;
  float startSpeedMin = 2, startSpeedMax = 4;
  float startSizeMin = 0.15f, startSizeMax = 0.3f;
  Color startColor = Color::White();
  float gravity = 0;  // world units / s², pulls along -y
  float drag = 0;     // fraction of speed lost per second
  int maxParticles = 300;
  SimulationSpace simulationSpace = SimulationSpace::World;
  // Emission.
  float rateOverTime = 0;
  std::vector<Burst> bursts{Burst{}};
  // Shape: particles start inside a sphere and fly out from its centre; coneAngle < 180 narrows the
  // directions around the object's up axis.
  float shapeRadius = 0.1f;
  float coneAngle = 180;
  // Over each particle's life, by normalised age (keys sorted by t; empty = constant).
  std::vector<ColorKey> colorOverLifetime{{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
  std::vector<SizeKey> sizeOverLifetime;
  Texture* texture = nullptr;  // null: a soft round dot
  bool additive = false;

  void Play();
  void Stop(bool clear = false);  // stops emitting; live particles finish unless cleared
  void Clear() { particles_.clear(); }
  void Emit(int count);
  void SetStartColor(Color c) { startColor = c; }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && (loop || elapsed_ < duration); }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return elapsed_; }
  // Advances the simulation (Update calls it with the frame time).
  void Simulate(float dt);

  Color EvaluateColor(float t) const;
  float EvaluateSize(float t) const;

  void OnEnable() override;
  void Update() override;

 private:
  float Range(float a, float b);
  void Spawn();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0;
  float emitCarry_ = 0;
  size_t nextBurst_ = 0;
  uint32_t rng_ = 0x9e3779b9u;  // our own stream, so effects never shift the game's random draws
};

}  // namespace engine

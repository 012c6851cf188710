/*
 * Runs a particle emitter on the CPU. Play sorts the bursts and restarts the cycle; Update then
 * passes the frame time to Simulate, which ages and moves live particles, removes expired ones and
 * emits new ones through Emit and Spawn. Particles emitted in one step first move in the next. The
 * two Evaluate functions give colour and size factors for a particle's normalised age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

float ParticleSystem::Range(float a, float b) {
  rng_ = rng_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, which keeps u below 1.
  const float u = static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
  return a + (b - a) * u;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Simulate stops at the first burst still to come, so in an unsorted list a late burst would
  // hold back earlier ones behind it.
  std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  playing_ = true;
  elapsed_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Spawn() {
  if (particleCount() >= maxParticles) return;
  Particle p;
  // Direction: uniform on the sphere, folded into the cone around local up.
  const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
  // Equal steps in z cover equal areas of a sphere, so a uniform z spreads directions evenly. A
  // coneAngle of 90 gives cosMax = 0, the upper half.
  const float z = Range(cosMax, 1);
  const float phi = Range(0, 6.2831853f);
  const float s = std::sqrt(std::max(0.0f, 1 - z * z));
  Vec3 dir(s * std::cos(phi), z, s * std::sin(phi));
  const Vec3 offset = dir * Range(0, shapeRadius);
  p.velocity = dir * Range(startSpeedMin, startSpeedMax);
  p.position = offset;
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    // World-space particles are placed once, at birth, and do not follow the object afterwards.
    p.position = t.TransformPoint(offset);
    p.velocity = t.rotation() * p.velocity;
  }
  // The lower limit keeps the renderer's age / lifetime from dividing by zero.
  p.lifetime = std::max(0.01f, Range(startLifetimeMin, startLifetimeMax));
  p.size = Range(startSizeMin, startSizeMax);
  p.rotation = Range(0, 6.2831853f);
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move what is alive.
  const float keep = std::max(0.0f, 1 - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    // keep stops at zero: drag 2 with dt 0.6 would otherwise give -0.2 and reverse the motion.
    p.velocity *= keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  const float before = elapsed_;
  elapsed_ += dt;
  if (loop && duration > 0 && elapsed_ >= duration) {
    // Finish this cycle's bursts, then start the next one.
    for (; nextBurst_ < bursts.size(); ++nextBurst_) Emit(bursts[nextBurst_].count);
    // The overshoot is kept: 0.95 + 0.1 with duration 1 restarts at 0.05, and a burst at time 0
    // fires below in this same step.
    elapsed_ = std::fmod(elapsed_, duration);
    nextBurst_ = 0;
  }
  // Bursts are kept in time order; each fires once per cycle.
  for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_; ++nextBurst_) Emit(bursts[nextBurst_].count);
  // Testing the time before the step lets the step that crosses the end still emit.
  if (rateOverTime > 0 && (loop || before < duration)) {
    emitCarry_ += rateOverTime * dt;
    const int n = static_cast<int>(emitCarry_);
    // The fraction carries over: rate 10 with dt 0.016 adds 0.16 a step, so the seventh reaches
    // 1.12, emits one and keeps 0.12.
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  // A finished one-shot stops playing once its particles are gone.
  if (!loop && elapsed_ >= duration && nextBurst_ >= bursts.size() && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

Color ParticleSystem::EvaluateColor(float t) const {
  Color k{1, 1, 1, 1};
  if (!colorOverLifetime.empty()) {
    const auto& keys = colorOverLifetime;
    if (t <= keys.front().t) {
      k = keys.front().color;
    } else if (t >= keys.back().t) {
      k = keys.back().color;
    } else {
      for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
          const float span = keys[i].t - keys[i - 1].t;
          const float f = span > 0 ? (t - keys[i - 1].t) / span : 1;
          // With the default keys, t = 0.25 gives white at alpha 0.75.
          k = Color::FromVec4(glm::mix(keys[i - 1].color.ToVec4(), keys[i].color.ToVec4(), f));
          break;
        }
      }
    }
  }
  return k;
}

// The result multiplies the particle's own size, so having no keys means 1.
float ParticleSystem::EvaluateSize(float t) const {
  if (sizeOverLifetime.empty()) return 1;
  const auto& keys = sizeOverLifetime;
  if (t <= keys.front().t) return keys.front().size;
  if (t >= keys.back().t) return keys.back().size;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].t) {
      const float span = keys[i].t - keys[i - 1].t;
      const float f = span > 0 ? (t - keys[i - 1].t) / span : 1;
      return glm::mix(keys[i - 1].size, keys[i].size, f);
    }
  }
  return keys.back().size;
}

}  // namespace engine

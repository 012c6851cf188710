#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 gen(std::random_device{}());
  return gen;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hiExclusive - 1);
  return d(Engine());
}

float Random::Range(float lo, float hiInclusive) {
  if (hiInclusive <= lo) return lo;
  const double u = static_cast<double>(Engine()() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
  return static_cast<float>(lo + (static_cast<double>(hiInclusive) - lo) * u);
}

float Random::value() { return Range(0.0f, 1.0f); }

SysRandom::SysRandom() : gen_(static_cast<uint64_t>(Random::Range(0, 0x7fffffff))) {}

int SysRandom::Next(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hiExclusive - 1);
  return d(gen_);
}

double SysRandom::NextDouble() {
  return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace engine

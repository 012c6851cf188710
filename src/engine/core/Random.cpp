#include "engine/core/Random.h"

#include <limits>

namespace engine {

namespace {
// A whole number in [0, span), each equally likely. The standard distributions draw differently on
// each standard library; this draws the same on all, so a seed plays one game everywhere.
uint64_t Below(std::mt19937_64& gen, uint64_t span) {
  const uint64_t max = std::numeric_limits<uint64_t>::max();
  const uint64_t limit = max - max % span;
  uint64_t x = gen();
  while (x >= limit) x = gen();
  return x % span;
}

int Draw(std::mt19937_64& gen, int lo, int hiExclusive) {
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(Below(gen, span)));
}
}  // namespace

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 gen(std::random_device{}());
  return gen;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  return Draw(Engine(), lo, hiExclusive);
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
  return Draw(gen_, lo, hiExclusive);
}

double SysRandom::NextDouble() {
  return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace engine

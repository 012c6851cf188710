#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's random source. Integer ranges exclude the upper bound, float ranges include both.
// An empty or inverted integer range gives its lower bound.
class Random {
 public:
  static void Seed(uint64_t seed);
  static int Range(int lo, int hiExclusive);
  static float Range(float lo, float hiInclusive);
  static float value();  // [0, 1]

 private:
  static std::mt19937_64& Engine();
};

// A separately seeded generator for classes that own one: Next(lo, hi) excludes hi.
class SysRandom {
 public:
  explicit SysRandom(uint64_t seed) : gen_(seed) {}
  SysRandom();  // seeded from the engine random source
  int Next(int lo, int hiExclusive);
  int Next(int hiExclusive) { return Next(0, hiExclusive); }
  double NextDouble();

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine

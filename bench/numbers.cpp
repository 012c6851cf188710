// Number text of the browser build (fmt's shortest digits, fast_float's reading) against the standard
// library's std::to_chars / std::from_chars, on the same 200k floats; the texts are identical.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "engine/compat/CharConv.h"

namespace {

const std::vector<float>& Values() {
  static const std::vector<float> v = [] {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> d(-1000.0f, 1000.0f);
    std::vector<float> out(200000);
    for (float& f : out) f = d(rng);
    return out;
  }();
  return v;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> t = [] {
    std::vector<std::string> out;
    for (float f : Values()) {
      char buf[32];
      out.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
    }
    return out;
  }();
  return t;
}

void BM_WriteOurs(benchmark::State& state) {
  char buf[32];
  for (auto _ : state) {
    for (float f : Values()) benchmark::DoNotOptimize(engine::CharConv::PortableToChars(buf, buf + sizeof buf, f).ptr);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}
BENCHMARK(BM_WriteOurs)->Unit(benchmark::kMillisecond);

void BM_WriteStandard(benchmark::State& state) {
  char buf[32];
  for (auto _ : state) {
    for (float f : Values()) benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, f).ptr);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Values().size()));
}
BENCHMARK(BM_WriteStandard)->Unit(benchmark::kMillisecond);

void BM_ReadOurs(benchmark::State& state) {
  float v = 0;
  for (auto _ : state) {
    for (const std::string& t : Texts()) {
      engine::CharConv::PortableFromChars(t.data(), t.data() + t.size(), v);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Texts().size()));
}
BENCHMARK(BM_ReadOurs)->Unit(benchmark::kMillisecond);

void BM_ReadStandard(benchmark::State& state) {
  float v = 0;
  for (auto _ : state) {
    for (const std::string& t : Texts()) {
      std::from_chars(t.data(), t.data() + t.size(), v);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Texts().size()));
}
BENCHMARK(BM_ReadStandard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

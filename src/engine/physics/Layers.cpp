/*
 * Keeps two process-wide tables, built on first use: the layer names, and a matrix where bit b of
 * word a says whether layers a and b collide. Changes to the matrix raise a counter, which a user
 * compares with the value it last saw to learn that its filtering is out of date.
 */
#include "engine/physics/Layers.h"

namespace engine {

namespace {
unsigned gMatrixVersion = 0;

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

std::array<std::string, Layers::kCount>& Layers::Names() {
  static std::array<std::string, kCount> names = [] {
    std::array<std::string, kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

std::array<uint32_t, Layers::kCount>& Layers::Matrix() {
  static std::array<uint32_t, kCount> matrix = [] {
    std::array<uint32_t, kCount> m;
    m.fill(0xffffffffu);
    return m;
  }();
  return matrix;
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would match slot 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return InRange(layer) ? Names()[static_cast<size_t>(layer)] : std::string();
}

int Layers::Add(std::string_view name) {
  if (name.empty()) return -1;
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  for (int i = 8; i < kCount; ++i) {
    if (names[static_cast<size_t>(i)].empty()) {
      names[static_cast<size_t>(i)] = std::string(name);
      return i;
    }
  }
  return -1;
}

bool Layers::Collides(int a, int b) {
  if (!InRange(a) || !InRange(b)) return false;
  // Reading one row is enough because SetCollides keeps both halves equal.
  return (Matrix()[static_cast<size_t>(a)] >> b) & 1u;
}

void Layers::SetCollides(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b)) return;
  auto& m = Matrix();
  // Switching off 2 and 8 clears bit 8 of word 2 and bit 2 of word 8.
  const uint32_t bitA = 1u << a, bitB = 1u << b;
  if (collide) {
    m[static_cast<size_t>(a)] |= bitB;
    m[static_cast<size_t>(b)] |= bitA;
  } else {
    m[static_cast<size_t>(a)] &= ~bitB;
    m[static_cast<size_t>(b)] &= ~bitA;
  }
  ++gMatrixVersion;
}

void Layers::ResetCollisionMatrix() {
  Matrix().fill(0xffffffffu);
  ++gMatrixVersion;
}

unsigned Layers::matrixVersion() { return gMatrixVersion; }

}  // namespace engine

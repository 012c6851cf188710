#include "content/art/BallLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Painter.h"
#include "content/art/LazySprite.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;
using engine::MeshFactory;
using engine::Vec2;
using engine::Vec3;

namespace {

using engine::kPi;

enum class Look { Round, LowPoly, Gem, Dodeca, Star, Planet, Soccer, Puck, Bumpy };

struct Paint {
  Look look;
  const char* word;
  Color main, accent;
};

// One place for each look's word and paint: the mesh and the tile picture both read it.
constexpr std::array<Paint, 9> kPaints = {{
    {Look::Round, "round", Color::FromBytes(250, 250, 252), Color::FromBytes(200, 204, 214)},
    {Look::LowPoly, "lowpoly", Color::FromBytes(40, 196, 186), Color::FromBytes(18, 120, 150)},
    {Look::Gem, "gem", Color::FromBytes(236, 44, 116), Color::FromBytes(255, 170, 210)},
    {Look::Dodeca, "dodeca", Color::FromBytes(255, 196, 40), Color::FromBytes(214, 128, 16)},
    {Look::Star, "star", Color::FromBytes(255, 232, 60), Color::FromBytes(255, 128, 24)},
    {Look::Planet, "planet", Color::FromBytes(60, 124, 234), Color::FromBytes(255, 150, 56)},
    {Look::Soccer, "soccer", Color::FromBytes(246, 246, 246), Color::FromBytes(28, 28, 34)},
    {Look::Puck, "puck", Color::FromBytes(52, 54, 68), Color::FromBytes(232, 48, 48)},
    {Look::Bumpy, "bumpy", Color::FromBytes(150, 214, 60), Color::FromBytes(62, 132, 40)},
}};

// Rows are tried in table order and the first word found inside the name wins, so "ball_gem" gives
// the gem row. Round is skipped in the loop and serves as the fallback, which is why it must stay
// at index 0. The reference points into a constant table and stays valid for the whole run.
const Paint& PaintOf(std::string_view name) {
  for (const Paint& p : kPaints) {
    if (p.look != Look::Round && name.find(p.word) != std::string_view::npos) return p;
  }
  return kPaints[0];
}

// The clamp matters because callers pass weights outside 0 to 1, such as the negative half of the
// wobble in PaintFaces.
Color Mix(Color a, Color b, float t) { return Painter::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

// Every face of a faceted mesh (three vertices each) gets one colour.
void PaintFaces(engine::Mesh& m, Color a, Color b, int period) {
  m.colors.resize(m.positions.size());
  for (size_t v = 0; v < m.positions.size(); ++v) {
    // Relies on a mesh whose faces share no vertices: vertices 0 to 2 are face 0, 3 to 5 face 1.
    // On a mesh with shared vertices the colours would bleed across faces.
    const size_t face = v / 3;
    // Neighbouring faces alternate; a slow wobble keeps large areas from looking flat.
    const float wobble = 0.15f * std::sin(static_cast<float>(face) * 0.7f);
    // With period 3, faces 0, 3, 6 take b, moved at most 15% towards a; the others are a with 10%
    // to 40% of b.
    m.colors[v] = face % static_cast<size_t>(period) == 0 ? Mix(b, a, wobble) : Mix(a, b, 0.25f + wobble);
  }
}

// Rebuilds smooth normals after vertices have moved. Each triangle adds its unnormalised cross
// product to its three corners, so larger triangles weigh more. The normals list must already be
// as long as the positions.
void RecomputeNormals(engine::Mesh& m) {
  std::vector<Vec3> acc(m.positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    const Vec3 f = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    acc[a] += f;
    acc[b] += f;
    acc[c] += f;
  }
  for (size_t i = 0; i < acc.size(); ++i) {
    // A vertex with a zero sum, for instance one no triangle uses, keeps its old normal, because
    // normalising a zero vector would give NaN.
    if (glm::dot(acc[i], acc[i]) > 0) m.normals[i] = glm::normalize(acc[i]);
  }
}

// A sphere pushed in and out round the view axis (lobes) and along it (rings); colour by height.
std::shared_ptr<engine::Mesh> Lobed(float lobes, float depth, float rings, float ringDepth, Color top, Color low) {
  auto m = MeshFactory::Sphere(0.5f, 48, 24);
  m->colors.resize(m->positions.size());
  // The lower bound of k below: 0.7 for the star (depth 0.3), 0.78 for bumpy (0.12 and 0.1). It
  // scales height to 0..1 for the colour, so the two depths must not both be zero.
  const float lowest = 1 - depth - ringDepth;
  for (size_t i = 0; i < m->positions.size(); ++i) {
    const Vec3 n = m->normals[i];
    // a is the angle round the z axis and b the angle away from +z. The clamp keeps acos defined
    // when rounding pushes n.z slightly past 1.
    const float a = std::atan2(n.y, n.x), b = std::acos(std::clamp(n.z, -1.0f, 1.0f));
    // The sin(b) factor fades the lobes out towards the poles, where a jumps and would otherwise
    // tear the surface. For the star at the equator, a = 0 gives k = 1 and a = 36 degrees gives k
    // = 0.7.
    const float k = 1 - depth * (0.5f - 0.5f * std::cos(lobes * a)) * std::sin(b) -
                    ringDepth * (0.5f - 0.5f * std::cos(rings * b));
    m->positions[i] = n * 0.5f * k;
    m->colors[i] = Mix(low, top, (k - lowest) / (1 - lowest));
  }
  RecomputeNormals(*m);
  return m;
}

// The patch centres are the 12 corners of an icosahedron, three added for each pair of signs. A
// vertex takes the accent when its normal lies within about 21.6 degrees of a centre (cosine above
// 0.93). Colour is set per vertex, so patch edges are only as sharp as the sphere's grid.
std::shared_ptr<engine::Mesh> Soccer(const Paint& p) {
  auto m = MeshFactory::Sphere(0.5f, 48, 24);
  const float phi = 1.618034f;
  std::vector<Vec3> patches;
  for (float s : {-1.0f, 1.0f}) {
    for (float t : {-1.0f, 1.0f}) {
      patches.push_back(glm::normalize(Vec3(0, s, t * phi)));
      patches.push_back(glm::normalize(Vec3(s, t * phi, 0)));
      patches.push_back(glm::normalize(Vec3(t * phi, 0, s)));
    }
  }
  m->colors.resize(m->positions.size());
  for (size_t i = 0; i < m->positions.size(); ++i) {
    float best = -1;
    for (const Vec3& c : patches) best = std::max(best, glm::dot(glm::normalize(m->normals[i]), c));
    m->colors[i] = best > 0.93f ? p.accent : p.main;
  }
  return m;
}

std::shared_ptr<engine::Mesh> Planet(const Paint& p) {
  auto m = MeshFactory::Sphere(0.42f, 40, 20);
  m->colors.resize(m->positions.size());
  const Color land = Color::FromBytes(84, 196, 96);
  for (size_t i = 0; i < m->positions.size(); ++i) {
    const Vec3 n = m->normals[i];
    // A few sine waves stand in for noise, so the continents come out the same each time. Values
    // above 0.35 become land.
    const float f = std::sin(n.x * 5.1f + 1.3f) * std::sin(n.y * 4.3f) + std::sin(n.z * 6.7f + n.x * 2.0f) * 0.6f;
    m->colors[i] = f > 0.35f ? land : p.main;
  }
  // The ring lies almost face-on, tipped back so it stays behind the number face.
  auto ring = MeshFactory::Torus(0.6f, 0.055f, 64, 10);
  // Turns the ring 25 degrees about the x axis. Normals get the same turn as positions, or the
  // ring would be lit as if it were still flat.
  const float tilt = 25 * kPi / 180, c = std::cos(tilt), s = std::sin(tilt);
  for (Vec3& v : ring->positions) v = Vec3(v.x, v.y * c - v.z * s, v.y * s + v.z * c);
  for (Vec3& v : ring->normals) v = Vec3(v.x, v.y * c - v.z * s, v.y * s + v.z * c);
  // Taken before Append so that the last loop colours the ring's vertices alone and leaves the
  // sphere's land and sea as they are.
  const size_t first = m->positions.size();
  MeshFactory::Append(*m, *ring);
  m->colors.resize(m->positions.size());
  for (size_t i = first; i < m->positions.size(); ++i) {
    // Distance from the view axis decides the tint: pure accent up to 0.55, 40% of the way to pale
    // yellow at 0.6.
    const float r = glm::length(Vec2(m->positions[i]));
    m->colors[i] = Mix(p.accent, Color::FromBytes(255, 220, 140), (r - 0.55f) * 8);
  }
  return m;
}

std::shared_ptr<engine::Mesh> Puck(const Paint& p) {
  auto m = MeshFactory::Cylinder(0.47f, 0.45f, 40);
  // Stand the puck face-on to the camera.
  for (Vec3& v : m->positions) v = Vec3(v.x, -v.z, v.y);
  // The same quarter turn as for the positions, taking the cylinder's y axis to z.
  for (Vec3& v : m->normals) v = Vec3(v.x, -v.z, v.y);
  // Must come before the torus is appended: the later resize only fills entries that are still
  // missing, so the body keeps the main colour and the rim gets the accent.
  m->colors.assign(m->positions.size(), p.main);
  MeshFactory::Append(*m, *MeshFactory::Torus(0.45f, 0.075f, 48, 10));
  m->colors.resize(m->positions.size(), p.accent);
  return m;
}

// Draws the polygon as triangles round its centre, every second one mixed 45% towards b to look
// like facets. An even number of sides keeps the first and last triangle in different shades.
void FillFan(Painter& painter, Vec2 c, float r, int sides, float turn, Color a, Color b) {
  for (int i = 0; i < sides; ++i) {
    const float a0 = turn + 2 * kPi * i / sides, a1 = turn + 2 * kPi * (i + 1) / sides;
    const std::vector<Vec2> tri = {c, c + r * Vec2(std::cos(a0), std::sin(a0)), c + r * Vec2(std::cos(a1), std::sin(a1))};
    painter.FillPolygon(tri, i % 2 == 0 ? a : Painter::Lerp(a, b, 0.45f));
  }
}

std::vector<Vec2> RegularPolygon(Vec2 c, float r, int sides, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < sides; ++i) {
    const float a = turn + 2 * kPi * i / sides;
    pts.push_back(c + r * Vec2(std::cos(a), std::sin(a)));
  }
  return pts;
}

// An approximate signed distance: zero on the outline, negative inside. It is inexact further out:
// with radii 10 and 5, a point 20 to the right gives 5 where the true distance is 10.
float Ellipse(Vec2 q, Vec2 c, Vec2 radii) {
  const Vec2 d = (q - c) / radii;
  return (glm::length(d) - 1) * std::min(radii.x, radii.y);
}

}  // namespace

Color BallLooks::MainColor(std::string_view name) { return PaintOf(name).main; }

// Each case must leave one colour per vertex. The faceted looks go through Faceted first because
// PaintFaces counts three vertices to a face.
std::shared_ptr<engine::Mesh> BallLooks::Mesh(std::string_view name) {
  const Paint& p = PaintOf(name);
  std::shared_ptr<engine::Mesh> m;
  switch (p.look) {
    case Look::LowPoly:
      m = MeshFactory::Faceted(*MeshFactory::Sphere(0.5f, 10, 6));
      PaintFaces(*m, p.main, p.accent, 3);
      break;
    case Look::Gem:
      m = MeshFactory::Faceted(*MeshFactory::Sphere(0.5f, 8, 4));
      PaintFaces(*m, p.main, p.accent, 2);
      break;
    case Look::Dodeca:
      m = MeshFactory::Faceted(*MeshFactory::Sphere(0.5f, 6, 5));
      PaintFaces(*m, p.main, p.accent, 2);
      break;
    case Look::Star: m = Lobed(5, 0.3f, 0, 0, p.main, p.accent); break;
    case Look::Bumpy: m = Lobed(9, 0.12f, 9, 0.1f, p.main, p.accent); break;
    case Look::Soccer: m = Soccer(p); break;
    case Look::Planet: m = Planet(p); break;
    case Look::Puck: m = Puck(p); break;
    case Look::Round:
      m = MeshFactory::Sphere(0.5f, 32, 16);
      m->colors.assign(m->positions.size(), p.main);
      break;
  }
  // One part: the pieces wear one material.
  m->subMeshes.clear();
  m->name = std::string(name);
  m->MarkChanged();
  return m;
}

namespace {

// The gold shop's tile picture of a look.
void PaintIcon(engine::Texture& tex, const Paint& p) {
  Painter painter(tex);
  const float s = static_cast<float>(tex.width());
  const Vec2 c(s / 2);
  const float r = s * 0.42f;
  auto ball = [&](float radius, Color col) {
    painter.FillShadedCircle(c, radius, [=](Vec2 q) {
      // The light sits up and to the left of the centre. Brightness falls from 1.25 there to about
      // 0.91 at the opposite rim, which is some 1.5 radii away.
      const float d = glm::length(q - (c - Vec2(radius * 0.35f))) / (radius * 2.2f);
      return Painter::Shade(col, 1.25f - std::min(1.0f, d) * 0.5f);
    });
  };
  switch (p.look) {
    case Look::Round:
      painter.FillCircle(c, r + s * 0.02f, p.accent);
      ball(r, p.main);
      break;
    case Look::LowPoly: FillFan(painter, c, r * 1.05f, 10, 0.2f, p.main, p.accent); break;
    case Look::Gem:
      FillFan(painter, c, r * 1.05f, 8, kPi / 8, p.main, p.accent);
      painter.FillPolygon(RegularPolygon(c, r * 0.5f, 8, kPi / 8), Painter::Lerp(p.main, p.accent, 0.6f));
      break;
    case Look::Dodeca:
      FillFan(painter, c, r * 1.05f, 10, 0, p.main, p.accent);
      painter.FillPolygon(RegularPolygon(c, r * 0.5f, 5, -kPi / 2), Painter::Shade(p.main, 1.15f));
      break;
    case Look::Star:
      painter.FillShaded(
          [=](Vec2 q) {
            const Vec2 d = q - c;
            // Rows grow downwards, so straight up is -90 degrees; adding 90 puts a tip of the star
            // there. The outline runs between 1.02 r at the tips and 0.68 r in the notches.
            const float a = std::atan2(d.y, d.x) + kPi / 2;
            return glm::length(d) - r * (0.85f + 0.17f * std::cos(5 * a));
          },
          [=](Vec2 q) { return Mix(p.main, p.accent, glm::length(q - c) / r - 0.2f); });
      break;
    case Look::Bumpy:
      painter.FillSdf(
          [=](Vec2 q) {
            const Vec2 d = q - c;
            // Nine bumps between 0.86 r and r. The ball drawn next has radius 0.86 r, so it
            // reaches just to the notches and leaves the bumps showing.
            return glm::length(d) - r * (0.93f + 0.07f * std::cos(9 * std::atan2(d.y, d.x)));
          },
          p.accent);
      ball(r * 0.86f, p.main);
      for (int i = 0; i < 7; ++i) {
        const float a = 2 * kPi * i / 7 + 0.3f;
        painter.FillCircle(c + r * 0.5f * Vec2(std::cos(a), std::sin(a)), s * 0.045f, Painter::Lerp(p.main, p.accent, 0.5f));
      }
      break;
    case Look::Soccer: {
      ball(r, p.main);
      // The larger of two signed distances is the overlap of the shapes, so patches near the rim
      // are cut off at the ball's edge. The inner lambda holds its own copy of the points, since
      // the argument is a temporary.
      auto clipToBall = [=](const std::vector<Vec2>& pts) {
        return [=](Vec2 q) { return std::max(Painter::SdPolygon(q, pts), glm::length(q - c) - r); };
      };
      painter.FillSdf(clipToBall(RegularPolygon(c, r * 0.3f, 5, -kPi / 2)), p.accent);
      for (int i = 0; i < 5; ++i) {
        // Starts at -54 degrees, halfway between two corners of the central pentagon (-90 and
        // -18), so each outer patch faces one of its sides.
        const float a = -kPi / 2 + kPi / 5 + 2 * kPi * i / 5;
        painter.FillSdf(clipToBall(RegularPolygon(c + r * 0.9f * Vec2(std::cos(a), std::sin(a)), r * 0.28f, 5, a)), p.accent);
      }
      break;
    }
    case Look::Planet: {
      const Vec2 radii(r * 1.15f, r * 0.36f);
      auto ring = [=](bool front) {
        return [=](Vec2 q) {
          const float band = std::abs(Ellipse(q, c, radii)) - s * 0.035f;
          // Screen rows grow downwards: the front half of the ring is the lower one.
          return std::max(band, front ? c.y - q.y : q.y - c.y);
        };
      };
      // The order gives the depth: far half of the ring, ball with its land, then the near half on
      // top.
      painter.FillSdf(ring(false), p.accent);
      ball(r * 0.72f, p.main);
      painter.FillCircle(c + Vec2(-r * 0.2f, -r * 0.25f), r * 0.22f, Color::FromBytes(84, 196, 96));
      painter.FillCircle(c + Vec2(r * 0.28f, r * 0.2f), r * 0.16f, Color::FromBytes(84, 196, 96));
      painter.FillSdf(ring(true), p.accent);
      break;
    }
    case Look::Puck:
      ball(r, p.main);
      painter.FillRing(c, r * 0.86f, s * 0.07f, p.accent);
      break;
  }
  tex.MarkChanged();
}

}  // namespace

std::shared_ptr<engine::Sprite> BallLooks::Icon(std::string_view name, int size) {
  const Paint& p = PaintOf(name);
  // p is a row of the look table, so it outlives the sprite.
  return LazySprite(size, size, Color(1, 1, 1, 0), [&p](engine::Texture& t) { PaintIcon(t, p); });
}

}  // namespace content

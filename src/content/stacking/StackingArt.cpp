#include "content/stacking/StackingArt.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/art/NumberArt.h"
#include "content/art/Painter.h"
#include "content/art/PanelArt.h"
#include "content/art/LazySprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITweens.h"
#include "game/modes/field/PieceColors.h"
#include "game/modes/stacking/MergeItem.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::MeshFactory;
using engine::Resources;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;
using engine::Vec3;

namespace {

using engine::kPi;

// Works like CachedSprite but under its own path prefix, so a texture and a sprite can use the
// same key without clashing.
template <class Make>
Texture* CachedTexture(const std::string& key, Make make) {
  const std::string path = "Textures/stacking/" + key;
  if (Texture* t = Resources::Load<Texture>(path)) return t;
  Resources::Register<Texture>(path, make());
  return Resources::Load<Texture>(path);
}

// Hue is in turns and must not be negative; whole turns are dropped, so 1.118 equals 0.118. Six
// times the hue gives the sextant i and the position f inside it. For (0.57, 0.35, 0.93), h
// becomes 3.42, i is 3 and f is 0.42, so p is 0.60, q is 0.79 and the result is the light blue
// {0.60, 0.79, 0.93}.
Color Hsv(float h, float s, float v) {
  h = std::fmod(h, 1.0f) * 6;
  const int i = static_cast<int>(h);
  const float f = h - static_cast<float>(i), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i % 6) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

// A regular prism along y with n sides, flat sides facing the camera where possible.
std::shared_ptr<Mesh> Prism(int sides) { return MeshFactory::Faceted(*MeshFactory::Cylinder(0.56f, 1, sides)); }

// The 21 shapes: seven bodies, each plain, with a ring round its middle, or with a cap on top.
std::shared_ptr<Mesh> SkinMesh(int id) {
  // The remainder picks the body and the quotient the extra: id 16 gives body 2, the very round
  // box, and extra 2, the cap. SkinIcon splits the id the same way, so a change here has to be
  // made there too.
  const int body = id % 7, extra = id / 7;
  std::shared_ptr<Mesh> m;
  switch (body) {
    case 0: m = MeshFactory::RoundedBox(Vec3(1), 0.14f, 4); break;
    case 1: m = MeshFactory::Box(Vec3(1)); break;
    case 2: m = MeshFactory::RoundedBox(Vec3(1), 0.38f, 5); break;
    case 3: m = MeshFactory::Cylinder(0.52f, 1, 40); break;
    case 4: m = Prism(6); break;
    case 5: m = Prism(8); break;
    default: m = MeshFactory::Faceted(*MeshFactory::Sphere(0.58f, 10, 6)); break;
  }
  // The body is appended to an empty mesh so that the ring or cap can join it and the whole skin
  // stays one mesh.
  auto out = std::make_shared<Mesh>();
  MeshFactory::Append(*out, *m);
  if (extra == 1) MeshFactory::Append(*out, *MeshFactory::Torus(0.55f, 0.07f, 40, 10), Vec3(0), Vec3(1));
  if (extra == 2) MeshFactory::Append(*out, *MeshFactory::Cylinder(0.3f, 0.16f, 24), Vec3(0, 0.55f, 0));
  out->name = "StackSkin" + std::to_string(id);
  return out;
}

// Builds one cube as a root with the MergeItem and two children, body and number face. The item is
// handed both objects because their materials depend on the cube's value, which is not known here.
GameObject* BuildCube(int skin, engine::Transform* parent) {
  GameObject* root = GameObject::Create("MergeCube", parent);
  auto* item = root->AddComponent<game::MergeItem>();
  GameObject* body = GameObject::Create("Body", &root->transform());
  body->AddComponent<engine::MeshFilter>()->mesh = Resources::Load<Mesh>("Mesh/StackSkin" + std::to_string(skin));
  body->AddComponent<engine::MeshRenderer>();
  GameObject* face = GameObject::Create("Face", &root->transform());
  // The quad stands at −0.58, in front of a unit box's face at −0.5, so the number is not buried
  // in the body. The glow ring goes further forward still, to −0.62, with the next higher sorting
  // order.
  face->transform().SetLocalPosition({0, 0, -0.58f});
  face->transform().SetLocalScale(Vec3(0.9f));
  face->AddComponent<engine::MeshFilter>()->mesh = Resources::Load<Mesh>("Mesh/StackFace");
  auto* fr = face->AddComponent<engine::MeshRenderer>();
  fr->material().unlit = true;
  fr->material().transparent = true;
  fr->sortingOrder = 2;
  item->m_Materials = body;
  item->m_NumMaterials = face;
  return root;
}

std::shared_ptr<Sprite> RingSprite(Color c) {
  constexpr int n = 128;
  auto tex = std::make_shared<Texture>(n, n, Color::Clear());
  tex->PaintLater([=](engine::Texture& t) {
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        // Distance of the pixel's centre from the middle, as a fraction of the radius. Alpha peaks
        // at 0.8 and reaches zero at 0.6 and 1.0; squaring softens the edges. At 0.7 the linear
        // value is 0.5, which squares to 0.25 before the colour's own alpha.
        const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
        const float a = std::max(0.0f, 1 - std::abs(d - 0.8f) / 0.2f);
        t.SetPixel(x, y, Color(c.r, c.g, c.b, a * a * c.a));
      }
    }
    t.MarkChanged();
  });
  auto s = Sprite::FromOwnedTexture(tex);
  // Makes the 128-pixel ring 1.7 units wide, so its brightest circle has a radius of 0.8 × 0.85 =
  // 0.68 units, outside the sides of a unit cube.
  s->pixelsPerUnit = n / 1.7f;
  return s;
}

GameObject* BuildGlow(engine::Transform* parent) {
  GameObject* root = GameObject::Create("OneAllEffect", parent);
  GameObject* ring = GameObject::Create("Ring", &root->transform());
  ring->transform().SetLocalPosition({0, 0, -0.62f});
  auto* sr = ring->AddComponent<engine::SpriteRenderer>();
  sr->sprite = CachedSprite("UI/stacking/glow", [] { return RingSprite(Color::FromBytes(255, 240, 120, 230)); });
  sr->sortingOrder = 3;
  engine::Tweens::Scale(ring->transform(), 1.15f, 0.6f)->SetLoops(-1, engine::LoopType::Yoyo)->SetEase(engine::Ease::InOutSine);
  return root;
}

GameObject* BuildBurst(engine::Transform* parent) {
  GameObject* root = GameObject::Create("MergeEffect", parent);
  auto* ps = root->AddComponent<engine::ParticleSystem>();
  ps->duration = 0.3f;
  // All 30 particles start at time 0. The longest lives 0.7 seconds, so the removal after 1.2
  // seconds below cuts none short; raise that delay along with the lifetime.
  ps->bursts = {{0, 30}};
  ps->startLifetimeMin = 0.35f;
  ps->startLifetimeMax = 0.7f;
  ps->startSpeedMin = 2.0f;
  ps->startSpeedMax = 4.5f;
  ps->startSizeMin = 0.08f;
  ps->startSizeMax = 0.2f;
  ps->drag = 2.5f;
  ps->shapeRadius = 0.35f;
  ps->additive = true;
  ps->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
  GameObject::Destroy(root, 1.2f);
  return root;
}

}  // namespace

// Indices outside 0 to 11 are clamped, so a value above 4096 takes the colour of 4096 instead of
// reading past the last entry.
Color StackingArt::ValueColor(int index) { return game::PieceColors::Entry(std::clamp(index, 0, 11), false); }

void StackingArt::RegisterPrefabs() {
  for (int i = 0; i < kSkins; ++i) {
    // The generators run after the loop has moved on, so each captures its own copy of i.
    Resources::RegisterGenerator<Mesh>("Mesh/StackSkin" + std::to_string(i), [i] { return SkinMesh(i); });
    engine::Prefab::Register("Prefabs/Stacking/Cube" + std::to_string(i), "MergeCube",
                             [i](engine::Transform* parent) { return BuildCube(i, parent); });
  }
  Resources::RegisterGenerator<Mesh>("Mesh/StackPlinth", [] { return MeshFactory::Cylinder(0.95f, 0.36f, 40); });
  Resources::RegisterGenerator<Mesh>("Mesh/StackFace", [] { return MeshFactory::Quad({1, 1}); });
  engine::Prefab::Register("Prefabs/Stacking/OneAllEffect", "OneAllEffect", BuildGlow);
  engine::Prefab::Register("Prefabs/Stacking/MergeEffect", "MergeEffect", BuildBurst);
}

// The path must match the one built in RegisterPrefabs; valid ids run from 0 to kSkins − 1.
const engine::Prefab* StackingArt::Skin(int id) {
  return Resources::Load<engine::Prefab>("Prefabs/Stacking/Cube" + std::to_string(id));
}
const engine::Prefab* StackingArt::Glow() { return Resources::Load<engine::Prefab>("Prefabs/Stacking/OneAllEffect"); }
const engine::Prefab* StackingArt::Burst() { return Resources::Load<engine::Prefab>("Prefabs/Stacking/MergeEffect"); }

GameObject* StackingArt::Boom(engine::Transform* parent) {
  GameObject* root = engine::UI::CreateRect("Boom", &parent->gameObject(), {0, 0}, {10, 10});
  for (int k = 0; k < 8; ++k) {
    // Eight directions 45° apart. Shard 1 flies to about (78, 78), which is 110 along the
    // diagonal, and fades out over the same half second.
    const float a = static_cast<float>(k) * kPi / 4;
    engine::Image* shard = engine::UI::CreateImage("Shard", root, {0, 0}, {22, 22}, Color::FromBytes(255, 220, 90),
                                                   Disc(Color::White()));
    shard->raycastTarget = false;
    engine::Tweens::LocalMove(shard->transform(), Vec3(std::cos(a) * 110, std::sin(a) * 110, 0), 0.5f);
    engine::UITweens::Fade(*shard, 0, 0.5f);
  }
  // The root goes 0.1 seconds after the shards' tweens end, so callers need not clean up.
  GameObject::Destroy(root, 0.6f);
  return root;
}

// Entry i belongs to the value 2 << i, the same order as NumberMaterials, so one index serves both
// lists.
std::vector<engine::Material> StackingArt::BodyMaterials() {
  std::vector<engine::Material> out(kValues);
  for (int i = 0; i < kValues; ++i) {
    out[static_cast<size_t>(i)].color = ValueColor(i);
    out[static_cast<size_t>(i)].name = "body" + std::to_string(i);
  }
  return out;
}

engine::Material StackingArt::RainbowMaterial() {
  engine::Material m;
  m.name = "colorful";
  m.mainTexture = CachedTexture("rainbow", [] {
    auto tex = std::make_shared<Texture>(16, 128, Color::White());
    tex->repeat = true;
    tex->PaintLater([=](engine::Texture& t) {
      for (int y = 0; y < 128; ++y) {
        // One full turn of hue over the height. Row 127 stops just short of 1, so the repeat back
        // to row 0 shows no seam and no doubled colour.
        const Color c = Hsv(static_cast<float>(y) / 128.0f, 0.65f, 1.0f);
        for (int x = 0; x < 16; ++x) t.SetPixel(x, y, c);
      }
      t.MarkChanged();
    });
    return tex;
  });
  return m;
}

std::vector<engine::Material> StackingArt::NumberMaterials() {
  std::vector<engine::Material> out(kValues);
  for (int i = 0; i < kValues; ++i) {
    // Shifting 2 gives the cube values: index 0 is 2, index 3 is 16 and index 11 is 4096.
    const std::string text = std::to_string(2 << i);
    engine::Material& m = out[static_cast<size_t>(i)];
    m.unlit = true;
    m.transparent = true;
    m.name = text;
    m.mainTexture = CachedTexture("num" + text, [text] { return NumberArt::NumberTexture(text, 256); });
  }
  return out;
}

Sprite* StackingArt::SkinIcon(int id) {
  return CachedSprite("UI/stacking/skin" + std::to_string(id), [id] {
    const int body = id % 7, extra = id / 7;
    return LazySprite(128, 128, Color::Clear(), [=](engine::Texture& t) {
      Painter p(t);
      const Color c = ValueColor((id * 5) % 11);
      const Color dark = Painter::Shade(c, 0.7f);
      switch (body) {
        case 0: p.FillRoundedRect(24, 24, 80, 80, 14, c); break;
        case 1: p.FillRect(24, 24, 80, 80, c); break;
        case 2: p.FillRoundedRect(24, 24, 80, 80, 34, c); break;
        case 3: p.FillCircle({64, 64}, 42, c); break;
        default: {
          const int n = body == 4 ? 6 : body == 5 ? 8 : 5;
          std::vector<Vec2> pts;
          for (int k = 0; k < n; ++k) {
            const float a = kPi / 2 + 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
            pts.push_back({64 + 44 * std::cos(a), 64 + 44 * std::sin(a)});
          }
          p.FillPolygon(pts, c);
        }
      }
      if (extra == 1) p.FillRect(18, 58, 92, 12, dark);
      if (extra == 2) p.FillRoundedRect(44, 10, 40, 16, 6, dark);
      engine::TextStyle st;
      st.fontSize = 40;
      st.outline = 2;
      p.DrawTextFit(std::to_string(id + 1), {64, 64}, 70, 50, st);
      t.MarkChanged();
    });
  });
}

namespace {

constexpr Pattern kPatterns[] = {Pattern::Dots, Pattern::Stripes, Pattern::Stars, Pattern::Waves,
                                 Pattern::Hexes, Pattern::Chevrons, Pattern::Checker};

// Each scene moves the hue on by 0.137 of a turn. Patterns repeat after seven scenes, but by then
// the hue has moved 0.959, so scene 7 shows scene 0's pattern in a slightly different colour.
Color SceneBase(int id) { return Hsv(0.57f + 0.137f * static_cast<float>(id), 0.35f, 0.93f); }
Color SceneAccent(int id) { return Hsv(0.57f + 0.137f * static_cast<float>(id) + 0.08f, 0.45f, 0.8f); }

}  // namespace

Sprite* StackingArt::Background(int id) {
  return CachedSprite("UI/stacking/bg" + std::to_string(id), [id] {
    auto s = PanelArt::PatternSprite(180, 320, kPatterns[id % 7], SceneBase(id), SceneAccent(id));
    s->pixelsPerUnit = 180 / 20.0f;  // 20 × 35.6 units: fills the view behind the column
    return s;
  });
}

Sprite* StackingArt::SceneIcon(int id) {
  return CachedSprite("UI/stacking/scene" + std::to_string(id),
                      [id] { return PanelArt::PatternSprite(96, 128, kPatterns[id % 7], SceneBase(id), SceneAccent(id)); });
}

Sprite* StackingArt::SceneLockIcon(int id) {
  return CachedSprite("UI/stacking/sceneLock" + std::to_string(id), [id] {
    return PanelArt::PatternSprite(96, 128, kPatterns[id % 7], Painter::Shade(SceneBase(id), 0.45f),
                                   Painter::Shade(SceneAccent(id), 0.45f));
  });
}

Sprite* StackingArt::Wheel() {
  return CachedSprite("UI/stacking/wheel", [] {
    constexpr int n = 512;
    return LazySprite(n, n, Color::Clear(), [=](engine::Texture& t) {
      // Sector k (1 … 6) is centred counter-clockwise from the top: 1 at 0°, 2 at 60°, 3 at 120°, 4 at 180°,
      // 6 at 240°, 5 at 300°.
      const Color colours[6] = {Color::FromBytes(255, 92, 92),   Color::FromBytes(255, 196, 60),
                                Color::FromBytes(110, 200, 120), Color::FromBytes(150, 110, 230),
                                Color::FromBytes(80, 170, 240),  Color::FromBytes(255, 140, 200)};
      for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
          const float dx = x + 0.5f - n / 2.0f, dy = n / 2.0f - (y + 0.5f);
          const float r = std::hypot(dx, dy) / (n / 2.0f);
          if (r > 1) continue;
          float deg = std::atan2(-dx, dy) * 180 / kPi;  // counter-clockwise from the top
          if (deg < 0) deg += 360;
          const int slot = static_cast<int>(std::fmod(deg + 30, 360.0f) / 60);
          Color c = r > 0.94f ? Color::FromBytes(255, 230, 150) : colours[slot];
          if (r < 0.16f) c = Color::FromBytes(255, 250, 235);
          t.SetPixel(x, y, c);
        }
      }
      t.MarkChanged();
    });
  });
}

Sprite* StackingArt::NumberSprite(const std::string& text, int size) {
  return CachedSprite("UI/stacking/n_" + text + "_" + std::to_string(size),
                      [&] { return Sprite::FromOwnedTexture(NumberArt::NumberTexture(text, size)); });
}

Sprite* StackingArt::CubePicture(int value) {
  return CachedSprite("UI/stacking/cube" + std::to_string(value), [value] {
    return LazySprite(128, 128, Color::Clear(), [=](engine::Texture& t) {
      Painter p(t);
      int index = 0;
      for (int v = value; v > 2; v /= 2) ++index;
      const Color c = ValueColor(index);
      p.FillRoundedRect(6, 6, 116, 116, 18, Painter::Shade(c, 0.75f));
      p.FillRoundedRect(10, 6, 108, 108, 16, c);
      engine::TextStyle st;
      st.fontSize = 56;
      st.outline = 3;
      st.outlineColor = Painter::Shade(c, 0.5f);
      p.DrawTextFit(std::to_string(value), {64, 60}, 100, 70, st);
      t.MarkChanged();
    });
  });
}

Sprite* StackingArt::Banner(const std::string& text, Color fill) {
  return CachedSprite("UI/stacking/banner_" + text, [&] { return PanelArt::Button(420, 120, text, fill); });
}

Sprite* StackingArt::Disc(Color fill, int size) {
  char key[48];
  std::snprintf(key, sizeof key, "disc_%d_%d_%d_%d", static_cast<int>(fill.r * 255), static_cast<int>(fill.g * 255),
                static_cast<int>(fill.b * 255), size);
  return CachedSprite(std::string("UI/stacking/") + key, [&] {
    return LazySprite(size, size, Color::Clear(), [=](engine::Texture& t) {
      Painter(t).FillCircle({size / 2.0f, size / 2.0f}, size / 2.0f - 1, fill);
      t.MarkChanged();
    });
  });
}

Sprite* StackingArt::Hand() {
  return CachedSprite("UI/stacking/hand", [] {
    return LazySprite(128, 128, Color::Clear(), [=](engine::Texture& t) {
      Painter p(t);
      const Color skin = Color::FromBytes(255, 226, 196), line = Color::FromBytes(160, 100, 60);
      p.FillCapsule({56, 20}, {56, 64}, 15, line);
      p.FillCapsule({56, 20}, {56, 64}, 11, skin);
      p.FillRoundedRect(34, 58, 64, 56, 20, line);
      p.FillRoundedRect(38, 62, 56, 48, 17, skin);
      t.MarkChanged();
    });
  });
}

}  // namespace content

/*
 * Builds the classic board and its pooled objects in code. RegisterClassicPrefabs comes first: it
 * ties generators for the meshes and the ring sprite to resource paths and stores the tile and
 * merge-effect builders as prefabs. BuildClassic then loads the frame and slot meshes from those
 * paths, creates the controller and fills its squareList with markers parented to the hidden
 * backdrop. WireClassicHud follows, since it fetches that controller through Instance() and hands
 * it the undo button.
 */
#include "content/classic/ClassicContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/classic/ExplodeEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/modes/classic/ClassicAutoPlay.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/classic/ClassicCube.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::MeshFactory;
using engine::Vec3;

namespace {

// Cells 1.5 apart, centred on (0, 3): x in {−2.25 … 2.25}, y in {0.75 … 5.25}.
constexpr float kCellStep = 1.5f;
constexpr float kBoardCentreY = 3.0f;
constexpr float kTileSize = 1.35f;  // the tile's own scale, its rest size
constexpr const char* kTileMesh = "Mesh/ClassicTile";
constexpr const char* kCrownedTileMesh = "Mesh/ClassicTile2048";
constexpr const char* kRingSprite = "Textures/Eff/classicRing";
constexpr const char* kFrameMesh = "Mesh/ClassicFrame";
constexpr const char* kSlotMesh = "Mesh/ClassicSlot";

// Row 0 is the bottom row: cell (2, 1) lies at (0.75, 2.25). The 1.5 taken from x and y is the
// middle of the indices 0 to 3, not the cell step, which merely has the same value.
Vec3 CellCentre(int x, int y) {
  return {(x - 1.5f) * kCellStep, kBoardCentreY + (y - 1.5f) * kCellStep, 0};
}

// Sub-mesh 0 is the number face, a decal just in front of the body; sub-mesh 1 the body, a flat rounded slab.
std::shared_ptr<Mesh> TileMesh() {
  auto m = std::make_shared<Mesh>();
  // The append order fixes the sub-mesh numbers that the tile's two materials rely on. The body's
  // front is at z −0.25, so the decal at −0.26 clears it by 0.01.
  MeshFactory::Append(*m, *MeshFactory::Quad({0.9f, 0.9f}), Vec3(0, 0, -0.26f));
  MeshFactory::Append(*m, *MeshFactory::RoundedBox(Vec3(1, 1, 0.5f), 0.16f, 4));
  m->name = "ClassicTile";
  return m;
}

// The 2048 tile: the same solid slab with a raised rim round its face, which the light picks out.
std::shared_ptr<Mesh> CrownedTileMesh() {
  auto m = TileMesh();
  auto rim = std::make_shared<Mesh>();
  // Bars centred on ±0.44 end at 0.48, inside the slab's 0.5, and their length of 2 × 0.44 + 0.08
  // = 0.96 makes them overlap at the corners. In depth they span −0.34 to −0.22: 0.03 sunk into
  // the body, 0.09 standing out from it.
  constexpr float kEdge = 0.44f, kBar = 0.08f, kDepth = 0.12f, kZ = -0.28f;
  for (int k = 0; k < 4; ++k) {
    const bool across = k < 2;
    const float side = k % 2 ? 1.0f : -1.0f;
    const Vec3 at = across ? Vec3(0, side * kEdge, kZ) : Vec3(side * kEdge, 0, kZ);
    const Vec3 size = across ? Vec3(2 * kEdge + kBar, kBar, kDepth) : Vec3(kBar, 2 * kEdge + kBar, kDepth);
    MeshFactory::Append(*rim, *MeshFactory::RoundedBox(size, 0.03f, 2), at);
  }
  // The rim is joined by hand so that it becomes part of sub-mesh 1 and shares the body's
  // material. Its indices count from 0 and must be shifted by the old vertex count, read before
  // the inserts. Raising the count of sub-mesh 1 is enough because that is the last range in the
  // index list.
  const uint32_t base = static_cast<uint32_t>(m->positions.size());
  m->positions.insert(m->positions.end(), rim->positions.begin(), rim->positions.end());
  m->normals.insert(m->normals.end(), rim->normals.begin(), rim->normals.end());
  m->uvs.insert(m->uvs.end(), rim->uvs.begin(), rim->uvs.end());
  for (uint32_t i : rim->indices) m->indices.push_back(base + i);
  m->subMeshes[1].count += static_cast<uint32_t>(rim->indices.size());
  m->name = "ClassicTile2048";
  m->MarkChanged();
  return m;
}

// A soft white ring on transparent ground; the tile tints it with its new colour.
std::shared_ptr<engine::Sprite> RingSprite() {
  constexpr int n = 128;
  auto tex = std::make_shared<engine::Texture>(n, n, Color::Clear());
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // d is 0 at the centre and 1 at the middle of an edge. Opacity peaks at 0.78 and reaches
      // zero at 0.62 and 0.94, so the ring ends before the texture's border. At d = 0.86, squaring
      // turns 0.5 into 0.25, which softens the edges.
      const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
      const float a = std::max(0.0f, 1 - std::abs(d - 0.78f) / 0.16f);
      tex->SetPixel(x, y, Color(1, 1, 1, a * a));
    }
  }
  tex->MarkChanged();
  auto s = engine::Sprite::FromOwnedTexture(tex);
  s->pixelsPerUnit = n / 1.6f;  // 1.6 units across: a little wider than a tile
  return s;
}

GameObject* BuildClassicTile(engine::Transform* parent) {
  GameObject* root = GameObject::Create("ClassicCube", parent);
  root->transform().SetLocalScale(Vec3(kTileSize));
  GameObject* body = GameObject::Create("Body", &root->transform());
  body->AddComponent<engine::MeshFilter>()->mesh = engine::Resources::Load<Mesh>(kTileMesh);
  auto* r = body->AddComponent<engine::MeshRenderer>();
  r->SetMaterialCount(2);
  // Material 0 goes with the number decal and material 1 with the slab. The crowned mesh keeps the
  // same two sub-meshes, so it can be swapped in without touching the materials.
  engine::Material& face = r->material(0);
  face.unlit = true;
  face.transparent = true;
  face.name = "face";
  engine::Material& colour = r->material(1);
  colour.name = "body";
  root->AddComponent<game::ClassicCube>()->specialMesh = kCrownedTileMesh;
  return root;
}

GameObject* BuildExplode(engine::Transform* parent) {
  GameObject* root = GameObject::Create("Explode", parent);
  // ExplodeEffect finds its parts by child index, so Sparks must stay before Ring. A crowned
  // tile's rim reaches z −0.34 × 1.35 = −0.46; at −0.6 and −0.55 both parts lie in front of it
  // when the effect shares the tile's position.
  GameObject* sparks = GameObject::Create("Sparks", &root->transform());
  sparks->transform().SetLocalPosition({0, 0, -0.6f});
  auto* ps = sparks->AddComponent<engine::ParticleSystem>();
  ps->duration = 0.3f;
  ps->bursts = {{0, 26}};
  ps->startLifetimeMin = 0.35f;
  ps->startLifetimeMax = 0.7f;
  ps->startSpeedMin = 2.5f;
  ps->startSpeedMax = 5.0f;
  ps->startSizeMin = 0.08f;
  ps->startSizeMax = 0.2f;
  ps->drag = 2.5f;
  ps->shapeRadius = 0.3f;
  ps->startColor = Color::FromBytes(255, 244, 200);
  ps->additive = true;
  ps->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
  GameObject* ring = GameObject::Create("Ring", &root->transform());
  ring->transform().SetLocalPosition({0, 0, -0.55f});
  auto* sr = ring->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Resources::Load<engine::Sprite>(kRingSprite);
  sr->sortingOrder = 5;
  root->AddComponent<ExplodeEffect>();
  return root;
}

GameObject* Slab(const std::string& name, engine::Transform* parent, Vec3 at, const char* meshPath, Color c) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->AddComponent<engine::MeshFilter>()->mesh = engine::Resources::Load<Mesh>(meshPath);
  go->AddComponent<engine::MeshRenderer>()->material().color = c;
  return go;
}

}  // namespace

void RegisterClassicPrefabs() {
  engine::Resources::RegisterGenerator<Mesh>(kTileMesh, [] { return TileMesh(); });
  engine::Resources::RegisterGenerator<Mesh>(kCrownedTileMesh, [] { return CrownedTileMesh(); });
  engine::Resources::RegisterGenerator<engine::Sprite>(kRingSprite, [] { return RingSprite(); });
  engine::Resources::RegisterGenerator<Mesh>(kFrameMesh, [] { return MeshFactory::RoundedBox({6.4f, 6.4f, 0.4f}, 0.3f, 3); });
  engine::Resources::RegisterGenerator<Mesh>(kSlotMesh, [] { return MeshFactory::RoundedBox({1.38f, 1.38f, 0.1f}, 0.14f, 3); });
  engine::Prefab::Register("Prefabs/ClassicCube", "ClassicCube", BuildClassicTile);
  engine::Prefab::Register("Prefabs/Explode", "Explode", BuildExplode);
}

GameObject* BuildClassic() {
  GameObject* backdrop = GameObject::Create("classicBg");
  Slab("Frame", &backdrop->transform(), {0, kBoardCentreY, 0.7f}, kFrameMesh, Color::FromBytes(176, 156, 138));

  GameObject* controllerGo = GameObject::Create("ClassicBattleManager");
  auto* controller = controllerGo->AddComponent<game::ClassicBattleManager>();
  controllerGo->AddComponent<game::ClassicAutoPlay>();  // idle unless --autoplay
  controller->squareList.clear();
  for (int k = 0; k < game::ClassicBoard::kCells; ++k) {
    const int x = k % game::ClassicBoard::kWidth, y = k / game::ClassicBoard::kWidth;
    GameObject* marker = GameObject::Create("Square" + std::to_string(k), &backdrop->transform());
    marker->transform().SetLocalPosition(CellCentre(x, y));
    // The slot is 0.1 thick, so its back at z 0.5 meets the frame's front at 0.7 − 0.2. Its front
    // at 0.4 stays behind a tile's back at 0.25 × 1.35 = 0.34.
    Slab("Slot", &marker->transform(), {0, 0, 0.45f}, kSlotMesh, Color::FromBytes(214, 199, 183));
    controller->squareList.emplace_back(marker);
  }
  // The controller sits on an object of its own, so hiding the backdrop doesn't stop it; it has to
  // be disabled separately.
  controller->SetEnabled(false);
  backdrop->SetActive(false);
  return backdrop;
}

void WireClassicHud() {
  GameObject* undo = GameObject::FindPath("GamePanel/undoBtn");
  auto* button = undo ? undo->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    engine::Log::Warn("没有找到GamePanel/undoBtn");
    return;
  }
  button->onClick.AddListener([] { game::ClassicBattleManager::Instance()->RollBack(); });
  game::ClassicBattleManager* controller = game::ClassicBattleManager::Instance();
  controller->rollBackButton = undo;
  undo->SetActive(controller->isActiveAndEnabled());
}

}  // namespace content

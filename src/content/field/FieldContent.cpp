#include "content/field/FieldContent.h"

#include <memory>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/LazySprite.h"
#include "content/art/Painter.h"
#include "content/art/PanelArt.h"
#include "content/field/EffectLifetime.h"
#include "content/sound/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/data/GameData.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/LandingMarker.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/Planks.h"
#include "game/modes/field/PlanksItem.h"
#include "game/modes/field/SceneObjItem.h"
#include "game/shell/CameraAuto.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

// A piece is 0.42 across at scale 1: a level-11 piece (scale 7) then just fits between the walls.
constexpr float kPieceBase = 0.42f;

engine::Mesh* MeshAt(const char* path) { return engine::Resources::Load<engine::Mesh>(path); }

GameObject* Child(const char* name, GameObject* parent, Vec3 localPos = Vec3(0)) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->transform().SetLocalPosition(localPos);
  return go;
}

// A box or other mesh shown under parent, sized by its local scale.
GameObject* Visual(const char* name, GameObject* parent, const char* mesh, Vec3 pos, Vec3 scale, Color color,
                   bool transparent = false) {
  GameObject* go = Child(name, parent, pos);
  go->transform().SetLocalScale(scale);
  go->AddComponent<engine::MeshFilter>()->mesh = MeshAt(mesh);
  engine::Material& m = go->AddComponent<engine::MeshRenderer>()->material();
  m.color = color;
  // A colour with alpha below 1 turns transparency on without the flag, which the glass side walls
  // rely on.
  m.transparent = transparent || color.a < 1;
  return go;
}

// A static collider of the field, tagged so pieces know they hit scenery.
engine::BoxCollider* Wall(const char* name, GameObject* parent, Vec3 pos, Vec3 size) {
  GameObject* go = Child(name, parent, pos);
  go->tag = "Changjing";
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->friction = 0.4f;
  return box;
}

// Columns are painted in runs of dash pixels and odd runs stay clear: with dash 12, x 0 to 11 is
// drawn, 12 to 23 empty, 24 to 35 drawn. dash must not be 0, as x is divided by it. ppu sets the
// world length: 256 pixels at 256 / 5.8 give 5.8 units, the gap between the side walls.
std::shared_ptr<engine::Sprite> DashedLine(int w, int h, Color color, int dash, float ppu) {
  auto tex = std::make_shared<engine::Texture>(w, h, Color::Clear());
  for (int x = 0; x < w; ++x) {
    if ((x / dash) % 2) continue;
    for (int y = 0; y < h; ++y) tex->SetPixel(x, y, color);
  }
  tex->MarkChanged();
  auto s = engine::Sprite::FromOwnedTexture(tex);
  s->pixelsPerUnit = ppu;
  return s;
}

std::shared_ptr<engine::Sprite> LandingSprite() {
  // A soft white ring with a faint fill, seen from the side as a flat ellipse by its object's scale.
  auto tex = std::make_shared<engine::Texture>(128, 128, Color::Clear());
  Painter p(*tex);
  p.FillCircle({64, 64}, 62, Color(0.1f, 0.1f, 0.2f, 0.35f));
  p.FillCircle({64, 64}, 54, Color(1, 1, 1, 0.45f));
  p.FillRing({64, 64}, 50, 10, Color(1, 1, 1, 1));
  tex->MarkChanged();
  auto s = engine::Sprite::FromOwnedTexture(tex);
  s->pixelsPerUnit = 128;
  return s;
}

std::shared_ptr<engine::Sprite> LoseLineSprite() { return DashedLine(256, 6, Color::FromBytes(235, 50, 50), 12, 256 / 5.8f); }
std::shared_ptr<engine::Sprite> AimLineSprite() {
  // A vertical dashed line: drawn across, turned upright by its object.
  return DashedLine(256, 4, Color(1, 1, 1, 0.8f), 10, 256 / 8.0f);
}
std::shared_ptr<engine::Sprite> GateSprite() {
  return PanelArt::RoundedPanel(256, 32, 10, Color::FromBytes(120, 84, 52));
}
std::shared_ptr<engine::Sprite> PadlockSprite() { return IconArt::Make(Icon::Padlock); }

// ---- pieces ----

// The body of a piece: a child so the unit-sized meshes come out 0.42 across.
engine::MeshFilter* PieceBody(GameObject* root, const char* mesh, int materials, Color color, engine::Texture* tex) {
  // Scaling this child instead of the root leaves the root's scale free for the piece's size: at
  // root scale 7 the body is 7 × 0.42 = 2.94 across.
  GameObject* body = Child("Body", root);
  body->transform().SetLocalScale(Vec3(kPieceBase));
  auto* filter = body->AddComponent<engine::MeshFilter>();
  filter->mesh = MeshAt(mesh);
  auto* r = body->AddComponent<engine::MeshRenderer>();
  r->SetMaterialCount(materials);
  for (int i = 0; i < materials; ++i) {
    r->material(i).color = color;
    r->material(i).mainTexture = tex;
  }
  return filter;
}

// The number face, towards the camera (−z), almost the piece's whole width: a narrow white rim lit on one
// side only made the disc look off-centre.
void PieceFace(GameObject* root) {
  GameObject* face = Child("Face", root, Vec3(0, 0, -kPieceBase * 0.53f));
  face->transform().SetLocalScale(Vec3(kPieceBase * 0.97f));
  face->AddComponent<engine::SpriteRenderer>()->sortingOrder = 1;
}

GameObject* BuildPiece(const std::string& name, bool ball, Transform* parent, const char* mesh, Color color,
                       engine::Texture* tex, bool face, int level) {
  GameObject* go = GameObject::Create(name, parent);
  go->tag = "Cube";
  // The lookup needs the names that RegisterFieldPrefabs adds, so no piece may be built before
  // that has run.
  go->layer = engine::Layers::NameToLayer(ball ? "Ball" : "Cube");
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->mass = 1;
  // A new piece is inert: kinematic, without gravity and, further down, a trigger, so it neither
  // falls nor pushes other pieces. Whatever drops it has to change these flags.
  rb->isKinematic = true;
  rb->useGravity = false;
  rb->angularDrag = 0.3f;
  // Pieces live in the z = 0 plane and only roll about z.
  rb->constraints = engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotationX |
                    engine::Rigidbody::FreezeRotationY;
  engine::Collider* col;
  if (ball) {
    auto* s = go->AddComponent<engine::SphereCollider>();
    s->radius = kPieceBase / 2;
    col = s;
  } else {
    auto* b = go->AddComponent<engine::BoxCollider>();
    b->size = Vec3(kPieceBase);
    col = b;
  }
  col->isTrigger = true;
  col->bounciness = 0.2f;
  col->friction = 0.4f;
  auto* cube = go->AddComponent<game::Cube>();
  cube->levelNum = level;
  cube->mesh = engine::Ref<engine::MeshFilter>(PieceBody(go, mesh, ball ? 1 : 2, color, tex));
  if (face) PieceFace(go);
  return go;
}

const Color kPieceWhite = Color::FromBytes(250, 250, 252);
const Color kIron = Color::FromBytes(58, 60, 68);

void RegisterPieces() {
  engine::Prefab::Register("Prefabs/Ball", "Ball", [](Transform* p) {
    return BuildPiece("Ball", true, p, "Cube/Ball/ball_round", kPieceWhite, nullptr, true, 1);
  });
  engine::Prefab::Register("Prefabs/Cube", "Cube", [](Transform* p) {
    return BuildPiece("Cube", false, p, "Mesh/NumberedCube", kPieceWhite, nullptr, true, 1);
  });
  engine::Prefab::Register("Prefabs/Ball_Joker", "Ball_Joker", [](Transform* p) {
    // Loaded inside the builder, so registration doesn't need the texture yet. The joker pieces
    // have level 0 and no number face.
    engine::Texture* rainbow = engine::Resources::Load<engine::Texture>("Textures/BounceColor/color");
    return BuildPiece("Ball_Joker", true, p, "Mesh/Sphere", Color::White(), rainbow, false, 0);
  });
  engine::Prefab::Register("Prefabs/Cube_Joker", "Cube_Joker", [](Transform* p) {
    engine::Texture* rainbow = engine::Resources::Load<engine::Texture>("Textures/BounceColor/color");
    return BuildPiece("Cube_Joker", false, p, "Mesh/RoundedCube", Color::White(), rainbow, false, 0);
  });
  engine::Prefab::Register("Prefabs/Ball_Shuffle", "Ball_Shuffle", [](Transform* p) {
    return BuildPiece("Ball_Shuffle", true, p, "Mesh/Sphere", kIron, nullptr, false, 0);
  });
  engine::Prefab::Register("Prefabs/Cube_Shuffle", "Cube_Shuffle", [](Transform* p) {
    return BuildPiece("Cube_Shuffle", false, p, "Mesh/RoundedCube", kIron, nullptr, false, 0);
  });
}

// ---- merge effects ----

void RegisterEffects() {
  struct Scheme {
    const char* name;
    Color a, b;
  };
  static const Scheme kSchemes[] = {
      {"effect_jianshe_1", Color::FromBytes(255, 214, 40), Color::FromBytes(255, 130, 30)},
      {"effect_jianshe_2", Color::FromBytes(60, 230, 255), Color::FromBytes(30, 140, 250)},
      {"effect_jianshe_3", Color::FromBytes(255, 110, 200), Color::FromBytes(250, 60, 140)},
      {"effect_jianshe_4", Color::FromBytes(120, 240, 90), Color::FromBytes(40, 190, 70)},
  };
  for (const Scheme& s : kSchemes) {
    const std::string name = s.name;
    // The stored lambda outlives this loop, so name and s are captured by value; a reference to
    // the local name would dangle after the iteration.
    engine::Prefab::Register("Prefabs/Effect/" + name, name, [name, s](Transform* p) {
      GameObject* go = GameObject::Create(name, p);
      auto* ps = go->AddComponent<engine::ParticleSystem>();
      ps->duration = 0.3f;
      ps->startLifetimeMin = 0.4f;
      ps->startLifetimeMax = 0.8f;
      ps->startSpeedMin = 2;
      ps->startSpeedMax = 5;
      ps->startSizeMin = 0.12f;
      ps->startSizeMax = 0.3f;
      ps->gravity = 6;
      ps->drag = 1.5f;
      ps->startColor = s.a;
      ps->bursts = {{0, 24}};
      // The last key keeps the red, green and blue of b and takes just alpha to 0, so the sparks
      // fade out in their own colour.
      ps->colorOverLifetime = {{0, s.a}, {0.6f, s.b}, {1, Color(s.b.r, s.b.g, s.b.b, 0)}};
      ps->additive = true;
      // The burst comes at 0 and the longest spark lives 0.8 s, so the sparks are gone before 1.0
      // s. EffectLifetime reads time in OnEnable, so a later change counts from the next enable.
      go->AddComponent<EffectLifetime>()->time = 1.0f;
      return go;
    });
  }
}

// ---- the map ----

GameObject* BuildDisplayPiece(const char* name, bool ball, GameObject* holder) {
  // Unlike BuildPiece this adds no collider, tag or layer, so the goal piece is for show and
  // pieces in play pass through it. Its width is 0.42 × 0.5 × the holder's 4 = 0.84 units.
  GameObject* go = Child(name, holder);
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->isKinematic = true;
  rb->useGravity = false;
  auto* cube = go->AddComponent<game::Cube>();
  cube->mesh = engine::Ref<engine::MeshFilter>(
      PieceBody(go, ball ? "Mesh/Sphere" : "Mesh/NumberedCube", ball ? 1 : 2, kPieceWhite, nullptr));
  PieceFace(go);
  go->transform().SetLocalScale(Vec3(0.5f));
  return go;
}

game::Planks* BuildGate(GameObject* map) {
  GameObject* gate = Child("plank", map, Vec3(0, -3.2f, 0));
  auto* planks = gate->AddComponent<game::Planks>();
  // The two halves span x −3.1 to 0 and 0 to 3.1, so they meet without a gap; with the gate at y
  // −3.2 their tops are at −3.0. The wall below covers the full width, and its top at −3.4 touches
  // their undersides.
  planks->box = engine::Ref<engine::BoxCollider>(Wall("box", gate, Vec3(-1.55f, 0, 0), Vec3(3.1f, 0.4f, 1.2f)));
  planks->box2 = engine::Ref<engine::BoxCollider>(Wall("box2", gate, Vec3(1.55f, 0, 0), Vec3(3.1f, 0.4f, 1.2f)));
  planks->wall = engine::Ref<engine::BoxCollider>(Wall("wall", gate, Vec3(0, -0.3f, 0), Vec3(6.2f, 0.2f, 1.2f)));

  GameObject* srGo = Child("sr", gate, Vec3(0, 0, 0.3f));
  auto* sr = srGo->AddComponent<engine::SpriteRenderer>();
  sr->sprite = CachedSprite("Textures/field/gate", GateSprite);
  // At 100 pixels per unit the 256-pixel panel is 2.56 units wide, and this factor stretches it to
  // 6.0.
  srGo->transform().SetLocalScale(Vec3(6.0f / 2.56f, 1, 1));
  planks->sr = engine::Ref<engine::SpriteRenderer>(sr);

  const Color door = Color::FromBytes(150, 104, 64);
  // The doors are visuals without colliders; the boxes above do the blocking. At 2.9 wide about x
  // ±1.5, they leave a slit of 0.1 between them.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* d = Visual(side < 0 ? "doorL" : "doorR", gate, "Mesh/RoundedCube", Vec3(side * 1.5f, 0, 0.1f),
                           Vec3(2.9f, 0.35f, 0.6f), door);
    d->AddComponent<game::PlanksItem>();
  }

  GameObject* ring = Visual("lockRing", gate, "Mesh/Torus", Vec3(0, 0, -0.45f), Vec3(game::Planks::kRingRestScale),
                            Color::FromBytes(255, 200, 60));
  // The turn about x makes the ring face the camera, which looks along +z. Ring, padlock and goal
  // piece stand at z −0.45, −0.7 and −0.9, so the later ones are nearer to the camera.
  ring->transform().SetLocalEulerAngles({90, 0, 0});
  planks->lockRing = &ring->transform();

  GameObject* lock = Child("lockImage", gate, Vec3(0, 0.05f, -0.7f));
  lock->transform().SetLocalScale(Vec3(0.5f));
  lock->AddComponent<engine::SpriteRenderer>()->sprite = CachedSprite("Textures/field/padlock", PadlockSprite);
  planks->lockImage = engine::Ref<GameObject>(lock);

  // The goal piece: under a holder scaled 4, so its size 0.5 reads as a sizeable piece.
  GameObject* holder = Child("display", gate, Vec3(0, -0.2f, -0.9f));
  holder->transform().SetLocalScale(Vec3(4));
  planks->ball = engine::Ref<game::Cube>(BuildDisplayPiece("ball", true, holder)->GetComponent<game::Cube>());
  planks->cube = engine::Ref<game::Cube>(BuildDisplayPiece("cube", false, holder)->GetComponent<game::Cube>());
  return planks;
}

GameObject* BuildMap(Transform* parent) {
  GameObject* map = GameObject::Create("Changjing", parent);
  auto* item = map->AddComponent<game::SceneObjItem>();

  GameObject* origin = Child("origin", map, Vec3(0, 8.6f, 0));
  item->origin = &origin->transform();

  GameObject* aim = Child("indicate", map, Vec3(0, 4.6f, 0.02f));
  // The dashes are drawn along x, so this turn sets them upright. Centred on y 4.6, the 8-unit
  // line runs from 0.6 up to 8.6, the height of origin.
  aim->transform().SetLocalEulerAngles({0, 0, 90});
  aim->AddComponent<engine::SpriteRenderer>()->sprite = CachedSprite("Textures/field/aim", AimLineSprite);
  aim->SetActive(false);
  item->indicate = &aim->transform();

  GameObject* lose = Child("loseLine", map, Vec3(0, 6.4f, 0));
  auto* loseSr = lose->AddComponent<engine::SpriteRenderer>();
  loseSr->sprite = CachedSprite("Textures/field/loseLine", LoseLineSprite);
  item->loseLine = engine::Ref<engine::SpriteRenderer>(loseSr);

  GameObject* bg = Child("sprite", map, Vec3(0, 3.0f, 1.0f));
  bg->transform().SetLocalScale(Vec3(1, 12.8f / 14.4f, 1));
  auto* bgSr = bg->AddComponent<engine::SpriteRenderer>();
  bgSr->sortingOrder = -10;
  item->sprite = engine::Ref<engine::SpriteRenderer>(bgSr);

  // Side walls: inner faces at x = ±2.9, from the gate up to the top wall.
  const Color glass = Color(1, 1, 1, 0.35f);
  // The walls span y −3.4 to 9.4, from the undersides of the gate's boxes to the bottom of the top
  // wall at 9.6 − 0.2. Collider and glass differ in width but share the inner face: 3.1 − 0.2 and
  // 3.0 − 0.1 both give 2.9.
  for (float side : {-1.0f, 1.0f}) {
    Wall(side < 0 ? "wallL" : "wallR", map, Vec3(side * 3.1f, 3.0f, 0), Vec3(0.4f, 12.8f, 1.2f));
    Visual(side < 0 ? "wallLView" : "wallRView", map, "Mesh/Cube", Vec3(side * 3.0f, 3.0f, 0), Vec3(0.2f, 12.8f, 0.9f),
           glass);
  }

  // Made without Wall(), so the collider keeps its default friction. The visual is a child, so
  // moving or hiding this object takes both along.
  GameObject* upWall = Child("upWall", map, Vec3(0, 9.6f, 0));
  upWall->tag = "Changjing";
  upWall->AddComponent<engine::BoxCollider>()->size = Vec3(6.2f, 0.4f, 1.2f);
  GameObject* upWallSprite =
      Visual("upWallSprite", upWall, "Mesh/RoundedCube", Vec3(0), Vec3(6.0f, 0.3f, 0.8f), Color::FromBytes(140, 98, 60));
  item->upWall = &upWall->transform();
  item->upWallSprite = &upWallSprite->transform();

  // The aisle stands at the top wall's height but has just two posts without colliders, which
  // leave x −2.8 to 2.8 open. It starts hidden while the top wall shows.
  GameObject* upAisle = Child("upAisle", map, Vec3(0, 9.6f, 0));
  for (float side : {-1.0f, 1.0f}) {
    Visual(side < 0 ? "frameL" : "frameR", upAisle, "Mesh/Cube", Vec3(side * 2.95f, 0, 0), Vec3(0.3f, 0.4f, 0.9f),
           Color::FromBytes(140, 98, 60));
  }
  upAisle->SetActive(false);
  item->upAisle = &upAisle->transform();

  // Decorations: a tube frame in ball mode, a crate frame in the cube modes.
  GameObject* ballDeco = Child("ball", map);
  Visual("tubeBase", ballDeco, "Mesh/Cylinder", Vec3(0, -3.55f, 0.3f), Vec3(6.4f, 0.25f, 0.6f),
         Color::FromBytes(90, 160, 230));
  item->ball = engine::Ref<GameObject>(ballDeco);
  GameObject* cubeDeco = Child("cube", map);
  Visual("crateBase", cubeDeco, "Mesh/Cube", Vec3(0, -3.55f, 0.3f), Vec3(6.4f, 0.25f, 0.8f),
         Color::FromBytes(196, 140, 80));
  cubeDeco->SetActive(false);
  item->cube = engine::Ref<GameObject>(cubeDeco);

  item->plank = engine::Ref<game::Planks>(BuildGate(map));
  return map;
}

}  // namespace

void RegisterFieldPrefabs() {
  // The pieces' layers: balls 8 and boxes 9 in a fresh start.
  engine::Layers::Add("Ball");
  engine::Layers::Add("Cube");
  RegisterPieces();
  RegisterEffects();
  engine::Prefab::Register("Prefabs/Changjing", "Changjing", [](Transform* p) { return BuildMap(p); });
}

// The map (floor at y −3.8, held piece up to 9.1) fills the band between the HUD's top bar and its
// bottom row: a wider view than the map alone needs, its image slid up by the bottom row's extra height.
constexpr float kFieldFov = 38;
constexpr float kFieldLensShiftY = -0.058f;
// The classic board (6.4 units) fits between the HUD's side columns.
constexpr float kClassicViewHalfHeight = 8.4f;

void BuildField(Transform* sceneRoot) {
  GameObject* go = GameObject::Create("BattleManager", sceneRoot);
  auto* bm = go->AddComponent<game::BattleManager>();

  auto* fx = Child("audio", go)->AddComponent<engine::AudioSource>();
  fx->playOnAwake = false;
  bm->audio = engine::Ref<engine::AudioSource>(fx);

  GameObject* bgGo = Child("audioBG", go);
  auto* music = bgGo->AddComponent<engine::AudioSource>();
  music->clip = engine::Resources::Load<engine::AudioClip>(std::string(kBackgroundMusicPath));
  music->loop = true;
  music->volume = 0.5f;
  // The settings switch turns the music on and off by enabling this source; the controller applies the
  // saved switch when it wakes.
  bm->audioBG = engine::Ref<engine::AudioSource>(music);

  GameObject* lightGo = GameObject::Find("Directional Light");
  if (!lightGo) {
    lightGo = GameObject::Create("Directional Light", sceneRoot);
    lightGo->transform().SetEulerAngles({50, -30, 0});
    lightGo->AddComponent<engine::Light>();
  }
  bm->light = engine::Ref<GameObject>(lightGo);
  if (GameObject* classic = GameObject::Find("classicBg")) bm->classicBg = engine::Ref<GameObject>(classic);

  // Where the held piece would land: a flat ring on the pile under it.
  GameObject* landing = Child("landingMarker", go);
  auto* marker = landing->AddComponent<game::LandingMarker>();
  marker->manager = bm;
  GameObject* mark = Child("mark", landing);
  auto* markSr = mark->AddComponent<engine::SpriteRenderer>();
  markSr->sprite = CachedSprite("Textures/field/landing", LandingSprite);
  markSr->sortingOrder = 2;
  mark->SetActive(false);
  marker->mark = mark;

  bm->speed = 0.4f;
  bm->numMin = 1;
  bm->numMax = 3;

  if (engine::Camera* cam = engine::Camera::main()) {
    cam->lensShift = {0, kFieldLensShiftY};
    cam->orthographicSize = kClassicViewHalfHeight;
    cam->transform().SetPosition({0, 3, -25});
    cam->transform().SetEulerAngles({0, 0, 0});
    if (auto* fit = cam->gameObject().GetComponent<game::CameraAuto>()) {
      fit->camInitSize = kFieldFov;
      fit->Awake();
    } else {
      cam->fieldOfView = kFieldFov;
    }
  }
}

}  // namespace content

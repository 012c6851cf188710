/*
 * Builds the bounce mode's world objects in code. RegisterBouncePrefabs stores factories for the
 * balls, effects, number label and board models, which run when a prefab is built, while
 * BuildBounce creates the controller and the table straight away. The two halves meet only through
 * the constants below: board model and table are separate objects, so walls, launcher, goal ring
 * and push zone line up as long as both use the same numbers and stand at the same place.
 * Registration has to come first, since BuildBounce loads the arrow sprite registered there.
 */
#include "content/bounce/BounceContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/art/Painter.h"
#include "content/bounce/BoardFlash.h"
#include "content/field/EffectLifetime.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/modes/bounce/Ball.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/modes/bounce/BounceBoard.h"
#include "game/modes/bounce/NumItem.h"
#include "game/modes/bounce/ServiceArea.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

// The table: inner faces of the side walls at x = ±3.3, the far wall at z = 7.4 (clear of the HUD's top
// bar), the near wall at z = −7;
// the floor's top at y = 0.3, under even the largest balls resting at y = 1.2.
constexpr float kHalfWidth = 3.3f;
// The walls do not lie evenly about z = 0: the table is 14.4 long and its middle is at z = 0.2,
// which is why the board model works out midZ.
constexpr float kFar = 7.4f;
constexpr float kNear = -7.0f;
constexpr float kFloorTop = 0.3f;
constexpr float kWallHeight = 2.4f;
constexpr float kBallRadius = 0.3f;  // at scale 1
// The launcher is 1.5 from the near wall's face and the goal 1.3 from the far wall's. Both sit at
// the balls' rest height, the plane in which the balls roll.
const Vec3 kOrigin{0, game::Ball::kRestHeight, -5.5f};
const Vec3 kTerminus{0, game::Ball::kRestHeight, 6.1f};
constexpr const char* kArrowSprite = "Textures/bounce/arrow";

// The position is local to the parent. The object starts bare, so the caller adds whatever makes
// it visible or solid.
GameObject* Child(const std::string& name, GameObject* parent, Vec3 pos = Vec3(0)) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->transform().SetLocalPosition(pos);
  return go;
}

// Makes something to look at and nothing to hit: no collider is added, so a solid part needs a
// Wall or a collider of its own beside it. This lets the drawn shape differ from the physical one.
GameObject* Visual(const std::string& name, GameObject* parent, const char* mesh, Vec3 pos, Vec3 scale, Color color) {
  GameObject* go = Child(name, parent, pos);
  go->transform().SetLocalScale(scale);
  go->AddComponent<engine::MeshFilter>()->mesh = engine::Resources::Load<engine::Mesh>(mesh);
  engine::Material& m = go->AddComponent<engine::MeshRenderer>()->material();
  m.color = color;
  // Blending is switched on by the colour's alpha alone, so a colour changed to translucent later
  // must set this flag as well.
  m.transparent = color.a < 1;
  return go;
}

// The opposite of Visual: a collider with no mesh, so it stays unseen. Low friction and a
// bounciness of 0.6 let balls glance off and keep part of their speed.
void Wall(const std::string& name, GameObject* parent, Vec3 pos, Vec3 size) {
  GameObject* go = Child(name, parent, pos);
  go->tag = "Changjing";
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->friction = 0.1f;
  box->bounciness = 0.6f;
}

// ---- balls ----

GameObject* BuildBall(const std::string& name, Transform* parent, Color color, engine::Texture* tex, bool bomb) {
  // All three ball prefabs come through here. The root carries the body, the collider and the Ball
  // component, and the visible parts hang below it without colliders, so the cap and fuse of a
  // bomb never change how it rolls.
  GameObject* go = GameObject::Create(name, parent);
  go->tag = "Cube";
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->mass = 1;
  rb->drag = 0.8f;
  rb->angularDrag = 0.5f;
  // A new ball is held still by being kinematic; forces and collisions do not move it until this
  // is cleared.
  rb->isKinematic = true;
  rb->useGravity = false;
  // Together with gravity being off, this keeps the ball at its height, so impacts can only push
  // it across the table.
  rb->constraints = engine::Rigidbody::FreezePositionY;
  auto* col = go->AddComponent<engine::SphereCollider>();
  col->radius = kBallRadius;
  col->bounciness = 0.6f;
  col->friction = 0.2f;
  // Scaled by the diameter, 0.6, so that a sphere mesh one unit across matches the collider's
  // radius of 0.3. Change both through kBallRadius.
  GameObject* body = Visual("Body", go, "Mesh/Sphere", Vec3(0), Vec3(2 * kBallRadius), color);
  body->GetComponent<engine::MeshRenderer>()->material().mainTexture = tex;
  if (bomb) {
    Visual("Cap", go, "Mesh/Cylinder", Vec3(0, 0.3f, 0), Vec3(0.14f, 0.08f, 0.14f), Color::FromBytes(90, 90, 100));
    GameObject* fuse = Visual("Fuse", go, "Mesh/Sphere", Vec3(0, 0.38f, 0), Vec3(0.07f), Color::FromBytes(255, 170, 40));
    fuse->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    auto* spark = Child("Spark", go, Vec3(0, 0.4f, 0))->AddComponent<engine::ParticleSystem>();
    spark->loop = true;
    // The bursts are cleared so that the fuse gives a steady stream of 30 sparks a second instead
    // of puffs.
    spark->bursts.clear();
    spark->rateOverTime = 30;
    spark->startLifetimeMin = 0.15f;
    spark->startLifetimeMax = 0.3f;
    spark->startSpeedMin = 0.5f;
    spark->startSpeedMax = 1.5f;
    spark->startSizeMin = 0.03f;
    spark->startSizeMax = 0.07f;
    spark->startColor = Color::FromBytes(255, 220, 90);
    spark->additive = true;
    // Local space makes the sparks travel with the ball rather than trail behind it.
    spark->simulationSpace = engine::ParticleSystem::SimulationSpace::Local;
  }
  // The texture is what tells a joker from a numbered ball here: with a null texture and no bomb
  // flag the ball gets level 1.
  auto* ball = go->AddComponent<game::Ball>();
  // Jokers and bombs carry level 0, which no numbered ball has.
  ball->levelNum = bomb || tex ? 0 : 1;
  return go;
}

// A single burst of count particles. The life factor stretches both the particles and the object's
// own time, while speed and size set the upper ends of their random ranges.
GameObject* BuildEffect(const std::string& name, Transform* parent, int count, float speed, float size, Color a, Color b,
                        float life) {
  GameObject* go = GameObject::Create(name, parent);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->duration = 0.3f;
  ps->bursts = {{0, count}};
  ps->startLifetimeMin = 0.3f * life;
  ps->startLifetimeMax = 0.8f * life;
  ps->startSpeedMin = speed * 0.4f;
  ps->startSpeedMax = speed;
  ps->startSizeMin = size * 0.5f;
  ps->startSizeMax = size;
  ps->drag = 2;
  ps->shapeRadius = 0.3f;
  ps->startColor = a;
  ps->additive = true;
  // Starts at a, reaches b halfway through a particle's life, then fades b's alpha to zero so that
  // particles do not vanish abruptly.
  ps->colorOverLifetime = {{0, a}, {0.5f, b}, {1, Color(b.r, b.g, b.b, 0)}};
  // Longer than any particle lives: with life 1 this is 1.4 against at most 0.8, and with 1.3 it
  // is 1.76 against 1.04. Keep that margin when changing the lifetimes.
  go->AddComponent<EffectLifetime>()->time = 1.2f * life + 0.2f;
  return go;
}

// The label is a UI object and needs a parent inside the UI. NumItem is handed only the front
// text, as the shadow is a separate text object.
GameObject* BuildNumItem(Transform* parent) {
  GameObject* go = GameObject::Create("numItem", parent);
  engine::UI::Rect(go);
  // A dark copy behind the number keeps it readable on white and yellow balls alike.
  engine::Text* shadow = engine::UI::CreateText("shadow", go, {3, -3}, {220, 70}, "", 40, Color(0, 0, 0, 0.75f));
  engine::Text* text = engine::UI::CreateText("num", go, {0, 0}, {220, 70}, "", 40, Color::White());
  for (engine::Text* t : {shadow, text}) {
    // The labels lie over the playing field, so they must not catch the touches used for aiming.
    t->raycastTarget = false;
    t->fontStyle = engine::Text::FontStyle::Bold;
    t->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
  }
  go->AddComponent<game::NumItem>()->numText = text;
  return go;
}

// ---- board models ----

struct BoardLook {
  const char* name;
  // Only the colours differ between boards. The geometry comes from the constants above, so each
  // board plays the same.
  Color floor, frame, accent;
};

// The name is also the end of the prefab path: "board1" is registered as "Prefabs/bg/board1".
constexpr BoardLook kBoards[] = {
    {"board1", Color::FromBytes(214, 168, 112), Color::FromBytes(132, 84, 44), Color::FromBytes(255, 214, 90)},   // wood
    {"board2", Color::FromBytes(196, 232, 248), Color::FromBytes(110, 170, 220), Color::FromBytes(240, 255, 255)},  // ice
    {"board3", Color::FromBytes(52, 40, 92), Color::FromBytes(240, 70, 200), Color::FromBytes(80, 240, 255)},       // neon
    {"board4", Color::FromBytes(140, 206, 110), Color::FromBytes(84, 140, 60), Color::FromBytes(255, 240, 120)},    // meadow
};

// Builds floor, walls, pattern and gate as children of one root. Solid and visible parts are made
// separately: the colliders are tall enough to stop balls at rest height, while the drawn frame is
// low so that it does not hide the table.
GameObject* BuildBoardModel(const BoardLook& look, Transform* parent) {
  GameObject* root = GameObject::Create(look.name, parent);
  const float length = kFar - kNear;
  const float midZ = (kFar + kNear) / 2;
  // The centre lies 0.2 below the floor's top and the slab is 0.4 thick, so its upper face is
  // exactly at kFloorTop. The drawn floor is 0.8 wider and longer than its collider, to reach
  // under the walls.
  Visual("floor", root, "Mesh/Cube", Vec3(0, kFloorTop - 0.2f, midZ), Vec3(2 * kHalfWidth + 0.8f, 0.4f, length + 0.8f), look.floor);
  Wall("floorCollider", root, Vec3(0, kFloorTop - 0.2f, midZ), Vec3(2 * kHalfWidth, 0.4f, length));
  // Gives 0.3 + 1.2 - 0.2 = 1.3, so the walls span y = 0.1 to 2.5. They start below the floor's
  // top, which leaves no gap along the edge.
  const float wallY = kFloorTop + kWallHeight / 2 - 0.2f;
  for (float side : {-1.0f, 1.0f}) {
    const std::string n = side < 0 ? "L" : "R";
    // Each wall is 0.4 thick and its centre is moved out by half of that: x = 3.5 puts the inner
    // face at 3.3. The extra 0.8 of length closes the corners with the end walls.
    Wall("wall" + n, root, Vec3(side * (kHalfWidth + 0.2f), wallY, midZ), Vec3(0.4f, kWallHeight, length + 0.8f));
    Visual("wallView" + n, root, "Mesh/RoundedCube", Vec3(side * (kHalfWidth + 0.2f), kFloorTop + 0.25f, midZ),
           Vec3(0.4f, 0.5f, length + 0.8f), look.frame);
  }
  Wall("wallFar", root, Vec3(0, wallY, kFar + 0.2f), Vec3(2 * kHalfWidth + 0.8f, kWallHeight, 0.4f));
  Wall("wallNear", root, Vec3(0, wallY, kNear - 0.2f), Vec3(2 * kHalfWidth + 0.8f, kWallHeight, 0.4f));
  Visual("wallFarView", root, "Mesh/RoundedCube", Vec3(0, kFloorTop + 0.25f, kFar + 0.2f), Vec3(2 * kHalfWidth + 0.8f, 0.5f, 0.4f),
         look.frame);
  Visual("wallNearView", root, "Mesh/RoundedCube", Vec3(0, kFloorTop + 0.25f, kNear - 0.2f),
         Vec3(2 * kHalfWidth + 0.8f, 0.5f, 0.4f), look.frame);

  // Pattern decals in a checker down the table; the board's colour shows between them.
  int k = 0;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Skipping odd cells leaves 8 of the 15, named pattern0 to pattern7. The counter k rises
      // only for cells that are kept, so the names have no holes.
      if ((row + col) % 2) continue;
      GameObject* d = Child("pattern" + std::to_string(k++), root,
                            Vec3(-2.2f + 2.2f * static_cast<float>(col), kFloorTop + 0.01f, -4.4f + 2.6f * static_cast<float>(row)));
      // Sprites stand upright by default; the turn lays them flat. They lie 0.01 above the floor,
      // because at the same height the two surfaces would flicker.
      d->transform().SetLocalEulerAngles({90, 0, 0});
      // Brings a sprite 2.56 units wide down to 2, which fits the 2.2 column spacing. No sprite is
      // assigned here, only its place, tint and order.
      d->transform().SetLocalScale(Vec3(2.0f / 2.56f));
      auto* sr = d->AddComponent<engine::SpriteRenderer>();
      sr->color = Color(1, 1, 1, 0.7f);
      sr->sortingOrder = -5;
    }
  }

  // The goal gate: a ring round the goal ball that flashes when a level is passed.
  GameObject* gate = Visual("gate", root, "Mesh/Torus", Vec3(kTerminus.x, kFloorTop + 0.05f, kTerminus.z), Vec3(2.1f),
                            look.accent);
  gate->transform().SetLocalEulerAngles({90, 0, 0});
  gate->GetComponent<engine::MeshRenderer>()->material().unlit = true;
  // BoardFlash ignores its trigger while gate is null, so this assignment is what makes the pulse
  // work.
  root->AddComponent<BoardFlash>()->gate = &gate->transform();
  return root;
}

// Draws a white arrow on a clear square, a head 96 pixels wide on a shaft of 36. Being white, it
// takes its final colour from the renderer's tint.
std::shared_ptr<engine::Sprite> ArrowSprite() {
  constexpr int n = 128;
  auto tex = std::make_shared<engine::Texture>(n, n, Color::Clear());
  Painter p(*tex);
  p.FillPolygon({{64, 4}, {16, 58}, {46, 58}, {46, 120}, {82, 120}, {82, 58}, {112, 58}}, Color(1, 1, 1, 0.9f));
  auto s = engine::Sprite::FromOwnedTexture(tex);
  // Makes the 128-pixel picture 1.1 world units wide whatever n is, though the polygon's points
  // are fixed for 128.
  s->pixelsPerUnit = n / 1.1f;
  return s;
}

// A looping emitter that throws 40 particles at the start of each 0.8 second cycle. It is created
// inactive, so activating the object starts the show and deactivating it ends it.
engine::ParticleSystem* Fireworks(GameObject* parent, const char* name, Vec3 pos, Color c) {
  GameObject* go = Child(name, parent, pos);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->loop = true;
  ps->duration = 0.8f;
  ps->bursts = {{0, 40}};
  ps->startLifetimeMin = 0.6f;
  ps->startLifetimeMax = 1.2f;
  ps->startSpeedMin = 3;
  ps->startSpeedMax = 6;
  ps->startSizeMin = 0.12f;
  ps->startSizeMax = 0.3f;
  ps->gravity = 3;
  ps->drag = 1;
  ps->startColor = c;
  ps->additive = true;
  go->SetActive(false);
  return ps;
}

}  // namespace

// Registers factories only; no ball, effect or board is created here. Each factory receives the
// parent for the new object.
void RegisterBouncePrefabs() {
  engine::Resources::RegisterGenerator<engine::Sprite>(kArrowSprite, [] { return ArrowSprite(); });
  engine::Prefab::Register("Prefabs/BounceBall", "BounceBall",
                           [](Transform* p) { return BuildBall("BounceBall", p, Color::White(), nullptr, false); });
  engine::Prefab::Register("Prefabs/Bounce_Joker", "Bounce_Joker", [](Transform* p) {
    // Loaded inside the factory, so the texture is not asked for until a joker is built.
    return BuildBall("Bounce_Joker", p, Color::White(), engine::Resources::Load<engine::Texture>("Textures/BounceColor/color"), false);
  });
  engine::Prefab::Register("Prefabs/Bounce_Bomb", "Bounce_Bomb",
                           [](Transform* p) { return BuildBall("Bounce_Bomb", p, Color::FromBytes(40, 40, 48), nullptr, true); });
  engine::Prefab::Register("Prefabs/Effect/effect_baoyan", "effect_baoyan", [](Transform* p) {
    return BuildEffect("effect_baoyan", p, 28, 4, 0.3f, Color::FromBytes(255, 250, 210), Color::FromBytes(255, 170, 60), 1);
  });
  engine::Prefab::Register("Prefabs/Effect/effect_zhasan", "effect_zhasan", [](Transform* p) {
    return BuildEffect("effect_zhasan", p, 70, 10, 0.6f, Color::FromBytes(255, 230, 120), Color::FromBytes(230, 60, 30), 1.3f);
  });
  engine::Prefab::Register("Prefabs/UI/numItem", "numItem", [](Transform* p) { return BuildNumItem(p); });
  for (const BoardLook& look : kBoards) {
    // The look is captured by value, so the factory does not depend on the loop variable.
    engine::Prefab::Register(std::string("Prefabs/bg/") + look.name, look.name,
                             [look](Transform* p) { return BuildBoardModel(look, p); });
  }
}

// The controller is an object of its own, outside the table, so hiding the table leaves the
// controller active. The remaining code fills the board's pointers to its launcher, goal, line,
// effects and count text.
GameObject* BuildBounce() {
  GameObject* controllerGo = GameObject::Create("BounceBattleManager");
  auto* controller = controllerGo->AddComponent<game::BounceBattleManager>();
  controller->numMin = 1;
  controller->numMax = 3;

  GameObject* table = GameObject::Create("BounceBoard");
  auto* board = table->AddComponent<game::BounceBoard>();

  GameObject* origin = Child("origin", table, kOrigin);
  board->origin = &origin->transform();
  // The launcher is at rest height, so subtracting kOrigin.y turns a height above the table's zero
  // into a local one: the arrow ends 0.02 above the floor. As children of the origin, arrow and
  // ring follow any move or turn of it.
  GameObject* arrow = Child("arrow", origin, Vec3(0, kFloorTop + 0.02f - kOrigin.y, 1.35f));
  arrow->transform().SetLocalEulerAngles({90, 0, 0});
  auto* arrowSr = arrow->AddComponent<engine::SpriteRenderer>();
  arrowSr->sprite = engine::Resources::Load<engine::Sprite>(kArrowSprite);
  arrowSr->color = Color::FromBytes(255, 120, 40, 230);
  GameObject* ring = Visual("base", origin, "Mesh/Torus", Vec3(0, kFloorTop + 0.05f - kOrigin.y, 0), Vec3(1.4f),
                            Color::FromBytes(255, 150, 40));
  ring->transform().SetLocalEulerAngles({90, 0, 0});
  ring->GetComponent<engine::MeshRenderer>()->material().unlit = true;

  board->terminus = &Child("terminus", table, kTerminus)->transform();

  GameObject* line = Child("line", table);
  auto* lr = line->AddComponent<engine::LineRenderer>();
  lr->startWidth = lr->endWidth = 0.05f;
  lr->startColor = Color(1, 1, 1, 0.95f);
  lr->endColor = Color(1, 1, 1, 0.4f);
  lr->sortingOrder = 5;
  line->SetActive(false);
  // The board gets the whole object, not the renderer, so the aim line is shown and hidden by
  // switching the object.
  board->line = line;

  board->effect1 = &Fireworks(table, "effect1", Vec3(-2.4f, 3, 5.6f), Color::FromBytes(255, 210, 60))->gameObject();
  board->effect2 = &Fireworks(table, "effect2", Vec3(2.4f, 3, 5.6f), Color::FromBytes(120, 220, 255))->gameObject();
  board->terminusEffect = &Fireworks(table, "terminusEffect", kTerminus, Color::FromBytes(255, 255, 200))->gameObject();

  // Beside the launcher, clear of the prop buttons at the screen's bottom corners.
  GameObject* countGo = Child("count", table, Vec3(2.4f, kFloorTop + 0.5f, -4.7f));
  countGo->transform().SetLocalEulerAngles({62, 0, 0});
  auto* count = countGo->AddComponent<engine::TextMesh>();
  count->text = "x0";
  count->fontSize = 40;
  count->characterSize = 0.2f;
  count->color = Color::FromBytes(255, 255, 255);
  board->count = count;

  // The push zone by the launcher; off the ray-cast layers so the aim line passes through it.
  GameObject* zone = Child("ServiceArea", table, Vec3(0, game::Ball::kRestHeight, (kNear + -4.0f) / 2));
  zone->layer = engine::Layers::NameToLayer("Ignore Raycast");
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  // Spans z = -7 to -4 around the centre at -5.5, across the full width between the side walls, so
  // the launcher sits in its middle. As a trigger it reports balls without stopping them.
  box->size = Vec3(2 * kHalfWidth, 1.5f, -4.0f - kNear);
  zone->AddComponent<game::ServiceArea>();

  controller->bounceBoard = engine::Ref<game::BounceBoard>(board);
  // Done last, once the board's references are set. Hiding the root also hides the children that
  // are active in their own right.
  table->SetActive(false);
  return table;
}

}  // namespace content

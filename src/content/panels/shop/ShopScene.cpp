#include "content/panels/shop/ShopScene.h"

#include <functional>

#include "content/panels/hud/CoverWhileShown.h"
#include "content/panels/shop/PreviewViewport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/field/Cube.h"
#include "game/panels/ShopPanel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Far from every map, so neither the field's camera nor its pieces ever meet the preview.
constexpr Vec3 kPlace{100, 0, 0};

// Recurses through the children present at the time of the call, so it has to run after a subtree
// is complete.
void SetLayerDeep(GameObject* go, int layer) {
  go->layer = layer;
  for (int i = 0; i < go->transform().childCount(); ++i) SetLayerDeep(&go->transform().GetChild(i)->gameObject(), layer);
}

GameObject* MeshObject(const char* name, GameObject* parent, const char* mesh, Vec3 pos, Vec3 scale) {
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalScale(scale);
  go->AddComponent<engine::MeshFilter>()->mesh = engine::Resources::Load<engine::Mesh>(mesh);
  go->AddComponent<engine::MeshRenderer>();
  return go;
}

// Returns null when the prefab cannot be loaded or instantiated, and also when the instance has no
// Cube. BuildShopScene passes the result on unchecked, so code that uses cube1 or cube2 has to
// allow for null.
game::Cube* PreviewPiece(const char* name, GameObject* scene, Vec3 pos, int layer) {
  const engine::Prefab* ball = engine::Resources::Load<engine::Prefab>("Prefabs/Ball");
  GameObject* go = ball ? ball->Instantiate(&scene->transform()) : nullptr;
  if (!go) return nullptr;
  go->name = name;
  go->transform().SetLocalPosition(pos);
  SetLayerDeep(go, layer);
  return go->GetComponent<game::Cube>();
}

}  // namespace

void BuildShopScene(game::ShopPanel* panel, engine::RectTransform* window) {
  const int layer = engine::Layers::Add("ShopPreview");
  GameObject* scene = GameObject::Create("shopScene");
  scene->transform().SetPosition(kPlace);

  // The plank: a board to land on (its collider is scenery to the pieces) and the skin's picture behind.
  GameObject* plank = GameObject::Create("plank", &scene->transform());
  plank->tag = "Changjing";
  plank->AddComponent<engine::BoxCollider>()->size = Vec3(2.4f, 0.3f, 1.0f);
  GameObject* board = MeshObject("board", plank, "Mesh/RoundedCube", Vec3(0), Vec3(2.4f, 0.3f, 1.0f));
  board->GetComponent<engine::MeshRenderer>()->material().color = Color::FromBytes(235, 235, 235);
  GameObject* backdrop = MeshObject("backdrop", plank, "Mesh/Quad", Vec3(0, 0.6f, 0.7f), Vec3(3.6f, 2.8f, 1));
  backdrop->GetComponent<engine::MeshRenderer>()->material().unlit = true;

  game::Cube* cube1 = PreviewPiece("cube1", scene, Vec3(-0.45f, 1.9f, 0), layer);
  game::Cube* cube2 = PreviewPiece("cube2", scene, Vec3(0.4f, 2.5f, 0), layer);

  GameObject* camGo = GameObject::Create("ShopCamera", &scene->transform());
  camGo->transform().SetLocalPosition(Vec3(0, 0.8f, -2.7f));
  camGo->transform().SetEulerAngles({6, 0, 0});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->fieldOfView = 34;
  cam->depth = 1;
  cam->backgroundColor = Color::FromBytes(255, 244, 224);
  cam->cullingMask = 1 << layer;
  camGo->AddComponent<PreviewViewport>()->window = engine::Ref<engine::RectTransform>(window);
  // The UI is drawn after every camera: the task banner and the drag hint under the panel would lie over
  // the preview.
  camGo->AddComponent<CoverWhileShown>()->covered = {"TaskInGame/Parent", "GamePanel/guide"};

  SetLayerDeep(plank, layer);
  scene->SetActive(false);

  panel->shopScene = scene;
  panel->cube1 = cube1;
  panel->cube2 = cube2;
  panel->plank = plank;
}

}  // namespace content

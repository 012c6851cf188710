#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// The bounce table: the launcher, the goal point, the aim line, the ball-count text and the board model
// with its pattern decals. Models and pattern pictures are made once and kept by name.
class BounceBoard : public engine::Component {
 public:
  // Set by the scene.
  engine::Transform* terminus = nullptr;
  engine::Transform* origin = nullptr;
  engine::GameObject* line = nullptr;
  engine::GameObject* effect1 = nullptr;
  engine::GameObject* effect2 = nullptr;
  engine::GameObject* terminusEffect = nullptr;
  engine::TextMesh* count = nullptr;

  // Kept by code.
  engine::GameObject* board = nullptr;
  std::vector<engine::SpriteRenderer*> pattern;
  std::map<std::string, engine::GameObject*, std::less<>> boardDic;
  std::map<std::string, engine::Sprite*, std::less<>> patternSprite;
  // The model's root: it answers the "SetTrigger" message like an animator.
  engine::GameObject* anim = nullptr;
  std::string boardName;

  void Init(std::string_view boardName) { ChangeBoard(boardName); }
  // A model that cannot be made is logged and the current one stays.
  void ChangeBoard(std::string_view name);
  void ChangePattern(std::string_view name);
  void UnlockAnim();
  void OpenLiHua();
  void CloseLiHua();
};

}  // namespace game

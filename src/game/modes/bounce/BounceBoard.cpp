/*
 * Swaps the table model and its decal picture by name, making each on first use and finding it in
 * a map afterwards. ChangeBoard gathers the new model's sprite renderers before it calls
 * ChangePattern, which paints just that gathered list, so the pattern follows the model.
 * UnlockAnim switches the goal effect on, and CloseLiHua, which OpenLiHua schedules five seconds
 * ahead, switches it off.
 */
#include "game/modes/bounce/BounceBoard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/shell/SetShown.h"

namespace game {

void BounceBoard::ChangeBoard(std::string_view name) {
  engine::GameObject* next = nullptr;
  if (auto it = boardDic.find(name); it != boardDic.end()) {
    next = it->second;
  } else {
    const std::string path = "Prefabs/bg/" + std::string(name);
    const engine::Prefab* prefab = engine::Resources::Load<engine::Prefab>(path);
    next = prefab ? prefab->Instantiate(&transform()) : nullptr;
    if (!next) {
      engine::Log::Warn("没有找到场景 " + path);
      return;
    }
    boardDic.emplace(std::string(name), next);
  }
  // When the current name is asked for again, next equals board and the model is not switched off
  // and on.
  if (board && board != next) board->SetActive(false);
  board = next;
  boardName = std::string(name);
  board->SetActive(true);
  anim = board;
  // The list is replaced, not extended, so the renderers of a hidden model miss later pattern
  // changes; they get the selected skin's pattern here when that model is shown again.
  pattern = board->GetComponentsInChildren<engine::SpriteRenderer>(true);
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  if (const BounceSkinInfo* skin = StaticData::Instance().GetBounceSkinInfo(p.SelectBounceSkinID)) {
    ChangePattern(skin->TexturesName);
  }
}

void BounceBoard::ChangePattern(std::string_view name) {
  if (pattern.empty()) return;
  engine::Sprite* sprite = nullptr;
  if (auto it = patternSprite.find(name); it != patternSprite.end()) {
    sprite = it->second;
  } else {
    sprite = engine::Resources::Load<engine::Sprite>("Textures/Bounce/Pattern/" + std::string(name));
    if (!sprite) {
      engine::Log::Warn("没有找到图案 " + std::string(name));
      return;
    }
    patternSprite.emplace(std::string(name), sprite);
  }
  for (engine::SpriteRenderer* r : pattern) r->sprite = sprite;
}

void BounceBoard::UnlockAnim() {
  SetShown(terminusEffect, true);
  if (anim) anim->SendMessage("SetTrigger", "Unlock");
  SetShown(origin, false);
  SetShown(count, false);
}

void BounceBoard::OpenLiHua() {
  SetShown(effect1, true);
  SetShown(effect2, true);
  Invoke([this] { CloseLiHua(); }, 5.0f);
}

void BounceBoard::CloseLiHua() {
  SetShown(effect1, false);
  SetShown(effect2, false);
  SetShown(terminusEffect, false);
}

}  // namespace game

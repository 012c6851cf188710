/*
 * Passes level, passage and background changes on to the parts of one map, skipping a part whose
 * pointer is unset.
 */
#include "game/modes/field/SceneObjItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Planks.h"

namespace game {

void SceneObjItem::Init(int level, std::string_view bgName) {
  if (plank) plank->SetLevel(level);
  CutBg(bgName);
  // The cube object is hidden in the Ball game type and shown in the others.
  if (cube) cube->SetActive(BattleManager::Instance()->gameType != GameType::Ball);
}

void SceneObjItem::SetLevel(int level) {
  if (plank) plank->SetLevel(level);
}

void SceneObjItem::CutBg(std::string_view name) {
  if (!sprite) return;
  sprite->sprite = engine::Resources::Load<engine::Sprite>("Textures/skin/" + std::string(name));
}

void SceneObjItem::Next() {
  if (plank) plank->Next();
}

// The passage and the wall are switched as opposites, here and in CloseUpAisle, so the wall never
// stands in an open passage.
void SceneObjItem::OpenUpAisle() {
  if (upAisle) upAisle->gameObject().SetActive(true);
  if (upWall) upWall->gameObject().SetActive(false);
}

void SceneObjItem::CloseUpAisle() {
  if (upAisle) upAisle->gameObject().SetActive(false);
  if (upWall) upWall->gameObject().SetActive(true);
}

}  // namespace game

/*
 * Declares the chest room, whose state lasts from OnPopups to OnReverseClose.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// The chest room: nine chests, three keys per visit, one chest without coins.
class TreasureChest : public engine::Component {
 public:
  NM_COMPONENT_CLONE(TreasureChest)
  int keys = 3;
  engine::GameObject* treasureChest = nullptr;
  // Flat list of the room's descendants, rebuilt by OnPopups. Child searches only this list, so it
  // finds nothing before then.
  std::vector<engine::GameObject*> children;
  // Chests that can still be picked; each opening removes one.
  std::vector<engine::GameObject*> chests;
  // Prizes by chest number less one: wins[0] belongs to Chest1.
  std::vector<double> wins;
  int isSpecial = 0;

  void OnPopups(const std::string& UI_type);
  void OnReverseClose(const std::string& UI_type);
  void InitChests(const std::vector<double>& prizes);
  void OnChestOpen();
  void Keys(int key);
  void OnAds();
  engine::GameObject* Child(const std::string& name) const;
  engine::GameObject* ChestChild(int chest, const std::string& name) const;
};

}  // namespace game

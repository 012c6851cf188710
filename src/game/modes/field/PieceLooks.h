#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/GameType.h"

namespace engine {
struct Sprite;
class Texture;
}  // namespace engine

namespace game {

// How a piece of each level looks in every mode: its size, face sprite, number picture, colour and
// number text. The pictures are made the first time a piece shows them. Nothing (nullptr / empty
// text) for a level beyond the built lists or below 1.
class PieceLooks {
 public:
  // By the best level reached: past 12 the sizes start again from the small end.
  static float SizeOf(int levelNum, int bestLevel);
  engine::Sprite* SpriteOf(int level);
  engine::Texture* TextureOf(int level, GameType mode);
  static engine::Color ColorOf(int level, GameType mode);
  std::string TextOf(int level);

 private:
  std::vector<engine::Texture*> textureList;
  // The face sprites' paths in name order; each is made the first time a piece shows it.
  std::vector<std::string> spritePaths;
  std::vector<engine::Sprite*> spriteList;
  std::vector<std::string> targetTexts;
  engine::Texture* cubeTexture = nullptr;
  bool spritesLoaded = false;
};

}  // namespace game

#include "game/modes/field/PieceLooks.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/modes/field/PieceColors.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

constexpr float kSizes[12] = {0, 1.0f, 1.35f, 1.85f, 2.28f, 2.9f, 3.2f, 3.2f, 4.42f, 5.3f, 6.5f, 7.0f};

// 2, 4 … 4096, then 8k … 4096k, 8M … : the number of each level as its texture and its text name it.
std::vector<std::string> BuildNumberNames() {
  std::vector<std::string> out;
  for (int i = 1; i <= 12; ++i) out.push_back(std::to_string(1 << i));
  for (const char* s : UIManager::kSuffixes) {
    for (int i = 3; i <= 12; ++i) out.push_back(std::to_string(1 << i) + s);
  }
  return out;
}

}  // namespace

float PieceLooks::SizeOf(int levelNum, int bestLevel) {
  // With a best level of 14 the shift is 14 % 11 = 3: level 14 takes entry 11 (7.0) and level 5
  // takes entry 2 (1.35). Results outside 0 to 11 fall through to 1.0.
  if (bestLevel >= 12) levelNum -= bestLevel % 11;
  if (levelNum >= 0 && levelNum <= 11) return kSizes[levelNum];
  return 1.0f;
}

engine::Sprite* PieceLooks::SpriteOf(int level) {
  if (!spritesLoaded) {
    // The flag is set even when the folder lists nothing, so an empty result is not searched for
    // again on each call.
    spritesLoaded = true;
    spritePaths = engine::Resources::List<engine::Sprite>("Textures/fu/");
    spriteList.assign(spritePaths.size(), nullptr);
  }
  if (level < 1 || spriteList.empty()) return nullptr;
  // Levels wrap around the sprites: with 10 of them, level 11 shows the first again. The empty
  // check above also prevents a modulo by zero.
  const size_t i = static_cast<size_t>((level - 1) % static_cast<int>(spriteList.size()));
  if (!spriteList[i]) spriteList[i] = engine::Resources::Load<engine::Sprite>(spritePaths[i]);
  return spriteList[i];
}

engine::Texture* PieceLooks::TextureOf(int level, GameType mode) {
  // One picture serves all levels here, so this branch comes before the range check.
  if (mode == GameType::Cube) {
    if (!cubeTexture) cubeTexture = engine::Resources::Load<engine::Texture>("Textures/Eff/jianshe/1_00000");
    return cubeTexture;
  }
  if (targetTexts.empty()) targetTexts = BuildNumberNames();
  if (level < 1 || level > static_cast<int>(targetTexts.size())) return nullptr;
  // Made on first use: the whole list would be hundreds of pictures nobody looks at.
  if (textureList.empty()) textureList.assign(targetTexts.size(), nullptr);
  // A reference to the list's own slot, so the loaded texture is stored for the next call. A
  // failed load leaves it null and is retried.
  engine::Texture*& slot = textureList[static_cast<size_t>(level - 1)];
  if (!slot) slot = engine::Resources::Load<engine::Texture>("Textures/ballNum/" + targetTexts[static_cast<size_t>(level - 1)]);
  return slot;
}

engine::Color PieceLooks::ColorOf(int level, GameType mode) { return PieceColors::ForLevel(level, mode == GameType::Cube); }

std::string PieceLooks::TextOf(int level) {
  if (targetTexts.empty()) targetTexts = BuildNumberNames();
  if (level < 1 || level > static_cast<int>(targetTexts.size())) return {};
  return targetTexts[static_cast<size_t>(level - 1)];
}

}  // namespace game

#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

namespace content {

enum class Pattern { Dots, Stripes, Stars, Waves, Hexes, Chevrons, Checker };

// Panel pieces the screens are built from: rounded panels, captioned buttons, backgrounds.
class PanelArt {
 public:
  static std::shared_ptr<engine::Sprite> RoundedPanel(int w, int h, float radius, engine::Color fill,
                                                      engine::Color border = engine::Color::Clear(), float borderWidth = 0);
  // A glossy rounded button with a centred caption (UTF-8, Chinese welcome).
  static std::shared_ptr<engine::Sprite> Button(int w, int h, std::string_view caption, engine::Color fill,
                                                engine::Color textColor = engine::Color::White());
  static std::shared_ptr<engine::Sprite> Gradient(int w, int h, engine::Color top, engine::Color bottom);
  static std::shared_ptr<engine::Texture> PatternTexture(int w, int h, Pattern pattern, engine::Color base,
                                                         engine::Color accent);
  static std::shared_ptr<engine::Sprite> PatternSprite(int w, int h, Pattern pattern, engine::Color base,
                                                       engine::Color accent);
  // A stable colour for any name, so generated skins differ from each other.
  static engine::Color ColorForName(std::string_view name, float saturation = 0.55f, float value = 0.9f);
};

}  // namespace content

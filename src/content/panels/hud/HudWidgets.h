#pragma once

#include <string>

#include "content/art/IconArt.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace content {

// The pieces the HUD and its reward screens are laid out from, in one style: warm cream boxes, orange
// primary buttons, a ▶ badge on every button that plays a video.
class HudWidgets {
 public:
  static constexpr engine::Color kCream = engine::Color::FromBytes(255, 248, 232);
  static constexpr engine::Color kBrown = engine::Color::FromBytes(122, 64, 24);
  static constexpr engine::Color kOrange = engine::Color::FromBytes(255, 150, 30);
  static constexpr engine::Color kGreen = engine::Color::FromBytes(76, 190, 96);
  static constexpr engine::Color kRed = engine::Color::FromBytes(232, 64, 52);
  static constexpr engine::Color kGold = engine::Color::FromBytes(255, 214, 64);
  // Orange text on the cream boxes: the fill orange is too light to read there.
  static constexpr engine::Color kTitleOrange = engine::Color::FromBytes(196, 92, 0);

  // A generated picture kept by the resource registry under "UI/hud/<key>" (made once).
  static engine::Sprite* Rounded(int w, int h, float radius, engine::Color fill, engine::Color border = engine::Color::Clear(),
                                 float borderWidth = 0);
  static engine::Sprite* IconSprite(Icon icon);
  // A captioned button picture; withVideo adds the ▶ badge at its left end.
  static engine::Sprite* ButtonSprite(int w, int h, const std::string& caption, engine::Color fill, bool withVideo);

  // Full-screen darkening that catches every tap behind a dialog.
  static engine::Image* Dim(engine::GameObject* panel, float alpha = 0.65f);
  static engine::Image* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                            engine::Color fill = kCream);
  static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                             const std::string& text, int fontSize, engine::Color color = kBrown);
  static engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, float size,
                                Icon icon);
  // A primary button: the caption is drawn into its picture; video buttons carry the badge.
  static engine::Button* MainButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                    engine::Vec2 size, const std::string& caption, engine::Color fill = kOrange,
                                    bool withVideo = false);
  // A round HUD button: icon (optional) over a caption underneath.
  static engine::Button* IconButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                    const std::string& caption, Icon icon, bool hasIcon = true,
                                    engine::Color fill = engine::Color::FromBytes(255, 255, 255, 230));
  // An IconButton of another size: its picture and caption follow.
  static void Resize(engine::Button* button, engine::Vec2 size,
                     engine::Color fill = engine::Color::FromBytes(255, 255, 255, 230));
  // The small "×" in a corner.
  static engine::Button* CloseCross(const std::string& name, engine::GameObject* parent, engine::Vec2 pos);
};

}  // namespace content

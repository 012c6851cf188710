/*
 * Builds two small display pieces for the reward screens, a progress bar and an on/off mark. Each
 * returns the part a caller drives afterwards, the bar's fill or the mark's toggle, and the
 * background or ring is reached as its parent or own object.
 */
#include "content/panels/rewards/RewardWidgets.h"

#include "content/panels/hud/HudWidgets.h"
#include "content/panels/rewards/RewardArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

engine::Image* RewardWidgets::Bar(GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  engine::Image* bg = UI::CreateImage("progressBar", parent, pos, size, Color::White(),
                                      W::Rounded(w, h, size.y / 2, Color::FromBytes(235, 205, 170)));
  bg->raycastTarget = false;
  // Centred and 6 smaller each way, which leaves a rim of 3 of the background all round: a 300 by
  // 30 bar gets a 294 by 24 fill with corner radius 12.
  engine::Image* fill = UI::CreateImage("fill", &bg->gameObject(), {0, 0}, {size.x - 6, size.y - 6}, Color::White(),
                                        W::Rounded(w - 6, h - 6, (size.y - 6) / 2, W::kGreen));
  fill->raycastTarget = false;
  // Filled mode reveals the picture from the left by fillAmount, from 0 to 1, so progress never
  // squeezes the rounded ends as resizing would.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillOrigin = engine::Image::Left;
  fill->fillAmount = 0;
  return fill;
}

engine::Toggle* RewardWidgets::Mark(const std::string& name, GameObject* parent, engine::Vec2 pos, float size) {
  const int s = static_cast<int>(size);
  engine::Image* ring = UI::CreateImage(name, parent, pos, {size, size}, Color::White(),
                                        RewardArt::Disc(s, Color::FromBytes(255, 240, 220), W::kOrange, 5));
  // One picture for the whole mark: the toggle fades exactly its graphic.
  engine::Image* tick = UI::CreateImage("on", &ring->gameObject(), {0, 0}, {size, size}, Color::White(), RewardArt::TickDisc(s));
  tick->raycastTarget = false;
  // Starts faded out, so only the ring shows until the toggle brings its graphic in.
  tick->fadeAlpha = 0;
  engine::Toggle* toggle = UI::AddToggle(&ring->gameObject(), false);
  toggle->graphic = tick;
  // Progress marks show; they are not pressed.
  toggle->interactable = false;
  return toggle;
}

}  // namespace content

#include "content/panels/hud/HudWidgets.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "content/art/Painter.h"
#include "content/art/PanelArt.h"
#include "content/art/LazySprite.h"
#include "content/panels/hud/ButtonCaption.h"
#include "content/panels/hud/LabelFit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Resources;
using engine::Sprite;
using engine::UI;
using engine::Vec2;

namespace {

// Turns a colour into eight hex digits for use in a cache key; opaque white gives "ffffffff".
std::string ColorKey(Color c) {
  // Each int prints as at most eight hex digits, so even channels outside 0 to 1 need 32
  // characters and a terminator, which fits.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                static_cast<int>(c.b * 255), static_cast<int>(c.a * 255));
  return buf;
}

}  // namespace

Sprite* HudWidgets::Rounded(int w, int h, float radius, Color fill, Color border, float borderWidth) {
  const std::string key = "round_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(static_cast<int>(radius)) +
                          "_" + ColorKey(fill) + "_" + ColorKey(border) + "_" + std::to_string(static_cast<int>(borderWidth));
  return CachedSprite("UI/hud/" + key, [&] { return PanelArt::RoundedPanel(w, h, radius, fill, border, borderWidth); });
}

Sprite* HudWidgets::IconSprite(Icon icon) {
  return CachedSprite("UI/hud/icon_" + std::to_string(static_cast<int>(icon)), [&] { return IconArt::Make(icon); });
}

Sprite* HudWidgets::ButtonSprite(int w, int h, const std::string& caption, Color fill, bool withVideo) {
  const std::string key = "button_" + std::to_string(w) + "x" + std::to_string(h) + "_" + ColorKey(fill) +
                          (withVideo ? "_video_" : "_") + caption;
  return CachedSprite("UI/hud/" + key, [&] {
    if (!withVideo) return PanelArt::Button(w, h, caption, fill);
    // The badge takes the left end and the caption is fitted into what is left, so a long caption
    // shrinks instead of running under the badge.
    std::shared_ptr<Sprite> s = PanelArt::Button(w, h, "", fill);
    engine::Texture* tex = s->ownedTexture ? s->ownedTexture.get() : s->texture;
    if (!tex) return s;
    // Painted with the button, the first time it is shown.
    tex->PaintLater([w, h, caption, fill](engine::Texture& t) {
      const float fw = static_cast<float>(w), fh = static_cast<float>(h);
      const float badge = fh * 0.62f, badgeX = fh * 0.3f;
      Painter p(t);
      p.DrawImage(*IconArt::Draw(Icon::VideoBadge, 64), badgeX, (fh - badge) / 2, badge, badge);
      if (!caption.empty()) {
        engine::TextStyle style;
        style.fontSize = static_cast<int>(fh * 0.5f);
        style.color = Color::White();
        style.outline = std::max(1, h / 30);
        style.outlineColor = Painter::Shade(fill, 0.5f);
        const float left = badgeX + badge + fh * 0.08f, right = fw - fh * 0.3f;
        p.DrawTextFit(caption, {(left + right) / 2, fh * 0.45f}, std::max(1.0f, right - left), fh * 0.72f, style);
      }
      t.MarkChanged();
    });
    return s;
  });
}

engine::Image* HudWidgets::Dim(GameObject* panel, float alpha) {
  engine::Image* dim = UI::AddImage(UI::CreateStretched("Dim", panel), Color(0, 0, 0, alpha));
  return dim;
}

engine::Image* HudWidgets::Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color fill) {
  return UI::CreateImage(name, parent, pos, size, Color::White(),
                         Rounded(static_cast<int>(size.x), static_cast<int>(size.y), 36, fill, kOrange, 6));
}

engine::Text* HudWidgets::Label(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
                                int fontSize, Color color) {
  // English runs longer than the Chinese the boxes were drawn for: a one-line label whose text would not
  // fit across takes a smaller size instead of breaking inside a word, now and after a switch.
  const bool oneLine = size.y <= 2 * fontSize && text.find('<') == std::string::npos && text.find('\n') == std::string::npos;
  if (color == kOrange) color = kTitleOrange;
  engine::Text* t = UI::CreateText(name, parent, pos, size, text, fontSize, color);
  t->raycastTarget = false;
  if (oneLine) {
    auto* fit = t->gameObject().AddComponent<LabelFit>();
    fit->fontSize = fontSize;
    fit->width = size.x;
    if (engine::Lang::current() != engine::Lang::Id::Zh) {
      // Fitted now when already on screen, else when first shown (a scene's build shows its screens
      // together at its end, and hides most of them first).
      if (fit->shownYet()) {
        t->fontSize = LabelFit::FittedSize(text, fontSize, size.x);
      } else {
        fit->fitWhenShown = true;
        fit->textAtBuild = text;
      }
    }
  }
  return t;
}

engine::Image* HudWidgets::Picture(const std::string& name, GameObject* parent, Vec2 pos, float size, Icon icon) {
  engine::Image* img = UI::CreateImage(name, parent, pos, {size, size}, Color::White(), IconSprite(icon));
  img->raycastTarget = false;
  img->preserveAspect = true;
  return img;
}

engine::Button* HudWidgets::MainButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                       const std::string& caption, Color fill, bool withVideo) {
  engine::Image* img = UI::CreateImage(name, parent, pos, size, Color::White(),
                                       ButtonSprite(static_cast<int>(size.x), static_cast<int>(size.y), caption, fill, withVideo));
  auto* art = img->gameObject().AddComponent<ButtonCaption>();
  art->caption = caption;
  art->width = static_cast<int>(size.x);
  art->height = static_cast<int>(size.y);
  art->fill = fill;
  art->withVideo = withVideo;
  return UI::AddButton(&img->gameObject());
}

engine::Button* HudWidgets::IconButton(const std::string& name, GameObject* parent, Vec2 pos, const std::string& caption,
                                       Icon icon, bool hasIcon, Color fill) {
  engine::Image* img = UI::CreateImage(name, parent, pos, {96, 96}, Color::White(), Rounded(96, 96, 30, fill, kOrange, 4));
  engine::Button* b = UI::AddButton(&img->gameObject());
  GameObject* go = &img->gameObject();
  // Without an icon the icon argument is ignored and the caption is centred in larger type. Both
  // branches name the text "Caption", which is how Resize finds it.
  if (hasIcon) {
    // The caption keeps inside the border even with descending digits ("242.38元").
    Picture("Icon", go, {0, 10}, 62, icon);
    Label("Caption", go, {0, -31}, {110, 30}, caption, 22, kBrown);
  } else {
    Label("Caption", go, {0, 0}, {96, 60}, caption, 30, kBrown);
  }
  return b;
}

// Works on a button made by IconButton; a null button is ignored. Only the background and the
// caption width change, while an icon keeps its size and place.
void HudWidgets::Resize(engine::Button* button, Vec2 size, Color fill) {
  if (!button) return;
  GameObject* go = &button->gameObject();
  UI::Rect(go)->SetSizeDelta(size);
  if (auto* img = go->GetComponent<engine::Image>()) {
    // A sprite is made for the new size rather than stretching the old one, so the corners stay at
    // radius 30 and the border at 4.
    img->sprite = Rounded(static_cast<int>(size.x), static_cast<int>(size.y), 30, fill, kOrange, 4);
    img->SetDirty();
  }
  if (engine::Transform* caption = go->transform().Find("Caption")) {
    engine::RectTransform* rt = UI::Rect(&caption->gameObject());
    // The caption keeps its height and gets 4 less than the button's width, so a 140 wide button
    // has a 136 wide caption.
    rt->SetSizeDelta({size.x - 4, rt->sizeDelta().y});
  }
}

engine::Button* HudWidgets::CloseCross(const std::string& name, GameObject* parent, Vec2 pos) {
  // A radius of half the side turns the square into a disc.
  engine::Image* img = UI::CreateImage(name, parent, pos, {64, 64}, Color::White(),
                                       Rounded(64, 64, 32, Color::FromBytes(0, 0, 0, 120)));
  Picture("Icon", &img->gameObject(), {0, 0}, 40, Icon::Cross);
  return UI::AddButton(&img->gameObject());
}

}  // namespace content

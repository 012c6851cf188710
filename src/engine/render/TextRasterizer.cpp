#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

struct CacheEntry {
  std::string key;
  std::shared_ptr<Texture> texture;
  int lastAsked = 0;  // frame count
};
// The map points into the list, and list iterators survive splices and insertions elsewhere, so a
// hit can be moved to the front without touching index. Both must hold the same keys.
struct Cache {
  std::list<CacheEntry> order;  // most recent first
  std::unordered_map<std::string, std::list<CacheEntry>::iterator> index;
  size_t capacity = 512;
};
Cache& TheCache() {
  static Cache c;
  return c;
}

std::string KeyOf(std::string_view text, const TextStyle& s) {
  std::string k(text);
  char buf[160];
  // Floats are rounded to three or four significant digits, so reds of 0.5 and 0.50001 share one
  // entry. A style field added later must be added here too, or texts differing only in it would
  // share a picture.
  std::snprintf(buf, sizeof buf, "\x1f%d|%.4g,%.4g,%.4g,%.4g|%d|%d|%d|%.3g|%d|%.4g,%.4g,%.4g,%.4g", s.fontSize, s.color.r,
                s.color.g, s.color.b, s.color.a, s.wrapWidth, static_cast<int>(s.alignment), s.richText ? 1 : 0,
                s.lineSpacing, s.outline, s.outlineColor.r, s.outlineColor.g, s.outlineColor.b, s.outlineColor.a);
  k += buf;
  return k;
}

uint32_t NextCodepoint(std::string_view s, size_t& i) { return Utf8::Next(s, i); }

struct Glyph {
  size_t run;
  std::string utf8;
  uint32_t cp;
  int advance;
};
struct Line {
  std::vector<Glyph> glyphs;
  int width = 0;
  int ascent = 0, descent = 0;  // descent positive
};

// Chinese (and Latin) punctuation that must not begin a line.
bool NoBreakBefore(uint32_t cp) {
  static constexpr uint32_t kMarks[] = {0xFF0C, 0x3002, 0x3001, 0xFF01, 0xFF1F, 0xFF1B, 0xFF1A, 0xFF09, 0x300D,
                                        0x300F, 0x300B, 0x3009, 0x3011, 0x201D, 0x2019, 0x2026, 0xFF05, 0x3015,
                                        ',',    '.',    '!',    '?',    ';',    ':',    ')',    '%'};
  for (uint32_t m : kMarks) {
    if (cp == m) return true;
  }
  return false;
}

// The width and height include the outline margin on both sides once DoLayout returns.
struct Layout {
  std::vector<Line> lines;
  int width = 0, height = 0;
};

Layout DoLayout(const std::vector<TextRasterizer::Run>& runs, const TextStyle& style) {
  Layout out;
  Line line;
  auto finishLine = [&](Line& l) {
    // Drawn run by run, a line can be a pixel or two wider than its rounded advances add up to (hinted
    // fractional advances): the picture takes what the font will draw, so no last glyph is cut.
    int drawn = 0;
    for (size_t g = 0; g < l.glyphs.size();) {
      std::string span;
      size_t e = g;
      for (; e < l.glyphs.size() && l.glyphs[e].run == l.glyphs[g].run; ++e) span += l.glyphs[e].utf8;
      int w = 0, h = 0;
      TTF_Font* rf = FontLibrary::GetForMeasuring(runs[l.glyphs[g].run].size);
      if (rf && TTF_SizeUTF8(rf, span.c_str(), &w, &h) == 0) drawn += w;
      g = e;
    }
    l.width = std::max(l.width, drawn);
    if (l.ascent == 0 && l.descent == 0) {
      if (TTF_Font* f = FontLibrary::GetForMeasuring(style.fontSize)) {
        l.ascent = TTF_FontAscent(f);
        l.descent = -TTF_FontDescent(f);
      }
    }
    out.width = std::max(out.width, l.width);
    out.lines.push_back(std::move(l));
    l = Line{};
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    TTF_Font* f = FontLibrary::GetForMeasuring(runs[r].size);
    if (!f) continue;
    const std::string& t = runs[r].text;
    for (size_t i = 0; i < t.size();) {
      const size_t start = i;
      const uint32_t cp = NextCodepoint(t, i);
      if (cp == '\r') continue;
      if (cp == '\n') {
        finishLine(line);
        continue;
      }
      int minx, maxx, miny, maxy, adv = 0;
      if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
      // Wrap before a glyph that would overflow: at the last space when there is one, else here
      // (Chinese has no spaces).
      if (style.wrapWidth > 0 && line.width + adv > style.wrapWidth && !line.glyphs.empty() && cp != ' ') {
        size_t cut = line.glyphs.size();
        for (size_t k = line.glyphs.size(); k-- > 1;) {
          if (line.glyphs[k].cp == ' ') {
            cut = k;
            break;
          }
        }
        Line rest;
        if (cut < line.glyphs.size()) {
          rest.glyphs.assign(line.glyphs.begin() + static_cast<long>(cut) + 1, line.glyphs.end());
          line.glyphs.resize(cut);
        } else if (NoBreakBefore(cp) && line.glyphs.size() >= 2) {
          // "，" or "。" never starts a line: the glyph before it goes down with it.
          rest.glyphs.assign(line.glyphs.end() - 1, line.glyphs.end());
          line.glyphs.pop_back();
        }
        line.width = 0;
        for (const Glyph& g : line.glyphs) line.width += g.advance;
        for (const Glyph& g : rest.glyphs) {
          rest.width += g.advance;
          TTF_Font* rf = FontLibrary::GetForMeasuring(runs[g.run].size);
          rest.ascent = std::max(rest.ascent, TTF_FontAscent(rf));
          rest.descent = std::max(rest.descent, -TTF_FontDescent(rf));
        }
        finishLine(line);
        line = std::move(rest);
      }
      // An invalid sequence is drawn as the replacement character it was read as, not as its bytes.
      const bool replaced = cp == Utf8::kReplacement && Utf8::SequenceLength(t, start) == 0;
      line.glyphs.push_back(Glyph{r, replaced ? std::string(Utf8::kReplacementText) : std::string(t.substr(start, i - start)), cp, adv});
      line.width += adv;
      line.ascent = std::max(line.ascent, TTF_FontAscent(f));
      line.descent = std::max(line.descent, -TTF_FontDescent(f));
    }
  }
  finishLine(line);
  int h = 0;
  for (size_t i = 0; i < out.lines.size(); ++i) {
    const Line& l = out.lines[i];
    const int lh = l.ascent + l.descent;
    h += i + 1 < out.lines.size() ? static_cast<int>(std::lround(lh * style.lineSpacing)) : lh;
  }
  out.height = h;
  out.width += style.outline * 2;
  out.height += style.outline * 2;
  return out;
}

// Straight-alpha "over" of an SDL surface onto our RGBA buffer.
void Blit(SDL_Surface* src, Texture& dst, int ox, int oy) {
  if (!src) return;
  // The texture stores bytes in R, G, B, A order, so other surface formats are converted to a
  // temporary copy.
  SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_RGBA32 ? src : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  SDL_LockSurface(s);
  auto& px = dst.pixels();
  for (int y = 0; y < s->h; ++y) {
    const int dy = oy + y;
    // Rows and columns outside the texture are clipped, which lets callers pass offsets that hang
    // over an edge.
    if (dy < 0 || dy >= dst.height()) continue;
    // Steps by pitch, since SDL may pad rows beyond w * 4 bytes.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const int dx = ox + x;
      if (dx < 0 || dx >= dst.width()) continue;
      const uint8_t* sp = row + x * 4;
      const float sa = sp[3] / 255.0f;
      if (sa <= 0) continue;
      uint8_t* dp = &px[(static_cast<size_t>(dy) * dst.width() + dx) * 4];
      const float da = dp[3] / 255.0f;
      // Above zero because sa is, so the division below is defined. Half-opaque over half-opaque
      // gives 0.5 + 0.5 * 0.5 = 0.75, and the colours weigh 0.5 and 0.25 before dividing by it.
      const float oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c) {
        const float v = (sp[c] * sa + dp[c] * da * (1 - sa)) / oa;
        dp[c] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
      }
      dp[3] = static_cast<uint8_t>(oa * 255.0f + 0.5f);
    }
  }
  SDL_UnlockSurface(s);
  // Frees only the converted copy; src stays the caller's to free.
  if (s != src) SDL_FreeSurface(s);
}

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

std::shared_ptr<Texture> Render(const Layout& layout, const std::vector<TextRasterizer::Run>& runs, const TextStyle& style) {
  // At least one pixel each way, even for a layout of no size. The fill is transparent, so only
  // drawn glyphs show.
  auto tex = std::make_shared<Texture>(std::max(1, layout.width), std::max(1, layout.height), Color(1, 1, 1, 0));
  const int inner = layout.width - style.outline * 2;
  int y = style.outline;
  for (const Line& line : layout.lines) {
    int x = style.outline;
    // Aligns within the width inside the outline margins: a line of 60 in 100 starts 20 further
    // right.
    if (style.alignment == TextAlignment::Center) x += (inner - line.width) / 2;
    if (style.alignment == TextAlignment::Right) x += inner - line.width;
    // Consecutive glyphs of one run are drawn together so kerning and shaping inside a run hold.
    for (size_t g = 0; g < line.glyphs.size();) {
      const size_t run = line.glyphs[g].run;
      std::string span;
      int spanWidth = 0;
      size_t e = g;
      for (; e < line.glyphs.size() && line.glyphs[e].run == run; ++e) {
        span += line.glyphs[e].utf8;
        spanWidth += line.glyphs[e].advance;
      }
      const TextRasterizer::Run& r = runs[run];
      TTF_Font* f = FontLibrary::Get(r.size);
      // Puts all runs of a line on one baseline: with a line ascent of 30, a font with ascent 20
      // starts 10 lower.
      const int top = y + line.ascent - TTF_FontAscent(f);
      if (style.outline > 0) {
        if (TTF_Font* of = FontLibrary::Get(r.size, style.outline)) {
          SDL_Color oc = ToSdl(style.outlineColor);
          // The outline fades with its text: opaque outline around half-transparent text gets
          // alpha 127.
          oc.a = static_cast<Uint8>(oc.a * r.color.a);
          SDL_Surface* o = TTF_RenderUTF8_Blended(of, span.c_str(), oc);
          // The outlined picture reaches further out by the outline on each side, so it is shifted
          // back to surround the fill, which is drawn next and lands on top.
          Blit(o, *tex, x - style.outline, top - style.outline);
          SDL_FreeSurface(o);
        }
      }
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, span.c_str(), ToSdl(r.color));
      Blit(s, *tex, x, top);
      SDL_FreeSurface(s);
      x += spanWidth;
      g = e;
    }
    // Must round as DoLayout does, or lines would drift from the height reserved for them.
    y += static_cast<int>(std::lround((line.ascent + line.descent) * style.lineSpacing));
  }
  tex->MarkChanged();
  return tex;
}

}  // namespace

std::vector<TextRasterizer::Run> TextRasterizer::Parse(std::string_view text, const TextStyle& style) {
  std::vector<Run> runs;
  if (!style.richText) {
    runs.push_back(Run{std::string(text), style.color, style.fontSize});
    return runs;
  }
  // One mark-up reader for the whole engine: the UI's.
  for (const TextRun& r : RichText::Parse(text, style.color, style.fontSize)) {
    if (r.text.empty()) continue;
    // Neighbours that look alike are joined, so they are measured and drawn as one span.
    if (!runs.empty() && runs.back().color == r.color && runs.back().size == r.size) {
      runs.back().text += r.text;
    } else {
      runs.push_back(Run{r.text, r.color, r.size > 0 ? r.size : style.fontSize});
    }
  }
  return runs;
}

std::shared_ptr<Texture> TextRasterizer::Rasterize(std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  Cache& c = TheCache();
  std::string key = KeyOf(text, style);
  if (auto it = c.index.find(key); it != c.index.end()) {
    c.order.splice(c.order.begin(), c.order, it->second);
    it->second->lastAsked = Time::frameCount();
    return it->second->texture;
  }
  if (!FontLibrary::GetForMeasuring(style.fontSize)) return nullptr;
  const std::vector<Run> runs = Parse(text, style);
  const Layout layout = DoLayout(runs, style);
  ++rasterizations_;
  std::shared_ptr<Texture> tex = Render(layout, runs, style);
  tex->name = std::string(text.substr(0, 32));
  c.order.push_front(CacheEntry{key, tex, Time::frameCount()});
  c.index[std::move(key)] = c.order.begin();
  while (c.order.size() > c.capacity) {
    c.index.erase(c.order.back().key);
    c.order.pop_back();
  }
  return tex;
}

Vec2 TextRasterizer::Measure(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {0, 0};
  Cache& c = TheCache();
  if (auto it = c.index.find(KeyOf(text, style)); it != c.index.end()) {
    it->second->lastAsked = Time::frameCount();
    const Texture& t = *it->second->texture;
    return {static_cast<float>(t.width()), static_cast<float>(t.height())};
  }
  // The layout alone gives the picture's size: fitting a label tries many sizes it never draws.
  if (!FontLibrary::GetForMeasuring(style.fontSize)) return {0, 0};
  const Layout layout = DoLayout(Parse(text, style), style);
  return {static_cast<float>(std::max(1, layout.width)), static_cast<float>(std::max(1, layout.height))};
}

size_t TextRasterizer::cacheSize() { return TheCache().order.size(); }

void TextRasterizer::SetCacheCapacity(size_t entries) {
  Cache& c = TheCache();
  // At least one, so Rasterize does not evict the entry it has just added.
  c.capacity = std::max<size_t>(1, entries);
  while (c.order.size() > c.capacity) {
    c.index.erase(c.order.back().key);
    c.order.pop_back();
  }
}

size_t TextRasterizer::DropIdle(int idleFrames) {
  Cache& c = TheCache();
  size_t dropped = 0;
  for (auto it = c.order.begin(); it != c.order.end();) {
    if (Time::frameCount() - it->lastAsked >= idleFrames) {
      c.index.erase(it->key);
      it = c.order.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

void TextRasterizer::ClearCache() {
  TheCache().order.clear();
  TheCache().index.clear();
}

}  // namespace engine

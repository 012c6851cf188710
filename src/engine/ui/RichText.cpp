/*
 * Turns marked-up text into runs of evenly styled text. Parse walks the input once, gathering
 * plain characters in pending and asking ReadTag about each opening angle bracket. An accepted tag
 * first flushes what was gathered in the old style, then changes cur; a stack keeps the style that
 * each closing tag returns to. Whatever is not accepted as a tag stays in the text as written, and
 * Strip goes through Parse so that both agree on what a tag is.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {
enum class Tag { Color, Size, Bold, Italic };

struct Style {
  Tag tag;
  Color color;
  int size;
  bool bold;
  bool italic;
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Removes one pair of quotes, only when both are there; the size check keeps a lone quote from
// counting as both ends.
std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Reads the tag starting at text[i] == '<'. On success sets len to its length.
bool ReadTag(std::string_view text, size_t i, bool* closing, Tag* tag, std::string_view* value, size_t* len) {
  const size_t end = text.find('>', i);
  if (end == std::string_view::npos) return false;
  std::string_view body = text.substr(i + 1, end - i - 1);
  *closing = !body.empty() && body.front() == '/';
  if (*closing) body.remove_prefix(1);
  const size_t eq = body.find('=');
  // Without an equals sign eq is npos, and substr then takes the whole body.
  const std::string_view name = body.substr(0, eq);
  *value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
  if (name == "color") {
    *tag = Tag::Color;
  } else if (name == "size") {
    *tag = Tag::Size;
  } else if (name == "b") {
    *tag = Tag::Bold;
  } else if (name == "i") {
    *tag = Tag::Italic;
  } else {
    return false;
  }
  // Closing tags and b/i take no value; color and size need one.
  const bool needsValue = !*closing && (*tag == Tag::Color || *tag == Tag::Size);
  if (needsValue != (eq != std::string_view::npos)) return false;
  *len = end - i + 1;
  return true;
}
}  // namespace

// Writes out only on success. #FF8000 gives 255, 128, 0 and keeps the preset alpha of 255; a
// nine-character value sets alpha too.
bool RichText::ParseColor(std::string_view s, Color* out) {
  s = Unquote(s);
  if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) return false;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
    const int hi = Hex(s[1 + k * 2]);
    const int lo = Hex(s[2 + k * 2]);
    if (hi < 0 || lo < 0) return false;
    bytes[k] = hi * 16 + lo;
  }
  *out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, int baseSize) {
  std::vector<TextRun> runs;
  std::vector<Style> stack;
  Style cur{Tag::Color, baseColor, baseSize, false, false};
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run{pending, cur.color, cur.size, cur.bold, cur.italic};
    // Joins neighbours of equal style, so bold opened inside bold does not split the run.
    if (!runs.empty() && runs.back().color == run.color && runs.back().size == run.size &&
        runs.back().bold == run.bold && runs.back().italic == run.italic) {
      runs.back().text += pending;
    } else {
      runs.push_back(std::move(run));
    }
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    bool closing = false;
    Tag tag{};
    std::string_view value;
    size_t len = 0;
    if (text[i] == '<' && ReadTag(text, i, &closing, &tag, &value, &len)) {
      bool applied = false;
      if (closing) {
        // Only the innermost open tag can be closed: after b and then i, a closing b is kept as
        // text until i is closed.
        if (!stack.empty() && stack.back().tag == tag) {
          flush();
          cur = stack.back();
          stack.pop_back();
          applied = true;
        }
      } else {
        Style next = cur;
        next.tag = tag;
        bool ok = true;
        switch (tag) {
          case Tag::Color: ok = ParseColor(value, &next.color); break;
          case Tag::Size: {
            const std::string_view v = Unquote(value);
            int n = 0;
            const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole value must be a positive number: 20 passes, while 20px, 0 and an
            // overflowing number are refused.
            ok = ec == std::errc() && p == v.data() + v.size() && n > 0;
            next.size = n;
            break;
          }
          case Tag::Bold: next.bold = true; break;
          case Tag::Italic: next.italic = true; break;
        }
        if (ok) {
          flush();
          Style saved = cur;
          saved.tag = tag;  // what closing this tag restores
          stack.push_back(saved);
          cur = next;
          applied = true;
        }
      }
      if (applied) {
        i += len;
        continue;
      }
    }
    // Takes just one character, so a valid tag that begins inside a refused one is still found.
    pending += text[i];
    ++i;
  }
  // Text after the last tag is still pending here; tags left open need no closing.
  flush();
  return runs;
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (const TextRun& r : Parse(text, Color::White(), 1)) out += r.text;
  return out;
}

}  // namespace engine

/*
 * Turns text from native code into std::string values and does pointer arithmetic in bytes.
 * ReadText hands a callback a zeroed buffer, takes the result up to its first NUL and passes it
 * through ValidUtf8. CreateString only maps null to an empty string and leaves the encoding
 * unchecked.
 */
#include "game/platform/sdk/QzUtils.h"

#include <cstring>
#include <vector>

namespace qzgame {

std::string QzUtils::CreateString(const char* cString) { return cString ? std::string(cString) : std::string(); }

const QzUtils::StringDelegate QzUtils::CreateStringDelegate = &QzUtils::CreateString;

void* QzUtils::IntPtrOffset(void* pbase, std::ptrdiff_t offset) {
  return reinterpret_cast<void*>(reinterpret_cast<std::intptr_t>(pbase) + offset);
}

std::string QzUtils::ReadText(size_t bufferSize, const std::function<void(char*, int32_t)>& fill) {
  // Below two bytes there is no room for one character plus its NUL.
  if (bufferSize < 2 || !fill) return {};
  std::vector<char> buffer(bufferSize, '\0');
  fill(buffer.data(), static_cast<int32_t>(bufferSize - 1));
  buffer.back() = '\0';
  return ValidUtf8(std::string_view(buffer.data(), std::strlen(buffer.data())));
}

std::string QzUtils::ValidUtf8(std::string_view text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A len of 0 marks a byte that cannot start a sequence, such as a stray continuation byte.
    size_t len = 0;
    uint32_t cp = 0;
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    }
    // The length test comes first, so the loop below never reads past the end of text.
    bool ok = len != 0 && i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8 either.
    if (ok) {
      // Indexed by len: C0 80 decodes to 0, which is below 0x80 and is refused as overlong.
      static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
      ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    }
    if (ok) {
      out.append(text.substr(i, len));
      i += len;
    } else {
      out.append(kReplacement);
      ++i;
      // The rest of a broken sequence goes with its replacement.
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

}  // namespace qzgame

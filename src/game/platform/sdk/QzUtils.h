#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qzgame {

// Small helpers shared by the bindings.
class QzUtils {
 public:
  static constexpr const char* QZGAME_LIB = "qzgame";

  using StringDelegate = std::string (*)(const char* cString);
  // Turns a native text into a game string (unchanged).
  static std::string CreateString(const char* cString);
  static const StringDelegate CreateStringDelegate;

  // An address plus a signed offset, in the platform's pointer width.
  static void* IntPtrOffset(void* pbase, std::ptrdiff_t offset);

  // Reads a native text through fill(buffer, size). The buffer is zero-filled, the library is told one byte
  // less than it has and the last byte is forced to NUL, so a library that fills the whole buffer cannot
  // run past it; invalid UTF-8 is replaced by U+FFFD.
  static std::string ReadText(size_t bufferSize, const std::function<void(char* buffer, int32_t size)>& fill);
  // The text with every invalid UTF-8 sequence replaced by U+FFFD.
  static std::string ValidUtf8(std::string_view text);
};

}  // namespace qzgame

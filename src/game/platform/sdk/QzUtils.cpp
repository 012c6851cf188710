#include "game/platform/sdk/QzUtils.h"

#include <cstring>
#include <vector>

#include "engine/core/Utf8.h"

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

std::string QzUtils::ValidUtf8(std::string_view text) { return engine::Utf8::Valid(text); }

}  // namespace qzgame

/*
 * Reads one promotion entry's texts and opens it by passing its id to the native library. Unlike
 * in-feed ads, which share a keyed reader, each text here has its own entry point.
 */
#include "game/platform/sdk/PromoteAppData.h"

#include <cstdint>

#include "game/platform/sdk/NativeLibrary.h"
#include "game/platform/sdk/QzUtils.h"

namespace qzgame {

namespace {
constexpr size_t kPromoteTextSize = 256;
}

// The entry points share one signature, so only the name varies; a missing one gives an empty
// text.
std::string PromoteAppData::Read(const char* entryPoint) const {
  auto* get = NativeLibrary::Get<void(int32_t, char*, int32_t)>(entryPoint);
  if (!get) return {};
  return QzUtils::ReadText(kPromoteTextSize, [&](char* buf, int32_t size) { get(id, buf, size); });
}

std::string PromoteAppData::getTitle() { return Read("Qzgame_Games_getPromoteAppTitle"); }
std::string PromoteAppData::getDesc() { return Read("Qzgame_Games_getPromoteAppDesc"); }
std::string PromoteAppData::getPosition() { return Read("Qzgame_Games_getPromoteAppPosition"); }
std::string PromoteAppData::getIconUrl() { return Read("Qzgame_Games_getPromoteAppIconUrl"); }

bool PromoteAppData::open() {
  auto* openApp = NativeLibrary::Get<int32_t(int32_t)>("Qzgame_Games_openPromoteApp");
  // False covers both a missing entry point and a zero answer.
  return openApp && openApp(id) != 0;
}

}  // namespace qzgame

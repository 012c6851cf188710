/*
 * Forwards string-map calls to the native library, looking up the entry point on each call;
 * without it, init gives 0 and the others do nothing.
 */
#include "game/platform/sdk/CMap_c.h"

#include <cstdint>

#include "game/platform/sdk/NativeLibrary.h"

namespace qzgame {

int CMap_c::qzgame_cmap_init_str_str() {
  auto* init = NativeLibrary::Get<int32_t()>("qzgame_cmap_init_str_str");
  return init ? init() : 0;
}

// The library receives NUL-terminated texts, so anything after an embedded NUL is not seen.
void CMap_c::qzgame_cmap_setValue_str_str(int map, const std::string& key, const std::string& value) {
  if (auto* set = NativeLibrary::Get<void(int32_t, const char*, const char*)>("qzgame_cmap_setValue_str_str")) {
    set(map, key.c_str(), value.c_str());
  }
}

void CMap_c::qzgame_cmap_cleanup(int map) {
  if (auto* cleanup = NativeLibrary::Get<void(int32_t)>("qzgame_cmap_cleanup")) cleanup(map);
}

}  // namespace qzgame

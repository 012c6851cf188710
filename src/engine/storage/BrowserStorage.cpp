#include "engine/storage/BrowserStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
// Module.nmFlush and Module.nmPersistent come from the page's start-up script (web/pre.js).
void BrowserStorage::Flush() {
  EM_ASM({
    if (Module.nmFlush) Module.nmFlush();
  });
}

bool BrowserStorage::IsPersistent() {
  return EM_ASM_INT({ return Module.nmPersistent ? 1 : 0; }) != 0;
}
#else
void BrowserStorage::Flush() {}
bool BrowserStorage::IsPersistent() { return false; }
#endif

}  // namespace engine

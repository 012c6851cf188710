#include "engine/storage/BrowserStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
// Module.nmFlush comes from the page's start-up script (web/pre.js).
void BrowserStorage::Flush() {
  EM_ASM({
    if (Module.nmFlush) Module.nmFlush();
  });
}
#else
void BrowserStorage::Flush() {}
#endif

}  // namespace engine

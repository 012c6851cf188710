#pragma once

#include <string>

namespace qzgame {

// The native support library, opened on first use and resolved entry point by entry point. A missing
// library or entry point is logged once and answers null, so every binding falls back to "none".
//
// The library is looked for beside the executable, then in the folder above it (the build folder, for
// programs built into a subfolder), then by name through the system's search.
class NativeLibrary {
 public:
  // The entry point, or null.
  static void* Symbol(const char* name);
  template <class Fn>
  static Fn* Get(const char* name) {
    return reinterpret_cast<Fn*>(Symbol(name));
  }

  // Opens this file from now on instead of searching (empty: search again). The library opened so far is
  // let go and every resolved entry point forgotten. Tools and tests use it to choose a library.
  static void UseFile(const std::string& path);
  // Forgets the open library, the chosen file and which failures were logged.
  static void Reset();
  static bool IsOpen();
};

}  // namespace qzgame

#pragma once

#include <string>

namespace qzgame {

// Starts the native library: the main-thread dispatcher, the library's app-thread requests, the library
// itself and the crash capture. The game does not run it at start.
class SdkLoader {
 public:
  using RequestAppThreadFunc = void (*)();

  static void init();
  static void addSearchPath(const std::string& path);

 private:
  // Given to the library, which may call it from any thread when it has work for the main thread.
  static void RequestAppThread();
};

}  // namespace qzgame

/*
 * Works out the data folder on first request and caches it in a function-local static, which the
 * setter overwrites. A folder set beforehand wins without SDL being asked; setting an empty path
 * makes the next request work it out again.
 */
#include "engine/storage/Application.h"

#include <SDL.h>

#include <system_error>

namespace engine {

namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path Application::persistentDataPath() {
  std::filesystem::path& folder = Folder();
  if (folder.empty()) {
    // SDL creates the folder; it needs no SDL_Init.
    if (char* pref = SDL_GetPrefPath("NumberMerge", "NumberMerge")) {
      std::string p = pref;
      SDL_free(pref);
      while (p.size() > 1 && p.back() == '/') p.pop_back();
      folder = p;
    } else {
      folder = std::filesystem::current_path() / "data";
    }
  }
  return folder;
}

void Application::SetPersistentDataPath(std::filesystem::path folder) {
  std::error_code ec;
  // The error code overload keeps a failed creation from throwing; the path is stored either way.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  Folder() = std::move(folder);
}

}  // namespace engine

#include "game/boot/GameOptions.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "game/platform/android/SimulatedHost.h"
#include "game/boot/GameClock.h"
#include "game/shell/SettingsKeys.h"

namespace game {

bool GameOptions::IsHostSimMode(std::string_view mode) {
  return mode == "ok" || mode == "videos-close" || mode == "videos-fail" || mode == "login-fail" ||
         mode == "withdraw-fail";
}

bool GameOptions::Apply(std::filesystem::path* dataFolder, std::string* error) const {
  if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
  engine::Prefs::SetKnownKeys(&SettingsKeys::Known);
  const std::filesystem::path folder = engine::Application::persistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    *error = "cannot use data folder " + folder.string() + ": " + ec.message();
    return false;
  }
  std::filesystem::create_directories(folder / "logs", ec);
  if (!ec) engine::Log::OpenFile((folder / "logs" / "numbermerge.log").string());
  *dataFolder = folder;
  if (!timeEndpoint.empty()) GameClock::SetEndpoint(timeEndpoint);
  SimulatedHost::SetMode(hostSim);
  return true;
}

}  // namespace game

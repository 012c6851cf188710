// prefs.json, the stored settings (it holds the red-packet wallet): any bytes as the file, read through
// the real folder. An unreadable file is kept aside, never lost.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = fs::temp_directory_path() / ("nm-fuzz-prefs-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  engine::Application::SetPersistentDataPath(dir);
  { std::ofstream(dir / "prefs.json", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size)); }
  engine::Prefs::Reload();
  (void)engine::Prefs::GetInt("sum");
  (void)engine::Prefs::GetFloat("sum");
  (void)engine::Prefs::GetString("isLook");
  (void)engine::Prefs::HasKey("TimeEndpoint");
  // The game writes a setting every few seconds (the day's play time): whatever was read is written back.
  engine::Prefs::SetInt("fuzz", 1);
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    (void)e;
    ++files;
  }
  // The new settings file, plus the unreadable one kept aside when there was one.
  if (files < 1 || files > 2) fuzz::Fail("the settings file was lost or copied twice");
  fs::remove_all(dir);
  return 0;
}

/*
 * Maps an identifier to one JSON file in the data folder and reads or writes it whole, holding
 * nothing in memory between calls. LoadJson returns nullopt for an absent or empty record and also
 * for an unreadable one, which it first hands to KeepBad.
 */
#include "engine/storage/SaveStore.h"

#include <system_error>

#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRead.h"

namespace engine {

std::filesystem::path SaveStore::PathOf(std::string_view id) {
  return Application::persistentDataPath() / (std::string(id) + ".json");
}

bool SaveStore::Exists(std::string_view id) {
  // With an error code the check does not throw on a file system error; it reports the record as
  // not there.
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(id), ec);
}

void SaveStore::KeepBad(std::string_view id, const std::string& why) {
  const std::filesystem::path moved = AtomicFile::MoveAside(PathOf(id));
  Log::Error("save record " + std::string(id) + " unreadable (" + why + "), kept as " + moved.string());
}

std::optional<nlohmann::json> SaveStore::LoadJson(std::string_view id) {
  std::string text, error;
  switch (AtomicFile::Read(PathOf(id), &text, &error)) {
    case AtomicFile::ReadStatus::Missing: return std::nullopt;
    case AtomicFile::ReadStatus::Unreadable: KeepBad(id, error); return std::nullopt;
    case AtomicFile::ReadStatus::Ok: break;
  }
  // An empty file counts as no record: it stays in place, nothing is logged, and the next save
  // replaces it.
  if (text.empty()) return std::nullopt;
  std::string why;
  nlohmann::json j = JsonRead::ParseBounded(text, &why);
  if (j.is_discarded()) {
    KeepBad(id, why);
    return std::nullopt;
  }
  return j;
}

bool SaveStore::SaveJson(std::string_view id, const nlohmann::json& value) {
  std::string error;
  if (AtomicFile::Write(PathOf(id), value.dump() + "\n", &error)) return true;
  Log::Error("save record " + std::string(id) + " not written: " + error);
  return false;
}

void SaveStore::Delete(std::string_view id) {
  std::error_code ec;
  // Deleting a record that does not exist is no error, and the error code keeps other failures
  // from throwing.
  std::filesystem::remove(PathOf(id), ec);
}

}  // namespace engine

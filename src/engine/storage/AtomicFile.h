#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The one way the game writes a file: a reader only ever sees the old file or the whole new one.
class AtomicFile {
 public:
  enum class ReadStatus { Ok, Missing, Unreadable };

  // Writes "<path>.tmp" in the same folder, flushes it to the disk, then renames it over path. On any
  // failure the old file is left as it was, the temporary is removed and error says why.
  static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

  static ReadStatus Read(const std::filesystem::path& path, std::string* out, std::string* error = nullptr);

  // Renames a file that cannot be used to "<name>.bad-<yyyyMMdd-HHmmss>" so it is kept, not overwritten.
  // Returns the new path, or empty when even that failed.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine

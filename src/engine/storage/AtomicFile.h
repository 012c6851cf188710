#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The one way the game writes a file: a reader only ever sees the old file or the whole new one.
class AtomicFile {
 public:
  enum class ReadStatus { Ok, Missing, Unreadable };

  // What Read accepts by default: far more than any save or setting the game writes, far less than a
  // file that would stall start-up or be rewritten on every change.
  static constexpr size_t kDefaultReadLimit = 16u * 1024u * 1024u;

  // Writes a uniquely named temporary in the same folder (so two writers never share one), flushes it to
  // the disk, renames it over path and flushes the folder. On any failure the old file is left as it was,
  // the temporary is removed and error says why.
  static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

  // Only a regular file of at most maxBytes is read; a FIFO, a device, a folder or a larger file is
  // Unreadable (without blocking or reading it), so the caller keeps it aside like a broken one.
  static ReadStatus Read(const std::filesystem::path& path, std::string* out, std::string* error = nullptr,
                         size_t maxBytes = kDefaultReadLimit);

  // Whether a file name is one of Write's temporaries ("<name>.tmp-<pid>-<n>-<salt>"); pid, when given,
  // receives the writer's process id.
  static bool IsTemporaryName(std::string_view fileName, long* pid = nullptr);

  // Renames a file that cannot be used to "<name>.bad-<yyyyMMdd-HHmmss>" (then "-1", "-2", … within the
  // same second) so it is kept, never overwritten. Returns the new path, or empty when even that failed.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine

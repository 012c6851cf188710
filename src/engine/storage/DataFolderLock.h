#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One game process owns a data folder at a time: an exclusive lock on "<folder>/.lock" that the system
// drops when the process ends, however it ends, so a crash never leaves the folder locked.
class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // False with a reason when another process holds the folder (heldElsewhere true) or the lock file
  // cannot be made.
  bool Acquire(const std::filesystem::path& folder, std::string* error, bool* heldElsewhere = nullptr);
  void Release();
  // Removes the temporaries that writers of this folder left behind when they were killed mid-write.
  // Only while the lock is held, when no other game can be writing here; this process's own are kept.
  // Returns the names removed.
  std::vector<std::string> RemoveStaleTemporaries() const;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::filesystem::path folder_;
};

}  // namespace engine

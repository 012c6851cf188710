/*
 * Holds a folder by keeping a descriptor open on its lock file with an exclusive flock; a
 * non-negative fd_ means the lock is held.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* error, bool* heldElsewhere) {
  if (heldElsewhere) *heldElsewhere = false;
  // An earlier lock of this object goes first, or its own descriptor would refuse a new lock on
  // the same folder. It stays released if the new attempt fails.
  Release();
  const std::filesystem::path file = folder / ".lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  // flock belongs to the open file, so even a second open in this same process is refused.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved because close may overwrite errno.
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      if (heldElsewhere) *heldElsewhere = true;
      if (error) *error = "the data folder " + folder.string() + " is in use by another Number Merge";
    } else if (error) {
      *error = "cannot lock " + file.string() + ": " + std::strerror(e);
    }
    return false;
  }
  fd_ = fd;
  return true;
}

// Closing the descriptor drops the lock; the ".lock" file itself stays on disk.
void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace engine

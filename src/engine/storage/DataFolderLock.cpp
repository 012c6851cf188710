#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/storage/AtomicFile.h"

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* error, bool* heldElsewhere) {
  if (heldElsewhere) *heldElsewhere = false;
  Release();
  const std::filesystem::path file = folder / ".lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  // flock belongs to the open file, so even a second open in this same process is refused.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
  folder_ = folder;
  return true;
}

std::vector<std::string> DataFolderLock::RemoveStaleTemporaries() const {
  std::vector<std::string> removed;
  if (fd_ < 0) return removed;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    long pid = 0;
    if (!AtomicFile::IsTemporaryName(name, &pid) || pid == static_cast<long>(::getpid())) continue;
    std::error_code kind;
    if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    if (std::filesystem::remove(it->path(), kind)) removed.push_back(name);
  }
  return removed;
}

// Closing the descriptor drops the lock; the ".lock" file itself stays on disk.
void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace engine

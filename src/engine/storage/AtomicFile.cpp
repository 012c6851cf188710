#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/core/DateTime.h"
#include "engine/storage/BrowserStorage.h"

namespace engine {

namespace {

void SetError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
}

// "<name>.tmp-<pid>-<n>-<random>": unique among the processes and threads that write one folder.
std::filesystem::path TempName(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  static const unsigned salt = std::random_device{}();
  std::filesystem::path tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + "-" +
         std::to_string(salt);
  return tmp;
}

}  // namespace

bool AtomicFile::IsTemporaryName(std::string_view fileName, long* pid) {
  const size_t at = fileName.rfind(".tmp-");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = fileName.substr(at + 5);
  long numbers[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    size_t n = 0;
    long v = 0;
    while (n < rest.size() && n < 18 && rest[n] >= '0' && rest[n] <= '9') v = v * 10 + (rest[n++] - '0');
    if (n == 0) return false;
    numbers[k] = v;
    rest.remove_prefix(n);
    if (k < 2) {
      if (rest.empty() || rest.front() != '-') return false;
      rest.remove_prefix(1);
    }
  }
  if (!rest.empty()) return false;
  if (pid) *pid = numbers[0];
  return true;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const std::filesystem::path tmp = TempName(path);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create " + tmp.string());
    return false;
  }
  const char* p = bytes.data();
  size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, "cannot write " + tmp.string());
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Without the flush a power loss after the rename could leave an empty file under the real name.
  if (ok && ::fsync(fd) != 0) {
    SetError(error, "cannot flush " + tmp.string());
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    SetError(error, "cannot close " + tmp.string());
    ok = false;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    SetError(error, "cannot replace " + path.string());
    ok = false;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
#if defined(__EMSCRIPTEN__)
  // The page's files live in memory until they are copied to the browser's storage.
  BrowserStorage::Flush();
  return true;
#endif
  // The rename lives in the folder: until the folder is flushed too, a power loss can bring the old file back.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    SetError(error, "cannot open folder " + folder.string());
    return false;
  }
  // A file system that cannot flush a folder says EINVAL; there is nothing more to do there.
  if (::fsync(dir) != 0 && errno != EINVAL) {
    SetError(error, "cannot flush folder " + folder.string());
    ok = false;
  }
  ::close(dir);
  return ok;
}

AtomicFile::ReadStatus AtomicFile::Read(const std::filesystem::path& path, std::string* out, std::string* error,
                                        size_t maxBytes) {
  out->clear();
  // Non-blocking, so a FIFO in the file's place cannot hold the open for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return ReadStatus::Missing;
    SetError(error, "cannot open " + path.string());
    return ReadStatus::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    SetError(error, "cannot inspect " + path.string());
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    if (error) *error = path.string() + " is not a regular file";
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    if (error) *error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  out->reserve(static_cast<size_t>(st.st_size));
  char buf[16384];
  ReadStatus status = ReadStatus::Ok;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, "cannot read " + path.string());
      status = ReadStatus::Unreadable;
      break;
    }
    out->append(buf, static_cast<size_t>(n));
    // The file may grow while it is read.
    if (out->size() > maxBytes) {
      if (error) *error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
      status = ReadStatus::Unreadable;
      break;
    }
  }
  ::close(fd);
  if (status != ReadStatus::Ok) out->clear();
  return status;
}

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path, std::string* error) {
  const std::string stamp = DateTime::Now().Format("yyyyMMdd-HHmmss");
  // RENAME_NOREPLACE: a kept file is never the target of a later move, even from another process.
  for (int i = 0; i < 1000000; ++i) {
    std::string suffix = ".bad-";
    suffix.append(stamp);
    if (i > 0) suffix.append("-").append(std::to_string(i));
    std::filesystem::path target = path;
    target += suffix;
#if defined(__EMSCRIPTEN__)
    // One page owns its storage: no other process can race the check.
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) {
      errno = EEXIST;
    } else if (::rename(path.c_str(), target.c_str()) == 0) {
      return target;
    }
#else
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
#endif
    if (errno == EEXIST) continue;
    SetError(error, "cannot move " + path.string() + " aside");
    return {};
  }
  errno = EEXIST;
  SetError(error, "cannot move " + path.string() + " aside");
  return {};
}

}  // namespace engine

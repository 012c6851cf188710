#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/DateTime.h"

namespace engine {

namespace {

void SetError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

AtomicFile::ReadStatus AtomicFile::Read(const std::filesystem::path& path, std::string* out, std::string* error) {
  out->clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadStatus::Missing;
    SetError(error, "cannot open " + path.string());
    return ReadStatus::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) out->reserve(static_cast<size_t>(st.st_size));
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
  }
  ::close(fd);
  return status;
}

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path, std::string* error) {
  const std::string stamp = DateTime::Now().Format("yyyyMMdd-HHmmss");
  std::filesystem::path target;
  for (int i = 0; i < 100; ++i) {
    std::string suffix = ".bad-";
    suffix.append(stamp);
    if (i > 0) suffix.append("-").append(std::to_string(i));
    target = path;
    target += suffix;
    std::error_code ec;
    if (!std::filesystem::exists(target, ec)) break;
  }
  if (::rename(path.c_str(), target.c_str()) != 0) {
    SetError(error, "cannot move " + path.string() + " aside");
    return {};
  }
  return target;
}

}  // namespace engine

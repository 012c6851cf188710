#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh, uniquely named folder under the system's temporary folder, removed with everything in it
// (even parts a test made unwritable) when this goes out of scope.
class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "nm-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support

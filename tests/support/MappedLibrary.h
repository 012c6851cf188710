#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace testing_support {

// Whether a shared library whose file name contains name is mapped into this process.
inline bool IsLibraryMapped(std::string_view name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testing_support

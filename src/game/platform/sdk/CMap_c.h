#pragma once

#include <string>

namespace qzgame {

// The library's string map: a handle it owns between init and cleanup.
class CMap_c {
 public:
  // The new map's handle, 0 when the library has none to give.
  static int qzgame_cmap_init_str_str();
  static void qzgame_cmap_setValue_str_str(int map, const std::string& key, const std::string& value);
  static void qzgame_cmap_cleanup(int map);
};

}  // namespace qzgame

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Bit masks over layers, for ray casts and filters.
class LayerMask {
 public:
  static constexpr int kEverything = -1;
  // Every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(Names&&... names) {
    return GetMask({std::string_view(names)...});
  }
};

}  // namespace engine

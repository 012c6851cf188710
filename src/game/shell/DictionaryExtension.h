#pragma once

#include <utility>
#include <vector>

namespace game {

// Shortcuts over any map-like container (std::map, std::unordered_map, ConfigTable): find, end,
// emplace and iteration over key/value pairs.
class DictionaryExtension {
 public:
  // The values in the container's order (file order for a ConfigTable).
  template <class Dict>
  static auto GetValueList(const Dict& dict) {
    std::vector<typename Dict::value_type::second_type> out;
    out.reserve(dict.size());
    for (const auto& [k, v] : dict) out.push_back(v);
    return out;
  }
  // The value under key, or the value type's empty value.
  template <class Dict, class Key>
  static auto TryGet(const Dict& dict, const Key& key) {
    using V = typename Dict::value_type::second_type;
    auto it = dict.find(key);
    return it == dict.end() ? V{} : it->second;
  }
  // Replaces the value under key, or adds the pair.
  template <class Dict, class Key, class Value>
  static void AddData(Dict& dict, const Key& key, Value&& value) {
    auto it = dict.find(key);
    if (it != dict.end()) it->second = std::forward<Value>(value);
    else dict.emplace(key, std::forward<Value>(value));
  }
};

}  // namespace game

/*
 * Tells whether text is empty, counting an absent optional and a null pointer as empty too.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Text helpers.
class StringExtension {
 public:
  static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
  static bool IsNullOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }
  static bool IsNullOrEmpty(const char* s) { return !s || !*s; }
};

}  // namespace game

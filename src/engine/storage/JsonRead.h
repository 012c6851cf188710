#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Reads members of a JSON object into fields by name. A member that is absent (or null) leaves the field
// as it was; a member of the wrong kind throws JsonRead::Error naming it, so a record is read whole or
// refused.
class JsonRead {
 public:
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  using Json = nlohmann::json;

  static void Member(const Json& obj, const char* name, int& out);
  static void Member(const Json& obj, const char* name, float& out);
  static void Member(const Json& obj, const char* name, double& out);
  static void Member(const Json& obj, const char* name, bool& out);
  static void Member(const Json& obj, const char* name, std::string& out);
  // Null is kept as null here.
  static void Member(const Json& obj, const char* name, std::optional<std::string>& out);
  static void Member(const Json& obj, const char* name, std::vector<int>& out);
  static void Member(const Json& obj, const char* name, std::vector<bool>& out);
  static void Member(const Json& obj, const char* name, std::vector<std::string>& out);
  static void Member(const Json& obj, const char* name, std::optional<std::vector<int>>& out);

  // The member if it is present and not null; throws when it is there but not an object/array.
  static const Json* Object(const Json& obj, const char* name);
  static const Json* Array(const Json& obj, const char* name);

  static int ToInt(const Json& v, const char* name);

  // Nesting the game's own files never come near; the library writes (and compares) nested values
  // recursively, so a hand-made file nested 100 000 deep would overflow the stack on the next save.
  static constexpr int kMaxDepth = 64;
  // Parses text without throwing: discarded (is_discarded()) when it is not JSON or nests deeper than
  // maxDepth, with the reason in why.
  static Json ParseBounded(std::string_view text, std::string* why = nullptr, int maxDepth = kMaxDepth);
  // How deep arrays and objects nest in text (strings skipped); stops counting past limit.
  static int NestingDepth(std::string_view text, int limit);
  static bool IsNumber(const Json& v) { return v.is_number(); }
};

}  // namespace engine

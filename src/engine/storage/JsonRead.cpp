/*
 * Copies JSON members into typed fields and parses text with a limit on nesting. The scalar and
 * plain list readers share Find, which treats an absent and a null member alike, and report a
 * wrong kind through Wrong, which throws. Optional fields look the member up themselves, because
 * there null clears the field while absence leaves it alone. ParseBounded reports bad text by a
 * discarded value instead of throwing.
 */
#include "engine/storage/JsonRead.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// The library's find returns end() on a value that is not an object, so every member of such a
// value counts as absent.
const nlohmann::json* Find(const nlohmann::json& obj, const char* name) {
  auto it = obj.find(name);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void Wrong(const char* name, const char* expected) {
  throw JsonRead::Error(std::string("member \"") + name + "\" is not " + expected);
}

}  // namespace

int JsonRead::ToInt(const Json& v, const char* name) {
  if (v.is_number_integer()) {
    // The two storage kinds are checked apart because a large unsigned value read as int64_t could
    // turn negative and pass. 2147483647 is accepted, 2147483648 is refused; 1.0 is stored as a
    // float and is refused as not an integer.
    if (v.is_number_unsigned()) {
      const auto u = v.get<uint64_t>();
      if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else {
      const auto i = v.get<int64_t>();
      if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    }
    Wrong(name, "a 32-bit integer");
  }
  Wrong(name, "an integer");
}

void JsonRead::Member(const Json& obj, const char* name, int& out) {
  if (const Json* v = Find(obj, name)) out = ToInt(*v, name);
}

void JsonRead::Member(const Json& obj, const char* name, float& out) {
  if (const Json* v = Find(obj, name)) {
    if (!v->is_number()) Wrong(name, "a number");
    // Beyond float's range saturates: a hand-edited 1e308 must not be undefined behaviour.
    const double d = v->get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    out = static_cast<float>(d > kMax ? kMax : d < -kMax ? -kMax : d);
  }
}

void JsonRead::Member(const Json& obj, const char* name, double& out) {
  if (const Json* v = Find(obj, name)) {
    if (!v->is_number()) Wrong(name, "a number");
    out = v->get<double>();
  }
}

void JsonRead::Member(const Json& obj, const char* name, bool& out) {
  if (const Json* v = Find(obj, name)) {
    if (!v->is_boolean()) Wrong(name, "true or false");
    out = v->get<bool>();
  }
}

void JsonRead::Member(const Json& obj, const char* name, std::string& out) {
  if (const Json* v = Find(obj, name)) {
    if (!v->is_string()) Wrong(name, "a text");
    out = v->get<std::string>();
  }
}

void JsonRead::Member(const Json& obj, const char* name, std::optional<std::string>& out) {
  auto it = obj.find(name);
  if (it == obj.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  if (!it->is_string()) Wrong(name, "a text");
  out = it->get<std::string>();
}

void JsonRead::Member(const Json& obj, const char* name, std::vector<int>& out) {
  if (const Json* v = Find(obj, name)) {
    if (!v->is_array()) Wrong(name, "a list");
    out.clear();
    out.reserve(v->size());
    // Null is skipped only for the member itself; a null inside the list makes ToInt throw.
    for (const Json& e : *v) out.push_back(ToInt(e, name));
  }
}

void JsonRead::Member(const Json& obj, const char* name, std::vector<bool>& out) {
  if (const Json* v = Find(obj, name)) {
    if (!v->is_array()) Wrong(name, "a list");
    out.clear();
    for (const Json& e : *v) {
      if (!e.is_boolean()) Wrong(name, "a list of true/false");
      out.push_back(e.get<bool>());
    }
  }
}

void JsonRead::Member(const Json& obj, const char* name, std::vector<std::string>& out) {
  if (const Json* v = Find(obj, name)) {
    if (!v->is_array()) Wrong(name, "a list");
    out.clear();
    for (const Json& e : *v) {
      if (!e.is_string()) Wrong(name, "a list of texts");
      out.push_back(e.get<std::string>());
    }
  }
}

void JsonRead::Member(const Json& obj, const char* name, std::optional<std::vector<int>>& out) {
  auto it = obj.find(name);
  if (it == obj.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  // Read into a local first, so a wrong element throws before out is changed.
  std::vector<int> list;
  Member(obj, name, list);
  out = std::move(list);
}

// Scans the raw text without parsing it: [{"a":"[["}] gives 2, as brackets inside strings are
// skipped. Past the limit it returns at once with limit + 1, so the result is exact only up to the
// limit.
int JsonRead::NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // A backslash hides the next character, so \" does not end the string and \\" does.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // Surplus closers are ignored below, so depth never goes negative and leading ones cannot
      // hide later nesting.
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

nlohmann::json JsonRead::ParseBounded(std::string_view text, std::string* why, int maxDepth) {
  // Measured before parsing, so a value that is too deep is never built. With the limit at 64, 64
  // levels pass and 65 are refused.
  if (NestingDepth(text, maxDepth) > maxDepth) {
    if (why) *why = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  // The false turns the library's parse exceptions off; bad text comes back as a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() && why) *why = "not JSON";
  return j;
}

// The pointer leads into obj, so it is valid only while obj lives and that member is not removed.
const nlohmann::json* JsonRead::Object(const Json& obj, const char* name) {
  const Json* v = Find(obj, name);
  if (v && !v->is_object()) Wrong(name, "an object");
  return v;
}

const nlohmann::json* JsonRead::Array(const Json& obj, const char* name) {
  const Json* v = Find(obj, name);
  if (v && !v->is_array()) Wrong(name, "a list");
  return v;
}

}  // namespace engine

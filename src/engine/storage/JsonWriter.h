#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A compact JSON writer that appends straight to a string, in the order the fields are written. It is
// what keeps a whole-save rewrite cheap; numbers are written in their shortest form that reads back equal.
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);

  void Int(int64_t v);
  void Float(float v);
  void Double(double v);
  void Bool(bool v);
  void Null();
  void String(std::string_view v);

  // name: value pairs.
  void Field(std::string_view name, int v) { Key(name); Int(v); }
  void Field(std::string_view name, float v) { Key(name); Float(v); }
  void Field(std::string_view name, double v) { Key(name); Double(v); }
  void Field(std::string_view name, bool v) { Key(name); Bool(v); }
  void Field(std::string_view name, std::string_view v) { Key(name); String(v); }
  void Field(std::string_view name, const char* v) { Key(name); String(v); }
  void Field(std::string_view name, const std::optional<std::string>& v);
  void Field(std::string_view name, const std::vector<int>& v);
  void Field(std::string_view name, const std::vector<bool>& v);
  void Field(std::string_view name, const std::vector<std::string>& v);
  void Field(std::string_view name, const std::optional<std::vector<int>>& v);

  const std::string& str() const { return out_; }
  std::string Take() { return std::move(out_); }
  void Reserve(size_t n) { out_.reserve(n); }

 private:
  void BeforeValue();

  std::string out_;
  bool needComma_ = false;
};

}  // namespace engine

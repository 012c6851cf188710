/*
 * Builds JSON text by appending to one string, with needComma_ carrying the separator state from
 * call to call. A value first goes through BeforeValue, which writes the comma owed by its
 * predecessor; opening a container or writing a key clears the flag, and closing a container sets
 * it. Nesting is not tracked, so the caller must pair Begin with End and write a key before each
 * value inside an object.
 */
#include "engine/storage/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/compat/CharConv.h"

namespace engine {

void JsonWriter::BeforeValue() {
  // In [1,2] the first Int finds the flag cleared by BeginArray and only sets it; the second finds
  // it set and writes the comma.
  if (needComma_) out_ += ',';
  needComma_ = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_ += ']';
  needComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
  // Names take the same path as string values, so they get their comma and escaping there; the
  // flag is cleared afterwards so that no comma lands between the colon and the value.
  String(name);
  out_ += ':';
  needComma_ = false;
}

void JsonWriter::Int(int64_t v) {
  BeforeValue();
  // The longest int64_t takes 20 characters with its sign, so the conversion cannot run out of
  // room. to_chars writes no terminator; r.ptr marks the end.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}

void JsonWriter::Float(float v) {
  BeforeValue();
  if (!std::isfinite(v)) v = 0;  // JSON has no spelling for them
  char buf[32];
  auto r = CharConv::ToChars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}

void JsonWriter::Double(double v) {
  BeforeValue();
  if (!std::isfinite(v)) v = 0;
  char buf[32];
  auto r = CharConv::ToChars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}

void JsonWriter::Bool(bool v) {
  BeforeValue();
  out_ += v ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::String(std::string_view v) {
  BeforeValue();
  out_ += '"';
  for (char c : v) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      default:
        if (u < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out_ += "\\u00";
          out_ += kHex[u >> 4];
          out_ += kHex[u & 15];
        } else {
          out_ += c;  // UTF-8 passes through
        }
    }
  }
  out_ += '"';
}

void JsonWriter::Field(std::string_view name, const std::optional<std::string>& v) {
  Key(name);
  if (v) String(*v);
  else Null();
}

void JsonWriter::Field(std::string_view name, const std::vector<int>& v) {
  Key(name);
  BeginArray();
  for (int x : v) Int(x);
  EndArray();
}

void JsonWriter::Field(std::string_view name, const std::vector<bool>& v) {
  Key(name);
  BeginArray();
  for (bool x : v) Bool(x);
  EndArray();
}

void JsonWriter::Field(std::string_view name, const std::vector<std::string>& v) {
  Key(name);
  BeginArray();
  for (const auto& x : v) String(x);
  EndArray();
}

void JsonWriter::Field(std::string_view name, const std::optional<std::vector<int>>& v) {
  // An absent list is written as null and an empty one as [], so a reader can tell them apart.
  if (v) {
    Field(name, *v);
  } else {
    Key(name);
    Null();
  }
}

}  // namespace engine

#pragma once

#include <charconv>
#include <system_error>

namespace engine {

// Floating-point to_chars/from_chars with std::charconv's exact results. The browser build's libc++
// lacks them, so there they come from fmt (writing) and fast_float (reading); the desktop forwards to
// the standard library.
class CharConv {
 public:
  // The shortest text that reads back as the same value, in fixed or scientific notation, whichever is
  // shorter (fixed on a tie): the same characters std::to_chars(first, last, value) writes.
  static std::to_chars_result ToChars(char* first, char* last, float value);
  static std::to_chars_result ToChars(char* first, char* last, double value);
  // std::from_chars in the general format: no leading blank or '+', no hexadecimal.
  static std::from_chars_result FromChars(const char* first, const char* last, float& value);
  static std::from_chars_result FromChars(const char* first, const char* last, double& value);

  // The fmt and fast_float versions, built everywhere so the desktop tests can hold them to the standard's.
  static std::to_chars_result PortableToChars(char* first, char* last, float value);
  static std::to_chars_result PortableToChars(char* first, char* last, double value);
  static std::from_chars_result PortableFromChars(const char* first, const char* last, float& value);
  static std::from_chars_result PortableFromChars(const char* first, const char* last, double& value);
};

}  // namespace engine

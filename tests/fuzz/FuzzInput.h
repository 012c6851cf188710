#pragma once

// What every fuzz target defines; libFuzzer calls it, and so does the corpus replay under CTest.
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A finding the sanitizers cannot see (a broken round trip, a wrong answer): stops the run like a crash.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz

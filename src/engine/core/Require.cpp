/*
 * Reports failed wiring checks and turns type names into readable ones for those messages.
 */
#include "engine/core/Require.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool Require(bool ok, std::string_view what) {
  if (ok) return true;
  const std::string line = "wiring mistake: " + std::string(what);
  Log::Error(line);
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", line.c_str());
  std::abort();
#else
  return false;
#endif
}

std::string ReadableName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  // The demangler allocates with malloc, hence free; after a failure the pointer is null, which
  // free accepts.
  std::free(name);
  return out;
}

}  // namespace engine

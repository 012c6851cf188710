/*
 * Reports a finding on stderr, then aborts, so callers never resume.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"

namespace fuzz {

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz

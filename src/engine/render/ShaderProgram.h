#pragma once

#include <string>

namespace engine {

// Builds a GL program from vertex and fragment source; needs a current context.
class ShaderProgram {
 public:
  // The program's name, or 0 with the compiler's or linker's message in error.
  static unsigned Link(const char* vertexSource, const char* fragmentSource, std::string* error);

 private:
  static unsigned Compile(unsigned type, const char* source, std::string* error);
};

}  // namespace engine

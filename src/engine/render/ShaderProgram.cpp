/*
 * Turns GLSL source into linked GL programs. Link compiles the vertex stage, then the fragment
 * stage, and joins them; a failure at any stage releases what was made and gives 0. Under
 * Emscripten, Compile first rewrites the source header.
 */
#include "engine/render/ShaderProgram.h"

#include <string_view>

#include "engine/render/Gl.h"

namespace engine {

unsigned ShaderProgram::Compile(unsigned type, const char* src, std::string* error) {
  const GLuint s = glCreateShader(type);
#if defined(__EMSCRIPTEN__)
  // WebGL 2 speaks GLSL ES 3.00; the programs are written in the common part of both languages.
  std::string_view body(src);
  constexpr std::string_view kDesktop = "#version 330 core\n";
  // GLSL allows one #version, ahead of all else, so this exact line must go before the ES header
  // is put in front.
  if (body.substr(0, kDesktop.size()) == kDesktop) body.remove_prefix(kDesktop.size());
  const std::string es = std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n") + std::string(body);
  const char* text = es.c_str();
  glShaderSource(s, 1, &text, nullptr);
#else
  glShaderSource(s, 1, &src, nullptr);
#endif
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (error) *error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

unsigned ShaderProgram::Link(const char* vs, const char* fs, std::string* error) {
  const GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
  // Skipped when the vertex stage failed, so error keeps that stage's message.
  const GLuint f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
  if (!v || !f) {
    if (v) glDeleteShader(v);
    return 0;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // GL only marks attached shaders for deletion; they go when the program does.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    if (error) *error = std::string("shader link failed: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace engine

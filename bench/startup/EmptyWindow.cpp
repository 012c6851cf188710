// The start-up peer: an empty SDL2 + OpenGL window, opened the way the game opens its own (the same
// context attributes, shown, vsync off and held at 60 frames a second), presenting frames until it is told
// to stop. Each frame clears and draws one triangle with one shader program, the least an OpenGL 3.3 core
// program draws anything with; with --clear-only it only clears (a software GL then never compiles a
// shader, nor touches its compiler's pages). It reports its first frame on screen the way the game does
// at the debug level, on the steady clock the launcher reads, so scripts/bench-startup can set the two
// side by side.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
volatile std::sig_atomic_t gStop = 0;
}

int main(int argc, char** argv) {
  int width = 540, height = 960;
  bool draw = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--clear-only") == 0) {
      draw = false;
    } else {
      std::sscanf(argv[i], "%dx%d", &width, &height);
    }
  }
  std::signal(SIGTERM, [](int) { gStop = 1; });
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                            SDL_WINDOW_SHOWN);
  if (!window) return 3;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 3;
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(0);
  GLuint program = 0, vao = 0, vbo = 0;
  if (draw) {
    const char* vertex =
        "#version 330 core\nlayout(location = 0) in vec2 p;\n"
        "void main() { gl_Position = vec4(p, 0.0, 1.0); }\n";
    const char* fragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0, 0.8, 0.4, 1.0); }\n";
    program = glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
      const GLuint shader = glCreateShader(type);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(program);
    const float triangle[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
  }
  bool first = true;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  while (!gStop) {
    const Uint64 begun = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) gStop = 1;
    }
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (draw) {
      glUseProgram(program);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    SDL_GL_SwapWindow(window);
    if (first) {
      first = false;
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("first frame of empty on screen at %lld us (steady clock)\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
      std::fflush(stdout);
    }
    const Uint64 spent = SDL_GetPerformanceCounter() - begun;
    const Uint64 frame = freq / 60;
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000 / freq));
  }
  if (draw) {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

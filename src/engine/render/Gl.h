#pragma once

// The OpenGL entry points: desktop OpenGL 3.3 through epoxy, WebGL 2 (OpenGL ES 3.0) in the browser.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
inline void glClearDepth(double depth) { glClearDepthf(static_cast<float>(depth)); }
#else
#include <epoxy/gl.h>
#endif

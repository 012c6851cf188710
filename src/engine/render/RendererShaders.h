/*
 * Holds GLSL source text as compile-time strings, in two vertex and fragment pairs. Within a pair,
 * the vertex stage's out names and types must match the fragment stage's in declarations, or
 * linking fails.
 */
#pragma once

namespace engine {

// The renderer's GLSL 330 programs: lit meshes (one directional light, ambient, a soft highlight) and
// coloured textured quads (sprites, texts, lines, particles and the UI).
class RendererShaders {
 public:
  // uSt scales then offsets the UV: (2, 2, 0.5, 0) takes (1, 1) to (2.5, 2).
  static constexpr const char* kLitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec4 uSt;
out vec3 vN;
out vec2 vUv;
out vec3 vW;
out vec4 vTint;
void main() {
  vTint = aTint;
  vW = (uModel * vec4(aPos, 1.0)).xyz;
  vN = uNormal * aNormal;
  vUv = aUv * uSt.xy + uSt.zw;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

  // uLightDir points the way the light travels and must be unit length, since only the normal is
  // renormalized here. With uOpaque, texel alpha 0.25 mixes a quarter texture into the colour and
  // leaves base alpha alone. The d > 0 test keeps highlights off faces turned from the light.
  static constexpr const char* kLitFs = R"(#version 330 core
in vec3 vN;
in vec2 vUv;
in vec3 vW;
in vec4 vTint;
uniform sampler2D uTex;
uniform int uUseTex;
uniform int uUnlit;
uniform int uOpaque;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
out vec4 frag;
void main() {
  vec4 base = uColor * vTint;
  if (uUseTex == 1) {
    vec4 t = texture(uTex, vUv);
    // Opaque materials wear their texture as a decal over the colour (number faces on coloured bodies).
    if (uOpaque == 1) base = vec4(mix(base.rgb, t.rgb, t.a), base.a); else base *= t;
  }
  if (uUnlit == 0) {
    vec3 n = normalize(vN);
    vec3 l = -uLightDir;
    float d = max(dot(n, l), 0.0);
    vec3 v = normalize(uEye - vW);
    vec3 h = normalize(l + v);
    float s = d > 0.0 ? pow(max(dot(n, h), 0.0), 40.0) * 0.35 : 0.0;
    base.rgb = base.rgb * (uAmbient + uLightColor * d) + uLightColor * s;
  }
  frag = base;
}
)";

  // Colour comes per vertex, so differently coloured quads can share a draw.
  static constexpr const char* kQuadVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

  // The texture is always sampled, so plain quads need a white one bound.
  static constexpr const char* kQuadFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 frag;
void main() { frag = texture(uTex, vUv) * vColor; }
)";
};

}  // namespace engine

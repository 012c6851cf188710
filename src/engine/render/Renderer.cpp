#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Gives the text rectangle's lower-left corner relative to the anchor point. It needs the
// enumerators numbered left to right in rows from the top: value 4 is column 1, row 1 and gives
// (-w/2, -h/2).
Vec3 AnchorOffset(TextAnchor a, float w, float h) {
  const int col = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
  return {-w * 0.5f * col, -h + h * 0.5f * row, 0};
}

}  // namespace

// One entry to draw. Mesh items use mesh, material, sub and model; Quads items use first, count,
// texture and additive, with first and count in vertices of quadVerts_. The mesh and material
// pointers are borrowed and must stay valid until the camera's lists are drawn.
struct Renderer::Item {
  enum class Kind { Mesh, Quads } kind = Kind::Mesh;
  float depth = 0;
  int order = 0;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  int sub = 0;
  Mat4 model{1.0f};
  int first = 0, count = 0;
  unsigned texture = 0;
  bool additive = false;
};

Renderer::Renderer() = default;

// The GL context that made these objects must still be current here.
Renderer::~Renderer() {
  if (!ready_) return;
  for (auto& [m, g] : meshes_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  for (auto& [t, g] : textures_) glDeleteTextures(1, &g.id);
  glDeleteTextures(1, &white_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadVbo_);
  glDeleteProgram(litProgram_);
  glDeleteProgram(quadProgram_);
}

// ready_ is set at the very end, so after a failed link Render does nothing. The GL context must
// be current before the call.
bool Renderer::Init(std::string* error) {
  litProgram_ = ShaderProgram::Link(RendererShaders::kLitVs, RendererShaders::kLitFs, error);
  if (!litProgram_) return false;
  quadProgram_ = ShaderProgram::Link(RendererShaders::kQuadVs, RendererShaders::kQuadFs, error);
  if (!quadProgram_) return false;
  // Locations are looked up once, as they stay fixed until a program is linked again.
  uLitMvp_ = glGetUniformLocation(litProgram_, "uMvp");
  uLitModel_ = glGetUniformLocation(litProgram_, "uModel");
  uLitNormal_ = glGetUniformLocation(litProgram_, "uNormal");
  uLitColor_ = glGetUniformLocation(litProgram_, "uColor");
  uLitTex_ = glGetUniformLocation(litProgram_, "uTex");
  uLitUseTex_ = glGetUniformLocation(litProgram_, "uUseTex");
  uLitSt_ = glGetUniformLocation(litProgram_, "uSt");
  uLitUnlit_ = glGetUniformLocation(litProgram_, "uUnlit");
  uLitLightDir_ = glGetUniformLocation(litProgram_, "uLightDir");
  uLitLightColor_ = glGetUniformLocation(litProgram_, "uLightColor");
  uLitAmbient_ = glGetUniformLocation(litProgram_, "uAmbient");
  uLitEye_ = glGetUniformLocation(litProgram_, "uEye");
  uLitOpaque_ = glGetUniformLocation(litProgram_, "uOpaque");
  uQuadMvp_ = glGetUniformLocation(quadProgram_, "uMvp");
  uQuadTex_ = glGetUniformLocation(quadProgram_, "uTex");

  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  // The vertex array object records the layout and the buffer bound at each pointer call, so later
  // draws just bind quadVao_.
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  glBindVertexArray(0);

  const uint8_t whitePx[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePx);
  // The default minifying filter needs mipmaps, which this texture lacks; without a plain filter
  // it would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // Particles without a texture are soft round dots.
  dot_ = std::make_unique<Texture>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // (15.5, 15.5) is the middle of pixels 0 to 31, so d grows from about 0 there to 1 at the
      // middle of a side. Corners lie beyond 1 and clamp to transparent.
      const float d = std::hypot(x - 15.5f, y - 15.5f) / 15.5f;
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // A smoothstep curve eases both ends of the fade: a = 0.5 stays 0.5, while a = 0.25 falls to
      // about 0.16.
      dot_->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
    }
  }
  ready_ = true;
  return true;
}

void Renderer::Reset() {
  // GPU copies are keyed by unique ids, so stale entries are harmless; the sweep frees them.
}

// Returns the GPU copy of a mesh, refilling it when needed. Entries are keyed by address, and a
// new mesh can land where a freed one was, so uid is compared as well as version. After editing a
// mesh, call MarkChanged or the old copy is still drawn.
Renderer::GpuMesh* Renderer::Upload(const Mesh& mesh) {
  GpuMesh& g = meshes_[&mesh];
  g.lastUsed = frame_;
  if (g.vao && g.uid == mesh.uid() && g.version == mesh.version()) return &g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  g.uid = mesh.uid();
  g.version = mesh.version();
  std::vector<float> data;
  data.reserve(mesh.positions.size() * 12);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    // Missing or short arrays are filled in per vertex: up for the normal, zero for the UV and
    // white for the colour.
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The element buffer binding is stored in the vertex array object, so g.vao must be bound before
  // this.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // Each vertex is 12 floats, with the position at 0, normal at 3, UV at 6 and colour at 8. The
  // offsets below must match the insert order above.
  const GLsizei stride = 12 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  glBindVertexArray(0);
  return &g;
}

namespace {
// The smaller levels, each the 2 x 2 average of the one above, made here: a software GL makes them with
// a draw and a wait per level (milliseconds a texture, most of the first frame of a scene of small pictures).
void UploadMipLevels(int w, int h, std::vector<uint8_t> level) {
  std::vector<uint8_t> next;
  for (int mip = 1; w > 1 || h > 1; ++mip) {
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    next.resize(static_cast<size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y) {
      const size_t r0 = static_cast<size_t>(std::min(2 * y, h - 1)) * w,
                   r1 = static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w;
      for (int x = 0; x < nw; ++x) {
        const size_t c0 = static_cast<size_t>(std::min(2 * x, w - 1)),
                     c1 = static_cast<size_t>(std::min(2 * x + 1, w - 1));
        uint8_t* out = &next[(static_cast<size_t>(y) * nw + x) * 4];
        for (int k = 0; k < 4; ++k) {
          const unsigned sum =
              level[(r0 + c0) * 4 + k] + level[(r0 + c1) * 4 + k] + level[(r1 + c0) * 4 + k] + level[(r1 + c1) * 4 + k];
          out[k] = static_cast<uint8_t>((sum + 2) / 4);
        }
      }
    }
    glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
    level.swap(next);
    w = nw;
    h = nh;
  }
}
}  // namespace

unsigned Renderer::TextureId(const Texture* tex) {
  if (!tex || tex->width() <= 0 || tex->height() <= 0) return white_;
  GpuTexture& g = textures_[tex];
  g.lastUsed = frame_;
  const bool fresh = !g.id || g.uid != tex->uid() || g.version != tex->version();
  if (!g.id) glGenTextures(1, &g.id);
  glBindTexture(GL_TEXTURE_2D, g.id);
  if (fresh) {
    g.uid = tex->uid();
    g.version = tex->version();
    // Our rows run top-down; GL's v = 0 is the bottom row.
    const int w = tex->width(), h = tex->height();
    std::vector<uint8_t> flipped(static_cast<size_t>(w) * h * 4);
    const auto& src = tex->pixels();
    for (int y = 0; y < h; ++y) {
      std::copy_n(src.begin() + static_cast<long>(y) * w * 4, static_cast<long>(w) * 4,
                  flipped.begin() + static_cast<long>(h - 1 - y) * w * 4);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    if (tex->smooth) UploadMipLevels(w, h, std::move(flipped));
    ++stats_.textureUploads;
    g.repeat = !tex->repeat;  // force the parameters below
  }
  if (fresh || g.repeat != tex->repeat || g.smooth != tex->smooth) {
    g.repeat = tex->repeat;
    g.smooth = tex->smooth;
    const GLint wrap = tex->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tex->smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, tex->smooth ? GL_LINEAR : GL_NEAREST);
  }
  return g.id;
}

void Renderer::Sweep(int idleFrames) {
  // Resources not drawn for a while are freed; they upload again if they come back.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed > idleFrames) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > idleFrames) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::Render() {
  if (!ready_) return;
  ++frame_;
  stats_ = Stats{};
  const int w = Screen::width(), h = Screen::height();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, Screen::drawableWidth(), Screen::drawableHeight());
  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (Camera* cam : Camera::allCameras()) DrawCamera(*cam);
  glViewport(Screen::x(), Screen::y(), w, h);
  DrawUI();
  if (frame_ % 120 == 0) Sweep();
  LetGoOfTheLastScene();
  // The faces a scene's labels were fitted with go half a second after its build; those drawn with stay.
  if (frame_ % 30 == 0) FontLibrary::CloseIdleMeasuringFaces(30);
}

// A second into a scene, the pictures and texts only the scene before it drew are let go (a loading
// screen's hundred percentages, say), not ten seconds later with everything else left unused.
void Renderer::LetGoOfTheLastScene() {
  const Scene* scene = World::Get().activeScene();
  if (scene != shownScene_ || (scene && scene->name() != shownSceneName_)) {
    const bool first = shownScene_ == nullptr;
    shownScene_ = scene;
    shownSceneName_ = scene ? scene->name() : std::string();
    sceneFrame_ = first ? -1 : frame_;
    return;
  }
  if (sceneFrame_ < 0 || frame_ != sceneFrame_ + 60) return;
  Sweep(60);
  TextRasterizer::DropIdle(60);
#if defined(__GLIBC__)
  malloc_trim(0);  // the freed pictures lie between live blocks
#endif
}

// What one camera sees, for the collecting steps.
struct Renderer::CameraView {
  Mat4 view{1.0f}, viewProj{1.0f};
  Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0};
  int cullingMask = ~0;
  // The & 31 keeps the shift within an int's 32 bits. Layer 3 is seen when bit 3, value 8, is set
  // in the mask; the default mask has every bit set.
  bool Sees(const GameObject& go) const { return (cullingMask & (1 << (go.layer & 31))) != 0; }
  // View-space z, which grows away from the camera; DrawTransparent puts larger values first.
  float Depth(const Vec3& world) const { return (view * Vec4(world, 1)).z; }
};

// One camera's draws: meshes without blending, and everything blended (meshes and quad runs into
// quadVerts_), sorted back to front before drawing.
struct Renderer::DrawList {
  std::vector<Item> opaque, transparent;
};

// The order of steps matters. The Collect calls append to quadVerts_ and record ranges in it, so
// it is cleared before them, and DrawTransparent, which uploads it, comes after them all.
void Renderer::DrawCamera(Camera& cam) {
  ClearViewport(cam);
  CameraView view;
  view.view = cam.viewMatrix();
  view.viewProj = cam.projectionMatrix() * view.view;
  view.eye = cam.transform().position();
  const Quat camRot = cam.transform().rotation();
  // The camera's own axes in world space, from which the particle quads are built.
  view.right = camRot * Vec3(1, 0, 0);
  view.up = camRot * Vec3(0, 1, 0);
  view.cullingMask = cam.cullingMask;

  DrawList list;
  quadVerts_.clear();
  CollectMeshes(view, list);
  CollectSprites(view, list);
  CollectTexts(view, list);
  CollectLines(view, list);
  CollectParticles(view, list);

  // Both passes draw meshes with the uniforms set here, so this comes before either.
  SetUpLight(view.eye);
  DrawOpaque(list, view.viewProj);
  DrawTransparent(list, view.viewProj);
}

// glClear ignores the viewport, so the scissor box confines it to this camera's part of the
// window. With rect.x = 0.5 on a screen 800 wide, that part starts 400 pixels right of
// Screen::x().
void Renderer::ClearViewport(const Camera& cam) {
  const int sw = Screen::width(), sh = Screen::height();
  const int vx = Screen::x() + static_cast<int>(std::lround(cam.rect.x * sw));
  const int vy = Screen::y() + static_cast<int>(std::lround(cam.rect.y * sh));
  const int vw = cam.pixelWidth(), vh = cam.pixelHeight();
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  if (cam.clearFlags == CameraClearFlags::SolidColor) {
    const Color c = cam.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (cam.clearFlags == CameraClearFlags::Depth) {
    // Keeps the picture beneath and lets this camera draw over it; other flag values clear
    // nothing.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Wraps the vertices pushed since first into one item, so no unrelated pushes may fall in between:
// first = 12 with 24 vertices now stored gives count = 12. The texture becomes a GL name here, so
// the item does not refer to tex afterwards.
void Renderer::AddQuadItem(DrawList& list, int first, const Texture* tex, bool additive, int order, float depth) {
  Item it;
  it.kind = Item::Kind::Quads;
  it.first = first;
  it.count = static_cast<int>(quadVerts_.size()) - first;
  it.texture = TextureId(tex);
  it.additive = additive;
  it.order = order;
  it.depth = depth;
  if (it.count > 0) list.transparent.push_back(it);
}

// The corners must run in order round the outline; a crossed order would fold the quad over
// itself.
void Renderer::PushQuad(const Vec3 p[4], const Vec2 uv[4], const Vec4& color) {
  // Two triangles: 0-1-2, 0-2-3 (culling is off for quads).
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int k : order) quadVerts_.push_back(QuadVertex{p[k], uv[k], color});
}

void Renderer::CollectMeshes(const CameraView& view, DrawList& list) {
  for (MeshRenderer* r : World::Get().FindObjectsOfType<MeshRenderer>()) {
    if (!r->enabled() || !view.Sees(r->gameObject())) continue;
    const MeshFilter* mf = r->gameObject().GetComponent<MeshFilter>();
    if (!mf || !mf->mesh || mf->mesh->indices.empty()) continue;
    const Mat4& model = r->transform().localToWorldMatrix();
    const int subs = std::max<int>(1, static_cast<int>(mf->mesh->subMeshes.size()));
    // Sorting uses the middle of the bounds, as a mesh's pivot may lie far from its visible shape.
    const Vec3 centre = Vec3(model * Vec4((mf->mesh->boundsMin() + mf->mesh->boundsMax()) * 0.5f, 1));
    // One item per material slot. With 2 sub-meshes and 3 slots, slot 2 draws sub-mesh 1 again as
    // an overlay; with fewer slots than sub-meshes, the remaining sub-meshes are not drawn.
    for (int i = 0; i < r->materialCount(); ++i) {
      const Material& m = r->material(i);
      Item it;
      it.mesh = mf->mesh;
      it.material = &m;
      it.sub = std::min(i, subs - 1);
      it.model = model;
      it.order = r->sortingOrder;
      it.depth = view.Depth(centre);
      // A colour with alpha below 1 is blended even without the flag; 0.999 leaves room for
      // rounding.
      if (m.transparent || m.color.a < 0.999f) {
        list.transparent.push_back(it);
      } else {
        list.opaque.push_back(it);
      }
    }
  }
}

void Renderer::CollectSprites(const CameraView& view, DrawList& list) {
  for (SpriteRenderer* s : World::Get().FindObjectsOfType<SpriteRenderer>()) {
    if (!s->enabled() || !s->sprite || !view.Sees(s->gameObject())) continue;
    const Sprite& sp = *s->sprite;
    const Texture* tex = sp.texture ? sp.texture : sp.ownedTexture.get();
    if (!tex || tex->width() <= 0) continue;
    const Mat4& model = s->transform().localToWorldMatrix();
    const float ppu = sp.pixelsPerUnit > 0 ? sp.pixelsPerUnit : 100;
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Vec4 color = s->color.ToVec4();
    const int first = static_cast<int>(quadVerts_.size());
    // Takes pixels measured from the pivot to world space. The flips negate local coordinates, so
    // a sprite mirrors about its pivot.
    auto world = [&](Vec2 px) {
      Vec2 l = px / ppu;
      if (s->flipX) l.x = -l.x;
      if (s->flipY) l.y = -l.y;
      return Vec3(model * Vec4(l, 0, 1));
    };
    // A sprite with its own outline is drawn from its triangles; without one, or when the UV count
    // does not match, its rectangle is used.
    if (!sp.vertices.empty() && sp.uv.size() == sp.vertices.size()) {
      for (uint16_t idx : sp.triangles) {
        if (idx >= sp.vertices.size()) continue;
        quadVerts_.push_back(QuadVertex{world(sp.vertices[idx]), sp.uv[idx], color});
      }
    } else {
      const Vec2 size(sp.rect.z, sp.rect.w);
      // Pivot (0.5, 0.5) with size 100 by 50 puts lo at (-50, -25), so the pivot lands on the
      // object's origin.
      const Vec2 lo = -sp.pivot * size;
      const Vec3 p[4] = {world(lo), world(lo + Vec2(size.x, 0)), world(lo + size), world(lo + Vec2(0, size.y))};
      // Converts the pixel rectangle to 0..1: x = 32 and width 32 in a texture 128 wide give u
      // from 0.25 to 0.5.
      const float u0 = sp.rect.x / tw, v0 = sp.rect.y / th, u1 = (sp.rect.x + sp.rect.z) / tw,
                  v1 = (sp.rect.y + sp.rect.w) / th;
      const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      PushQuad(p, uv, color);
    }
    // The fourth column of the model matrix is the object's world position.
    AddQuadItem(list, first, tex, false, s->sortingOrder, view.Depth(Vec3(model[3])));
  }
}

void Renderer::CollectTexts(const CameraView& view, DrawList& list) {
  for (TextMesh* t : World::Get().FindObjectsOfType<TextMesh>()) {
    if (!t->enabled() || t->text.empty() || !view.Sees(t->gameObject())) continue;
    TextStyle style;
    // Text is rasterised at a fixed size in white, then scaled and tinted on the quad, so changing
    // fontSize or colour asks for the same picture.
    style.fontSize = 64;
    style.color = Color::White();
    style.alignment = t->alignment;
    style.richText = t->richText;
    auto tex = TextRasterizer::Rasterize(t->text, style);
    if (!tex) continue;
    // Takes picture pixels to local units, dividing out the fixed 64: characterSize 1 with
    // fontSize 64 gives 0.1 unit per pixel.
    const float unit = t->characterSize * static_cast<float>(t->fontSize) / 10.0f / 64.0f;
    const float w = tex->width() * unit, h = tex->height() * unit;
    const Vec3 o = AnchorOffset(t->anchor, w, h);
    const Mat4& model = t->transform().localToWorldMatrix();
    const Vec3 p[4] = {Vec3(model * Vec4(o, 1)), Vec3(model * Vec4(o + Vec3(w, 0, 0), 1)),
                       Vec3(model * Vec4(o + Vec3(w, h, 0), 1)), Vec3(model * Vec4(o + Vec3(0, h, 0), 1))};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int first = static_cast<int>(quadVerts_.size());
    PushQuad(p, uv, t->color.ToVec4());
    AddQuadItem(list, first, tex.get(), false, 0, view.Depth(Vec3(model[3])));
  }
}

// Lines are camera-facing strips.
void Renderer::CollectLines(const CameraView& view, DrawList& list) {
  for (LineRenderer* l : World::Get().FindObjectsOfType<LineRenderer>()) {
    if (!l->enabled() || l->positionCount() < 2 || !view.Sees(l->gameObject())) continue;
    const Mat4& model = l->transform().localToWorldMatrix();
    std::vector<Vec3> pts;
    for (const Vec3& p : l->positions()) pts.push_back(l->useWorldSpace ? p : Vec3(model * Vec4(p, 1)));
    const int first = static_cast<int>(quadVerts_.size());
    // Widths and colours follow the point index, not the length. Three points get 0, 0.5 and 1, so
    // a width from 0.2 to 0 gives half-widths 0.1, 0.05 and 0.
    const float n = static_cast<float>(pts.size() - 1);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vec3 a = pts[i], b = pts[i + 1];
      const Vec3 dir = b - a;
      // Perpendicular to both the segment and the direction to the eye, which turns the strip's
      // flat side to the camera.
      Vec3 side = glm::cross(dir, view.eye - (a + b) * 0.5f);
      // The product vanishes for a zero-length segment or one pointing straight at the eye, and
      // normalising it would divide by zero.
      if (glm::dot(side, side) < 1e-12f) side = view.right;
      side = glm::normalize(side);
      const float ta = static_cast<float>(i) / n, tb = static_cast<float>(i + 1) / n;
      const float wa = glm::mix(l->startWidth, l->endWidth, ta) * 0.5f,
                  wb = glm::mix(l->startWidth, l->endWidth, tb) * 0.5f;
      const Vec4 ca = glm::mix(l->startColor.ToVec4(), l->endColor.ToVec4(), ta);
      const Vec4 cb = glm::mix(l->startColor.ToVec4(), l->endColor.ToVec4(), tb);
      // Lines have no texture, so one UV serves all corners.
      const Vec2 uv(0.5f, 0.5f);
      quadVerts_.push_back({a - side * wa, uv, ca});
      quadVerts_.push_back({b - side * wb, uv, cb});
      quadVerts_.push_back({b + side * wb, uv, cb});
      quadVerts_.push_back({a - side * wa, uv, ca});
      quadVerts_.push_back({b + side * wb, uv, cb});
      quadVerts_.push_back({a + side * wa, uv, ca});
    }
    AddQuadItem(list, first, nullptr, false, l->sortingOrder, view.Depth((pts.front() + pts.back()) * 0.5f));
  }
}

// Particles are camera-facing quads.
void Renderer::CollectParticles(const CameraView& view, DrawList& list) {
  for (ParticleSystem* ps : World::Get().FindObjectsOfType<ParticleSystem>()) {
    if (!ps->enabled() || ps->particleCount() == 0 || !view.Sees(ps->gameObject())) continue;
    const Mat4& model = ps->transform().localToWorldMatrix();
    const bool local = ps->simulationSpace == ParticleSystem::SimulationSpace::Local;
    const int first = static_cast<int>(quadVerts_.size());
    for (const ParticleSystem::Particle& p : ps->particles()) {
      const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      const Vec3 c = local ? Vec3(model * Vec4(p.position, 1)) : p.position;
      // The size comes from the particle alone; the object's scale is not applied, even in local
      // space.
      const float half = p.size * ps->EvaluateSize(t) * 0.5f;
      const float cr = std::cos(p.rotation) * half, sr = std::sin(p.rotation) * half;
      // Turns the camera's axes by the particle's rotation. At 0, r points right and u up; after a
      // quarter turn, r points up and u left. Both are half long.
      const Vec3 r = view.right * cr + view.up * sr, u = view.up * cr - view.right * sr;
      const Color k = ps->EvaluateColor(t);
      const Vec4 color(p.color.r * k.r, p.color.g * k.g, p.color.b * k.b, p.color.a * k.a);
      const Vec3 q[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
      const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      PushQuad(q, uv, color);
    }
    // The whole system sorts as one item at its object's position, while its particles keep their
    // emission order among themselves.
    AddQuadItem(list, first, ps->texture ? ps->texture : dot_.get(), ps->additive, 0, view.Depth(Vec3(model[3])));
  }
}

void Renderer::SetUpLight(const Vec3& eye) {
  // glUniform calls act on the program in use and the values stay with it, so mesh items need not
  // set the light again.
  glUseProgram(litProgram_);
  const Light* light = Light::main();
  // Without a light the colour stays black and kAmbientWithoutLight is sent as the ambient.
  Vec3 lightDir(0.3f, -0.6f, 0.75f), lightColor(0), ambient;
  if (light) {
    lightDir = glm::normalize(light->transform().forward());
    lightColor = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    ambient = Vec3(light->ambient.r, light->ambient.g, light->ambient.b);
  } else {
    ambient = Vec3(Light::kAmbientWithoutLight.r, Light::kAmbientWithoutLight.g, Light::kAmbientWithoutLight.b);
  }
  glUniform3fv(uLitLightDir_, 1, &lightDir.x);
  glUniform3fv(uLitLightColor_, 1, &lightColor.x);
  glUniform3fv(uLitAmbient_, 1, &ambient.x);
  glUniform3fv(uLitEye_, 1, &eye.x);
  glUniform1i(uLitTex_, 0);
  glActiveTexture(GL_TEXTURE0);
}

// Opaque: depth on, culled, no blending.
void Renderer::DrawOpaque(const DrawList& list, const Mat4& viewProj) {
  glEnable(GL_DEPTH_TEST);
  // Equal depth has to pass so that a second material on the same sub-mesh can draw over the
  // first; GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise seen from outside is front, in our left-handed view
  glDisable(GL_BLEND);
  // Items stay in collecting order, which puts a renderer's later slots over its earlier ones; the
  // depth test settles the rest.
  for (const Item& it : list.opaque) DrawMeshItem(it, viewProj, false);
}

// Transparent: back to front within each sorting order.
void Renderer::DrawTransparent(DrawList& list, const Mat4& viewProj) {
  std::vector<Item>& items = list.transparent;
  // A stable sort keeps the collecting order on ties: meshes, sprites, texts, lines, then
  // particles.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  // One upload covers all quad items, so it must come before the first FlushQuads.
  UploadQuads();
  glEnable(GL_BLEND);
  // Depth is still tested, so nearer opaque surfaces hide these items, but it is not written, so
  // blended items do not cut each other off.
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < items.size();) {
    const Item& it = items[i];
    if (it.kind == Item::Kind::Mesh) {
      glEnable(GL_CULL_FACE);
      // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
      // 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      DrawMeshItem(it, viewProj, true);
      ++i;
      continue;
    }
    // Neighbouring quads with one texture and blend go in one call.
    size_t j = i + 1;
    int count = it.count;
    // Sorting can reorder items, so a range is joined only if it starts where the previous one
    // ends: first 0, count 6 and first 6, count 12 become one call for 18 vertices.
    while (j < items.size() && items[j].kind == Item::Kind::Quads && items[j].texture == it.texture &&
           items[j].additive == it.additive && items[j].first == it.first + count) {
      count += items[j].count;
      ++j;
    }
    glDisable(GL_CULL_FACE);
    FlushQuads(quadVerts_, it.first, count, it.texture, it.additive, viewProj);
    i = j;
  }
  // glClear leaves depth alone while writing is off, so it must be on again before the next camera
  // clears.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer::DrawMeshItem(const Item& it, const Mat4& viewProj, bool transparent) {
  GpuMesh* g = Upload(*it.mesh);
  const Material& m = *it.material;
  // FlushQuads may have switched the program since the last mesh.
  glUseProgram(litProgram_);
  const Mat4 mvp = viewProj * it.model;
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling.
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
  glUniformMatrix4fv(uLitMvp_, 1, GL_FALSE, &mvp[0][0]);
  glUniformMatrix4fv(uLitModel_, 1, GL_FALSE, &it.model[0][0]);
  glUniformMatrix3fv(uLitNormal_, 1, GL_FALSE, &normal[0][0]);
  glUniform4f(uLitColor_, m.color.r, m.color.g, m.color.b, m.color.a);
  // Packs scale into xy and offset into zw of one uniform.
  glUniform4f(uLitSt_, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y);
  glUniform1i(uLitUnlit_, m.unlit ? 1 : 0);
  glUniform1i(uLitUseTex_, m.mainTexture ? 1 : 0);
  glUniform1i(uLitOpaque_, transparent ? 0 : 1);
  glBindTexture(GL_TEXTURE_2D, TextureId(m.mainTexture));
  // A mirrored object (negative scale) turns its winding inside out.
  const bool mirrored = glm::determinant(glm::mat3(it.model)) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  uint32_t first = 0, count = static_cast<uint32_t>(it.mesh->indices.size());
  if (!it.mesh->subMeshes.empty()) {
    const Mesh::SubMesh& s = it.mesh->subMeshes[static_cast<size_t>(it.sub)];
    first = s.first;
    // Keeps the range within the index list: with 36 indices, first 30 and count 12 give 6, and
    // first 40 gives 0 instead of an unsigned subtraction wrapping round.
    count =
        std::min<uint32_t>(s.count, static_cast<uint32_t>(it.mesh->indices.size()) -
                                        std::min<uint32_t>(s.first, static_cast<uint32_t>(it.mesh->indices.size())));
  }
  glBindVertexArray(g->vao);
  // With an element buffer bound, the last argument is an offset in bytes, not an index number.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
  glBindVertexArray(0);
  // Restores the usual winding, so a mirrored object does not affect what is drawn next.
  glFrontFace(GL_CW);
  ++stats_.drawCalls;
  ++stats_.meshes;
}

// Draws a range that UploadQuads has already put in quadVbo_; first and count are in vertices.
// Positions already have their model matrix applied, so the one matrix passed in is enough.
void Renderer::FlushQuads(const std::vector<QuadVertex>& verts, int first, int count, unsigned texture, bool additive,
                          const Mat4& viewProj) {
  if (count <= 0) return;
  (void)verts;
  glUseProgram(quadProgram_);
  glUniformMatrix4fv(uQuadMvp_, 1, GL_FALSE, &viewProj[0][0]);
  glUniform1i(uQuadTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (additive) {
    // The background keeps its full weight, so overlapping additive quads get brighter.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBindVertexArray(quadVao_);
  glDrawArrays(GL_TRIANGLES, first, count);
  glBindVertexArray(0);
  ++stats_.drawCalls;
  stats_.quads += count / 6;
}

// A run of UI quads drawn in one call: one texture, one clip.
struct Renderer::UIBatch {
  // first and count are in vertices of quadVerts_; clip has a meaning only when clipped is set.
  int first = 0, count = 0;
  unsigned texture = 0;
  bool clipped = false;
  Rect clip;
};

void Renderer::DrawUI() {
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  if (canvases.empty()) return;
  std::vector<UIBatch> batches;
  // The cameras' draws have been issued by now, so their vertices can be replaced.
  quadVerts_.clear();
  CollectUI(canvases, batches);
  if (quadVerts_.empty()) return;
  UploadQuads();
  DrawUIBatches(batches);
}

void Renderer::CollectUI(const std::vector<Canvas*>& canvases, std::vector<UIBatch>& batches) {
  const float scale = Canvas::ScaleFactor();
  std::vector<UIDrawItem> items;
  for (Canvas* canvas : canvases) {
    items.clear();
    canvas->CollectDrawItems(items);
    for (const UIDrawItem& it : items) {
      if (!it.graphic) continue;
      // Taken before pushing, so that AddUIBatch can tell how many vertices this graphic added.
      const int first = static_cast<int>(quadVerts_.size());
      auto* text = dynamic_cast<Text*>(it.graphic);
      const unsigned tex = text ? PushUIText(it, *text, scale) : PushUIGraphic(it);
      AddUIBatch(batches, first, tex, it);
    }
  }
}

// Extends the last batch when the new quads continue it, else starts one.
void Renderer::AddUIBatch(std::vector<UIBatch>& batches, int first, unsigned tex, const UIDrawItem& it) {
  const int count = static_cast<int>(quadVerts_.size()) - first;
  // An empty text, or one that could not be rasterised, adds no vertices, so its texture 0 is
  // dropped here.
  if (count <= 0) return;
  ++stats_.uiGraphics;
  if (!batches.empty()) {
    UIBatch& b = batches.back();
    // Only the last batch can be extended, since joining an earlier one would change what covers
    // what. Clip rectangles are compared only when both are clipped.
    if (b.texture == tex && b.clipped == it.clipped && (!it.clipped || b.clip == it.clipRect) &&
        b.first + b.count == first) {
      b.count += count;
      return;
    }
  }
  batches.push_back(UIBatch{first, count, tex, it.clipped, it.clipRect});
}

unsigned Renderer::PushUIText(const UIDrawItem& it, const Text& text, float scale) {
  if (text.text.empty()) return 0;
  const Vec4 mul = it.multiplier.ToVec4();
  // Rasterised at screen resolution; a plain text is drawn white and tinted, so colour fades reuse
  // the same picture.
  const bool tagged = text.richText && text.text.find("<color") != std::string::npos;
  TextStyle style;
  // The font size is in canvas units: 20 at scale 1.5 is rasterised at 30 pixels. Dividing the
  // picture's size by scale below brings it back to canvas units.
  style.fontSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
  // Untagged parts of a tagged text need the base colour in the picture itself. Its alpha stays at
  // 1 there and is applied in the tint, so fading still reuses the picture.
  style.color = tagged ? Color(text.color.r, text.color.g, text.color.b, 1) : Color::White();
  style.richText = text.richText;
  style.lineSpacing = text.lineSpacing;
  const Rect r = text.rect();
  if (text.horizontalOverflow == Text::HorizontalOverflow::Wrap) {
    style.wrapWidth = std::max(1, static_cast<int>(std::floor(r.width * scale)));
  }
  const int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  style.alignment = col == 0 ? TextAlignment::Left : col == 1 ? TextAlignment::Center : TextAlignment::Right;
  auto tex = TextRasterizer::Rasterize(text.text, style);
  if (!tex) return 0;
  const float w = tex->width() / scale, h = tex->height() / scale;
  const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
  // y points up, so the top row is the high end: with r.height = 100 and h = 20, row 0 starts 80
  // above r.y, row 1 starts 40 above and row 2 at r.y.
  const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
  Vec4 color = mul;
  if (tagged) {
    color.w *= text.color.a;
  } else {
    color *= text.color.ToVec4();
  }
  // Snap to whole pixels so glyphs stay sharp.
  Vec3 origin = Vec3(it.model * Vec4(x, y, 0, 1));
  // At scale 2 an origin at 10.3 becomes 20.6, rounds to 21 and returns as 10.5. All four corners
  // then move by the same 0.2, which leaves the size unchanged.
  const Vec2 px = glm::round(Vec2(origin) * scale) / scale;
  const Vec3 shift = Vec3(px - Vec2(origin), 0);
  const Vec3 p[4] = {Vec3(it.model * Vec4(x, y, 0, 1)) + shift, Vec3(it.model * Vec4(x + w, y, 0, 1)) + shift,
                     Vec3(it.model * Vec4(x + w, y + h, 0, 1)) + shift, Vec3(it.model * Vec4(x, y + h, 0, 1)) + shift};
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  PushQuad(p, uv, color);
  return TextureId(tex.get());
}

unsigned Renderer::PushUIGraphic(const UIDrawItem& it) {
  const Vec4 mul = it.multiplier.ToVec4();
  const VertexHelper& vh = it.graphic->GetMesh();
  const auto& vs = vh.vertices();
  // Indices are expanded into plain vertices, because the quad buffer is drawn without an index
  // buffer.
  for (uint32_t idx : vh.indices()) {
    if (idx >= vs.size()) continue;
    const UIVertex& v = vs[idx];
    quadVerts_.push_back(QuadVertex{Vec3(it.model * Vec4(v.position, 1)), v.uv, v.color.ToVec4() * mul});
  }
  return TextureId(it.graphic->mainTexture());
}

// Writes all of quadVerts_ from offset 0, replacing the previous upload, so ranges recorded for
// older contents are no longer valid.
void Renderer::UploadQuads() {
  if (quadVerts_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  const size_t bytes = quadVerts_.size() * sizeof(QuadVertex);
  if (bytes > quadCapacity_) {
    // Reserving twice the need avoids a new allocation at each small growth: 1000 bytes reserve
    // 2000, so a later 1800 fits.
    quadCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quadVerts_.data());
}

// The UI on top: no depth, no culling, each clipped batch scissored to its rectangle on screen.
void Renderer::DrawUIBatches(const std::vector<UIBatch>& batches) {
  const Vec2 size = Canvas::Size();
  // The canvas origin is its centre, so a width of 1920 runs from -960 to 960. The deep z range
  // leaves room for elements moved or tilted in depth.
  const Mat4 proj = glm::ortho(-size.x * 0.5f, size.x * 0.5f, -size.y * 0.5f, size.y * 0.5f, -10000.0f, 10000.0f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  for (const UIBatch& b : batches) {
    if (b.clipped) {
      // Clip rectangles are in canvas units while glScissor takes window pixels, hence the
      // conversion and the Screen offset. A negative size is a GL error, so it is held at 0.
      const Vec2 lo = Canvas::CanvasToScreen(b.clip.min()), hi = Canvas::CanvasToScreen(b.clip.max());
      glEnable(GL_SCISSOR_TEST);
      glScissor(Screen::x() + static_cast<int>(std::floor(lo.x)), Screen::y() + static_cast<int>(std::floor(lo.y)),
                std::max(0, static_cast<int>(std::ceil(hi.x - lo.x))),
                std::max(0, static_cast<int>(std::ceil(hi.y - lo.y))));
    }
    FlushQuads(quadVerts_, b.first, b.count, b.texture, false, proj);
    // Switched off again so that the next batch, if unclipped, is not cut by this rectangle.
    if (b.clipped) glDisable(GL_SCISSOR_TEST);
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine

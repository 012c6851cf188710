#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Scene;

class Camera;
class Canvas;
class Mesh;
class Text;
class Texture;
class Transform;
struct UIDrawItem;

// Draws the world with OpenGL 3.3 core: every camera by depth (opaque meshes, then transparent meshes,
// sprites, 3D texts, lines and particles back to front), then the UI canvas on top. Needs a current GL
// context; the window creates it and adds it to the world.
class Renderer : public WorldSystem {
 public:
  Renderer();
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False (with a reason) when the context cannot run our shaders.
  bool Init(std::string* error);
  void Render() override;
  void Reset() override;

  struct Stats {
    int drawCalls = 0;
    int meshes = 0;
    int quads = 0;
    int uiGraphics = 0;
    int textureUploads = 0;
  };
  const Stats& lastFrameStats() const { return stats_; }

 private:
  struct GpuMesh {
    uint64_t uid = 0;
    unsigned version = 0;
    unsigned vao = 0, vbo = 0, ebo = 0;
    int lastUsed = 0;
  };
  struct GpuTexture {
    uint64_t uid = 0;
    unsigned version = 0;
    unsigned id = 0;
    bool repeat = false, smooth = true;
    int lastUsed = 0;
  };
  struct QuadVertex {
    Vec3 pos;
    Vec2 uv;
    Vec4 color;
  };
  struct Item;
  struct CameraView;
  struct DrawList;

  // One camera: clear its viewport, collect what it sees, then draw opaque before blended.
  void DrawCamera(Camera& cam);
  void ClearViewport(const Camera& cam);
  void CollectMeshes(const CameraView& view, DrawList& list);
  void CollectSprites(const CameraView& view, DrawList& list);
  void CollectTexts(const CameraView& view, DrawList& list);
  void CollectLines(const CameraView& view, DrawList& list);
  void CollectParticles(const CameraView& view, DrawList& list);
  void AddQuadItem(DrawList& list, int first, const Texture* tex, bool additive, int order, float depth);
  void PushQuad(const Vec3 p[4], const Vec2 uv[4], const Vec4& color);
  void SetUpLight(const Vec3& eye);
  void DrawOpaque(const DrawList& list, const Mat4& viewProj);
  void DrawTransparent(DrawList& list, const Mat4& viewProj);
  // The UI canvases: collect their graphics into batches, then draw them over everything.
  struct UIBatch;
  void DrawUI();
  void CollectUI(const std::vector<Canvas*>& canvases, std::vector<UIBatch>& batches);
  void AddUIBatch(std::vector<UIBatch>& batches, int first, unsigned tex, const UIDrawItem& it);
  unsigned PushUIText(const UIDrawItem& it, const Text& text, float scale);
  unsigned PushUIGraphic(const UIDrawItem& it);
  void DrawUIBatches(const std::vector<UIBatch>& batches);
  void UploadQuads();  // quadVerts_ into the quad buffer
  void DrawMeshItem(const Item& it, const Mat4& viewProj, bool transparent);
  void FlushQuads(const std::vector<QuadVertex>& verts, int first, int count, unsigned texture, bool additive,
                  const Mat4& viewProj);
  GpuMesh* Upload(const Mesh& mesh);
  unsigned TextureId(const Texture* tex);
  void Sweep(int idleFrames = 600);
  void LetGoOfTheLastScene();

  bool ready_ = false;
  unsigned litProgram_ = 0, quadProgram_ = 0;
  unsigned quadVao_ = 0, quadVbo_ = 0;
  size_t quadCapacity_ = 0;
  unsigned white_ = 0;
  std::unique_ptr<Texture> dot_;
  int frame_ = 0;
  const Scene* shownScene_ = nullptr;  // with its name: a new scene may reuse the last one's address
  std::string shownSceneName_;
  int sceneFrame_ = 0;  // frame_ when shownScene_ was first drawn
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<const Texture*, GpuTexture> textures_;
  // Uniform locations.
  int uLitMvp_ = -1, uLitModel_ = -1, uLitNormal_ = -1, uLitColor_ = -1, uLitTex_ = -1, uLitUseTex_ = -1, uLitSt_ = -1,
      uLitUnlit_ = -1, uLitLightDir_ = -1, uLitLightColor_ = -1, uLitAmbient_ = -1, uLitEye_ = -1, uLitOpaque_ = -1;
  int uQuadMvp_ = -1, uQuadTex_ = -1;
  Stats stats_;
  std::vector<QuadVertex> quadVerts_;
};

}  // namespace engine

#pragma once
// Draws frames with OpenGL 3.3 core or OpenGL ES 3.0 into an offscreen target of the render size,
// which the front end then scales into its window and screenshots read back.
//
// Needs a current context when constructed and whenever it is used; the front end owns that.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/frame_builder.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
class Material;
class MaterialProperties;
class Mesh;
class Texture;

class GLBackend : public RenderBackend {
public:
    // samples: multisampling of the target (0 or 1 for none); reduced to what the driver offers.
    explicit GLBackend(int samples = 4);
    ~GLBackend() override;

    // False when a shader failed to build (logged); Render then only clears.
    bool Ok() const { return ok_; }
    bool IsNull() const override { return false; }
    void Render(RenderSystem& system) override;

    // The last rendered frame, RGBA rows bottom to top; empty before the first frame.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height);
    // Scales the last frame into the default framebuffer of the given size (letterboxed when the
    // aspects differ).
    void PresentTo(int windowWidth, int windowHeight);

    int Samples() const { return samples_; }
    // Draw calls of the last frame, for the benchmarks.
    int DrawCalls() const { return drawCalls_; }

private:
    struct TextureEntry {
        GLuint id = 0;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        unsigned long long lastUsed = 0;
    };
    struct MeshEntry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::size_t vboBytes = 0, iboBytes = 0;
        unsigned long long version = ~0ull;
        std::vector<std::uint32_t> firstIndex, indexCount;  // per sub-mesh
        std::vector<GLenum> modes;
        bool valid = false;
        unsigned long long lastUsed = 0;
    };
    struct Targets {
        int width = 0, height = 0;
        GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;  // when multisampled
        GLuint fbo = 0, color = 0, depth = 0;              // resolved picture
        GLuint copyFbo = 0, copyColor = 0;                 // post pass source
    };

    bool BuildPrograms();
    void EnsureTargets(int width, int height);
    void ReleaseTargets();
    GLuint DrawTarget() const { return targets_.msaaFbo ? targets_.msaaFbo : targets_.fbo; }
    void Resolve();

    void RenderCamera(RenderSystem& system, Camera& camera);
    void ClearCamera(const Camera& camera);
    void DrawSky(const Material& sky);
    void RenderShadowMap(const CameraFrame& frame, glm::mat4& lightViewProjection);
    void DrawMeshes(const std::vector<const MeshDraw*>& draws, const Camera& camera, bool transparent,
                    const glm::mat4& lightViewProjection, bool shadows);
    void DrawMesh(const MeshDraw& d, bool transparent, bool mirroredView);
    void DrawSpriteBatch(const SpriteBatch& b, const glm::mat4& viewProjection, bool overlay);
    void UploadSprites(const SpriteGeometry& g);
    void ApplyPost(const Camera& camera, const Rect& pixels);
    void DrawOverlay();

    GLuint TextureFor(const Texture* t);
    MeshEntry* MeshFor(const Mesh& m);
    void ForgetUnused();

    bool ok_ = false;
    int samples_ = 0;
    Targets targets_;
    gl::Program sprite_, mesh_, shadow_, sky_, pixelate_, copy_;
    GLuint spriteVao_ = 0, spriteVbo_ = 0, spriteIbo_ = 0, emptyVao_ = 0;
    std::size_t spriteVboBytes_ = 0, spriteIboBytes_ = 0;
    GLuint whiteTexture_ = 0;
    GLuint shadowFbo_ = 0, shadowDepth_ = 0;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
    std::unordered_map<unsigned long long, MeshEntry> meshes_;
    RenderList list_;
    CameraFrame frame_;
    SpriteGeometry overlay_;
    unsigned long long frameIndex_ = 0;
    int drawCalls_ = 0;
    bool drewFrame_ = false;
};

}  // namespace engine

/*
 * Draws a frame with OpenGL into an off-screen target: Render clears it, draws the enabled cameras
 * and then the overlay, and resolves multisampling into the framebuffer that ReadPixels and
 * PresentTo read. For each camera, collected draws are sorted and batched by FrameBuilder, then
 * drawn as shadow map, opaque meshes, blended steps and post effect. TextureFor and MeshFor upload
 * on first use and again when a version changes, and ForgetUnused drops what has long gone unused.
 * The methods share one GL state, so the order of binds and enables matters, and a GL context must
 * be current throughout.
 */
#include "engine/render/gl/gl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int kShadowMapSize = 2048;
// Render looks for stale entries every 300 frames, so an unused one goes between 601 and 900
// frames after its last use.
constexpr unsigned long long kForgetAfterFrames = 600;

// Reads a property from the renderer's overrides first, then from its material.
struct Props {
    // Both pointers are borrowed and either may be null; lookups then use the other or the
    // fallback.
    const Material* material;
    const MaterialProperties* overrides;

    bool Has(const std::string& n) const {
        return (overrides && overrides->Has(n)) || (material && material->Properties().Has(n));
    }
    Color GetColor(const std::string& n, Color fallback = Color::White()) const {
        // The choice is made per property: an override that sets only one leaves the others to the
        // material.
        if (overrides && overrides->Has(n)) return overrides->GetColor(n, fallback);
        return material ? material->Properties().GetColor(n, fallback) : fallback;
    }
    float GetFloat(const std::string& n, float fallback = 0) const {
        if (overrides && overrides->Has(n)) return overrides->GetFloat(n, fallback);
        return material ? material->Properties().GetFloat(n, fallback) : fallback;
    }
    std::shared_ptr<Texture> GetTexture(const std::string& n) const {
        if (overrides && overrides->Has(n)) return overrides->GetTexture(n);
        return material ? material->Properties().GetTexture(n) : nullptr;
    }
};

// The shader a material asks for, with unknown names logged once and drawn as "Unlit".
std::string ShaderOf(const Material* m, const char* fallback) {
    // The fallback applies only when there is no material: meshes pass "Lit", sprite batches
    // "Sprite" and the post pass "Pixelate".
    if (!m) return fallback;
    static const std::set<std::string> known = {"Unlit", "Lit",       "Sprite", "VertexColor", "Sky",
                                                "Text",  "Particles", "Glow",   "Dissolve",    "Pixelate"};
    const std::string& name = m->ShaderName();
    if (known.count(name)) return name;
    static std::set<std::string> warned;
    // insert reports true only the first time a name is added, which keeps the log from repeating
    // every frame.
    if (warned.insert(name).second) Log::Warning("Shader '" + name + "' is not known; drawn as Unlit");
    return "Unlit";
}

int EffectOf(const std::string& shader) {
    // These numbers go to the shader as u_effect and have to agree with what it tests for.
    return shader == "Glow" ? 1 : shader == "Dissolve" ? 2 : 0;
}

void SetEffect(gl::Program& p, const std::string& shader, const Props& props) {
    int effect = EffectOf(shader);
    // Set for each draw, even to 0, because a program keeps its uniforms and would otherwise
    // repeat the last draw's effect. The other values are set only for the effect that uses them.
    p.Set("u_effect", effect);
    if (effect == 1) {
        p.Set("u_time", static_cast<float>(Time::TimeSinceStartup()));
        p.Set("u_fireRate", props.GetFloat("_FireRate", 0.0f));
        p.Set("u_fireColor", props.GetColor("_FireColor", Color(1.0f, 0.55f, 0.1f)));
    } else if (effect == 2) {
        p.Set("u_dissolve", props.GetFloat("_DissolveRate", 0.0f));
        p.Set("u_edgeColor", props.GetColor("_EdgeColor", Color(1.0f, 0.6f, 0.2f)));
        p.Set("u_edgeWidth", props.GetFloat("_EdgeWidth", 0.05f));
    }
}

// Null pixels only reserve storage, which is how the render targets are made. The new texture
// stays bound on the active unit, replacing whatever was bound there.
GLuint MakeTexture(int w, int h, const void* pixels, bool linear, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The filter must be set explicitly: GL's default minifying filter expects mipmaps, and none
    // are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return id;
}

// Grows a buffer only when the data no longer fits; otherwise the old storage is reused.
void Upload(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes,
            GLenum usage) {
    // Binding an element buffer also changes the vertex array that is bound, so callers must bind
    // the right one first.
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        // Growth is at least by half, so slowly growing data does not reallocate every time: from
        // 1000 bytes, a need of 1100 gives 1500 and a need of 4000 gives 4000.
        capacity = std::max(bytes, capacity + capacity / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
    }
    if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The layout of the mesh vertex buffer. MeshFor describes it to GL by offset and reads the colour
// as four floats, so a change here needs a matching change there.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    Color color;
};

}  // namespace

// Creates everything that does not depend on the picture size; EnsureTargets makes the rest on the
// first frame.
GLBackend::GLBackend(int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // One sample or fewer means no multisampling, stored as 0. Asking for 8 where the driver
    // allows 4 gives 4.
    samples_ = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;
    if (samples_ < 2) samples_ = 0;
    // If a program fails to build, the object still works, but Render then only clears the
    // picture.
    ok_ = BuildPrograms();

    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glGenBuffers(1, &spriteIbo_);
    // The vertex array remembers the element buffer and the buffer behind each attribute, so
    // drawing later needs only this one bind. Upload can resize the buffers without repeating
    // this, because their names stay the same.
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIbo_);
    const GLsizei stride = sizeof(SpriteVertex);
    auto attrib = [&](GLuint index, GLint size, GLenum type, GLboolean norm, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, norm, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(0, 3, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, position));
    attrib(1, 2, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, local));
    attrib(2, 2, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, uv));
    // Normalised bytes: 255 reaches the shader as 1.0.
    attrib(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SpriteVertex, color));
    attrib(4, 4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, shape));
    attrib(5, 4, GL_FLOAT, GL_FALSE, offsetof(SpriteVertex, extra));
    // The full-screen passes read no vertex attributes, but core profile GL still wants a vertex
    // array bound when drawing.
    glGenVertexArrays(1, &emptyVao_);
    // Unbinding keeps later element buffer binds from altering the array just set up.
    glBindVertexArray(0);

    // Bound wherever a draw has no texture, so that sampling gives white and leaves other colours
    // unchanged when multiplied.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = MakeTexture(1, 1, white, false, false);

    glGenTextures(1, &shadowDepth_);
    glBindTexture(GL_TEXTURE_2D, shadowDepth_);
    // Depth only, with storage but no contents; RenderShadowMap clears it before each use.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups now return the result of comparing a reference depth with the stored one, not the
    // depth itself, and linear filtering can blend those results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_, 0);
    // With no colour attachment, the draw and read buffers must be none, or some GL versions treat
    // the framebuffer as incomplete.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The GL context must still be current here, since each name is deleted through it.
GLBackend::~GLBackend() {
    ReleaseTargets();
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteVertexArrays(1, &spriteVao_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &spriteVbo_);
    glDeleteBuffers(1, &spriteIbo_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteTextures(1, &shadowDepth_);
    glDeleteFramebuffers(1, &shadowFbo_);
}

// Build stands to the left of && so that each program is still attempted after an earlier one has
// failed.
bool GLBackend::BuildPrograms() {
    bool ok = sprite_.Build("Sprite", gl::kSpriteVertex, gl::kSpriteFragment);
    ok = mesh_.Build("Mesh", gl::kMeshVertex, gl::kMeshFragment) && ok;
    ok = shadow_.Build("Shadow", gl::kShadowVertex, gl::kShadowFragment) && ok;
    ok = sky_.Build("Sky", gl::kFullScreenVertex, gl::kSkyFragment) && ok;
    ok = pixelate_.Build("Pixelate", gl::kFullScreenVertex, gl::kPixelateFragment) && ok;
    ok = copy_.Build("Copy", gl::kFullScreenVertex, gl::kCopyFragment) && ok;
    if (sprite_.Ok()) {
        sprite_.Use();
        // Sampler uniforms stay with the program, so setting them once is enough: unit 0 holds the
        // picture and unit 1 the shadow map.
        sprite_.Set("u_texture", 0);
    }
    if (mesh_.Ok()) {
        mesh_.Use();
        mesh_.Set("u_texture", 0);
        mesh_.Set("u_shadowMap", 1);
    }
    for (gl::Program* p : {&pixelate_, &copy_})
        if (p->Ok()) {
            p->Use();
            p->Set("u_texture", 0);
        }
    return ok;
}

// ---- targets ----

void GLBackend::EnsureTargets(int width, int height) {
    // Targets are rebuilt only when the size changes, as that throws away the picture and
    // reallocates all attachments.
    if (targets_.fbo && targets_.width == width && targets_.height == height) return;
    ReleaseTargets();
    Targets& t = targets_;
    t.width = width;
    t.height = height;
    // The colour target is a texture, not a renderbuffer. Blits and pixel reads take it from the
    // framebuffer below.
    t.color = MakeTexture(width, height, nullptr, true, false);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // Stencil is packed with depth because sprite masks are kept in the stencil buffer.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // With multisampling, a second framebuffer of the same size holds the samples, and Resolve
    // averages them into the plain one.
    if (samples_) {
        glGenRenderbuffers(1, &t.msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &t.msaaDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &t.msaaFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.msaaDepth);
        // On failure the samples are given up for good: samples_ becomes 0, so later resizes do
        // not try again. Zeroing the names makes Resolve do nothing and stops ReleaseTargets from
        // deleting them twice.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("Multisampled target not available; drawing without it");
            glDeleteFramebuffers(1, &t.msaaFbo);
            glDeleteRenderbuffers(1, &t.msaaColor);
            glDeleteRenderbuffers(1, &t.msaaDepth);
            t.msaaFbo = t.msaaColor = t.msaaDepth = 0;
            samples_ = 0;
        }
    }
    // A second picture for ApplyPost, since a pass cannot read the texture it is drawing into.
    t.copyColor = MakeTexture(width, height, nullptr, false, false);
    glGenFramebuffers(1, &t.copyFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.copyFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.copyColor, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The new targets hold no picture yet, so ReadPixels and PresentTo treat them as empty until
    // Render finishes.
    drewFrame_ = false;
}

// Zero names are skipped, so this also works before the first EnsureTargets or after multisampling
// was given up. Resetting the struct makes the next EnsureTargets build anew.
void GLBackend::ReleaseTargets() {
    Targets& t = targets_;
    GLuint fbos[] = {t.msaaFbo, t.fbo, t.copyFbo};
    GLuint rbos[] = {t.msaaColor, t.msaaDepth, t.depth};
    GLuint texs[] = {t.color, t.copyColor};
    for (GLuint f : fbos)
        if (f) glDeleteFramebuffers(1, &f);
    for (GLuint r : rbos)
        if (r) glDeleteRenderbuffers(1, &r);
    for (GLuint x : texs)
        if (x) glDeleteTextures(1, &x);
    t = Targets{};
}

void GLBackend::Resolve() {
    // Without a multisampled framebuffer the picture is already in the plain one.
    if (!targets_.msaaFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_.fbo);
    // Source and destination have the same size, as GL demands when resolving samples.
    glBlitFramebuffer(0, 0, targets_.width, targets_.height, 0, 0, targets_.width, targets_.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// ---- frame ----

void GLBackend::Render(RenderSystem& system) {
    // Counted up before any resource is touched, so lastUsed holds the number of the frame being
    // drawn.
    ++frameIndex_;
    drawCalls_ = 0;
    EnsureTargets(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
    // glClear obeys the scissor and the colour, depth and stencil masks, so leftovers from the
    // previous frame must be undone or parts of the target would keep old contents.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, targets_.width, targets_.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // If a program failed to build, the frame stays black but still counts as drawn and can be
    // read back.
    if (ok_) {
        // Cameras draw in list order, later ones over earlier ones, and the overlay goes over all
        // of them.
        for (Camera* camera : Camera::AllCameras())
            if (camera->IsActiveAndEnabled()) RenderCamera(system, *camera);
        DrawOverlay();
    }
    Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drewFrame_ = true;
    if (frameIndex_ % 300 == 0) ForgetUnused();
}

// The caller's scissor limits these clears to the camera's rectangle. The stencil is cleared
// whatever the flags say, so masks of one camera do not affect the next.
void GLBackend::ClearCamera(const Camera& camera) {
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    GLbitfield bits = GL_STENCIL_BUFFER_BIT;
    std::shared_ptr<Material> sky = RenderSettings::Skybox();
    switch (camera.ClearFlags()) {
        case CameraClear::Sky:
            bits |= GL_DEPTH_BUFFER_BIT;
            // With a sky material the colour clear is left out, because DrawSky covers the whole
            // viewport; without one the background colour takes its place.
            if (!sky) bits |= GL_COLOR_BUFFER_BIT;
            break;
        case CameraClear::SolidColor:
            bits |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClear::DepthOnly:
            bits |= GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClear::Nothing:
            break;
    }
    Color bg = camera.BackgroundColor();
    // Alpha is written as 1 whatever the background colour holds.
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(bits);
    if (camera.ClearFlags() == CameraClear::Sky && sky) DrawSky(*sky);
}

void GLBackend::DrawSky(const Material& sky) {
    Props p{&sky, nullptr};
    // _Color stands in for whichever of the two gradient colours is not set, so a material with
    // only _Color gives the same colour at top and bottom.
    Color fallback = p.GetColor("_Color", Color(0.5f, 0.7f, 0.95f));
    sky_.Use();
    sky_.Set("u_top", p.Has("_Color2") ? p.GetColor("_Color2") : fallback);
    sky_.Set("u_bottom", p.Has("_Color1") ? p.GetColor("_Color1") : fallback);
    sky_.Set("u_exponent", p.GetFloat("_Exponent", 1.0f));
    // With the depth test off, GL writes no depth either, so the sky hides nothing drawn after it.
    // RenderCamera turns the test back on before the meshes.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GLBackend::RenderCamera(RenderSystem& system, Camera& camera) {
    Rect pixels = camera.PixelRect();
    // Edges round outwards so that partly covered pixels are included: 10.4 to 30.6 becomes 10 to
    // 31, a width of 21.
    int x = static_cast<int>(std::floor(pixels.x)), y = static_cast<int>(std::floor(pixels.y));
    int w = static_cast<int>(std::ceil(pixels.XMax())) - x,
        h = static_cast<int>(std::ceil(pixels.YMax())) - y;
    if (w < 1 || h < 1) return;
    glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, but the scissor does; without it this camera would wipe
    // the pictures of the others.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    ClearCamera(camera);

    // frame_ keeps pointers into list_, so the list must stay untouched until this camera is
    // finished.
    list_.Clear();
    system.Collect(camera, list_);
    FrameBuilder::BuildCamera(camera, list_, frame_);
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();

    glm::mat4 lightViewProjection(1.0f);
    Light* light = Light::Main();
    // The map is skipped when no opaque mesh casts a shadow, which spares a pass and leaves the
    // light matrix as identity.
    bool shadows = light && light->Shadows() != LightShadows::None &&
                   std::any_of(frame_.opaque.begin(), frame_.opaque.end(),
                               [](const MeshDraw* d) { return d->castShadows; });
    if (shadows) {
        RenderShadowMap(frame_, lightViewProjection);
        // The shadow pass changes the framebuffer, viewport and scissor, so all three are set
        // again for the camera.
        glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    }

    // Opaque meshes write depth; everything blended tests against it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    mesh_.Use();
    mesh_.Set("u_viewProjection", viewProjection);
    mesh_.Set("u_cameraPosition", camera.transform().Position());
    DrawMeshes(frame_.opaque, camera, false, lightViewProjection, shadows);

    glEnable(GL_BLEND);
    // Alpha is blended by its own rule so that coverage adds up: alpha 0.5 drawn over 0 gives 0.5,
    // where the colour rule would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items do not write depth, so they cannot hide each other; the order of the steps
    // decides what lies on top. They are still hidden behind opaque meshes.
    glDepthMask(GL_FALSE);
    // All sprite vertices of the camera go up once, and each batch then draws its own range of
    // them.
    UploadSprites(frame_.geometry);
    for (const CameraFrame::Step& step : frame_.steps) {
        if (step.mesh) {
            // A sprite batch may have made another program current, and DrawMeshes sets uniforms
            // on mesh_ without selecting it.
            mesh_.Use();
            DrawMeshes({frame_.transparentMeshes[step.index]}, camera, true, lightViewProjection, shadows);
        } else {
            DrawSpriteBatch(frame_.geometry.batches[step.index], viewProjection, false);
        }
    }
    // The last batch may leave the stencil test on, and depth writes must be back on for later
    // depth clears to work.
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    if (camera.PostEffect())
        ApplyPost(camera, Rect(static_cast<float>(x), static_cast<float>(y), float(w), float(h)));
    glDisable(GL_SCISSOR_TEST);
}

// Fits one orthographic view around the opaque meshes and hands the matrix back through the
// reference, for DrawMeshes to look shadows up with. It needs a main light, which the caller has
// checked.
void GLBackend::RenderShadowMap(const CameraFrame& frame, glm::mat4& lightViewProjection) {
    Light* light = Light::Main();
    bool any = false;
    Bounds all;
    // Meshes that cast no shadow are included too, so that those receiving one also lie inside the
    // map.
    for (const MeshDraw* d : frame.opaque) {
        Bounds b = d->mesh->GetBounds().Transformed(d->world);
        // The first box replaces the default one; merging with the default could stretch the area
        // to a place where nothing is drawn.
        if (!any) {
            all = b;
            any = true;
        } else {
            all.Encapsulate(b.Min());
            all.Encapsulate(b.Max());
        }
    }
    glm::vec3 dir = glm::normalize(light->transform().Forward());
    // Half the diagonal is the radius of a sphere around the box, which fits whatever the light's
    // direction: a size of (6, 8, 0) gives 5. The minimum keeps the projection from collapsing for
    // tiny scenes.
    float radius = std::max(glm::length(all.size) * 0.5f, 0.5f);
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light
    // uses z instead.
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye sits two radii from the centre, so the sphere spans one to three radii in depth,
    // within the far plane at four.
    glm::mat4 view = glm::lookAt(all.center - dir * radius * 2.0f, all.center, up);
    glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.01f, radius * 4.0f);
    lightViewProjection = proj * view;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // Clearing depth needs depth writes enabled.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that rounding does not make lit
    // surfaces shadow themselves.
    glPolygonOffset(2.0f, 4.0f);
    shadow_.Use();
    shadow_.Set("u_lightViewProjection", lightViewProjection);
    for (const MeshDraw* d : frame.opaque) {
        if (!d->castShadows) continue;
        MeshEntry* e = MeshFor(*d->mesh);
        // A count of zero marks a sub-mesh that is empty or that MeshFor refused because of its
        // indices.
        if (!e || d->subMesh >= static_cast<int>(e->indexCount.size()) || !e->indexCount[d->subMesh])
            continue;
        // Sub-meshes made of lines or points cast no shadow.
        if (e->modes[d->subMesh] != GL_TRIANGLES) continue;
        Props p{d->material, d->overrides};
        shadow_.Set("u_model", d->world);
        // The same property is given to mesh_ in DrawMesh; both passes need it for the shadow to
        // match the mesh.
        shadow_.Set("u_squash", p.GetFloat("_Squash", 0.0f));
        glBindVertexArray(e->vao);
        // GL takes the start as a byte offset into the bound element buffer, at 4 bytes per index:
        // first index 36 becomes 144.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(e->indexCount[d->subMesh]), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(e->firstIndex[d->subMesh]) * 4));
        ++drawCalls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Expects mesh_ to be the current program. Values shared by the whole list are set once, then
// those that vary by mesh. It is called with the full opaque list, or with a single mesh for each
// transparent step.
void GLBackend::DrawMeshes(const std::vector<const MeshDraw*>& draws, const Camera& camera, bool transparent,
                           const glm::mat4& lightViewProjection, bool shadows) {
    if (draws.empty()) return;
    const bool mirrored = camera.IsMirrored();
    Light* light = Light::Main();
    // Without a main light the direction is an arbitrary fixed one, and the light colour is black.
    glm::vec3 lightDir = light ? glm::normalize(light->transform().Forward()) : glm::vec3(0.3f, -0.8f, 0.5f);
    Color lightColor = light ? light->GetColor() * light->Intensity() : Color(0, 0, 0);
    Color ambient = RenderSettings::AmbientLight();
    mesh_.Set("u_lightDirection", lightDir);
    mesh_.Set("u_lightColor", glm::vec3(lightColor.r, lightColor.g, lightColor.b));
    mesh_.Set("u_ambient", glm::vec3(ambient.r, ambient.g, ambient.b));
    mesh_.Set("u_lightViewProjection", lightViewProjection);
    mesh_.Set("u_shadowStrength", light ? light->ShadowStrength() : 0.0f);
    mesh_.Set("u_viewProjection", camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    mesh_.Set("u_cameraPosition", camera.transform().Position());
    // The shadow map goes on unit 1. Unit 0 must be active again afterwards, because the later
    // texture binds do not choose a unit themselves.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowDepth_);
    glActiveTexture(GL_TEXTURE0);
    for (const MeshDraw* d : draws) {
        std::string shader = ShaderOf(d->material, "Lit");
        bool lit = shader == "Lit";
        // Only meshes drawn with "Lit" look up shadows, and only when this camera rendered a map.
        mesh_.Set("u_shadow", shadows && lit && d->receiveShadows ? 1 : 0);
        mesh_.Set("u_lit", lit ? 1 : 0);
        DrawMesh(*d, transparent, mirrored);
    }
}

void GLBackend::DrawMesh(const MeshDraw& d, bool transparent, bool mirroredView) {
    MeshEntry* e = MeshFor(*d.mesh);
    if (!e || d.subMesh >= static_cast<int>(e->indexCount.size()) || !e->indexCount[d.subMesh]) return;
    // Nothing is culled, but the shader lights back faces from behind: clockwise faces the viewer,
    // and a mirroring transform or projection turns that around.
    bool flipped = (glm::determinant(glm::mat3(d.world)) < 0) != mirroredView;
    // Two mirrorings cancel out: a mesh with negative scale is flipped in a normal view but not in
    // a mirrored one.
    glFrontFace(flipped ? GL_CCW : GL_CW);
    Props p{d.material, d.overrides};
    std::string shader = ShaderOf(d.material, "Lit");
    mesh_.Set("u_model", d.world);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the model matrix would tilt them.
    mesh_.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(d.world))));
    mesh_.Set("u_squash", p.GetFloat("_Squash", 0.0f));
    mesh_.Set("u_color", p.GetColor("_Color"));
    std::shared_ptr<Texture> tex = p.GetTexture("_MainTex");
    mesh_.Set("u_hasTexture", tex ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, tex ? TextureFor(tex.get()) : whiteTexture_);
    // Setting either distance on the material or its overrides turns fog on for this mesh even
    // when the scene has none; values left out come from the scene settings.
    bool ownFog = p.Has("_FogStart") || p.Has("_FogEnd");
    mesh_.Set("u_fog", ownFog || RenderSettings::Fog() ? 1 : 0);
    mesh_.Set("u_fogStart", p.GetFloat("_FogStart", RenderSettings::FogStartDistance()));
    mesh_.Set("u_fogEnd", p.GetFloat("_FogEnd", RenderSettings::FogEndDistance()));
    mesh_.Set("u_fogColor", p.GetColor("_FogColor", RenderSettings::FogColor()));
    mesh_.Set("u_transparent", transparent ? 1 : 0);
    SetEffect(mesh_, shader, p);
    glBindVertexArray(e->vao);
    glDrawElements(e->modes[d.subMesh], static_cast<GLsizei>(e->indexCount[d.subMesh]), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(e->firstIndex[d.subMesh]) * 4));
    ++drawCalls_;
}

void GLBackend::UploadSprites(const SpriteGeometry& g) {
    // With nothing to draw, the buffers keep their old contents; no batch will then have indices
    // to read them with.
    if (g.indices.empty()) return;
    // The vertex array comes first, because the index upload binds its buffer into whichever array
    // is current.
    glBindVertexArray(spriteVao_);
    Upload(GL_ARRAY_BUFFER, spriteVbo_, spriteVboBytes_, g.vertices.data(),
           g.vertices.size() * sizeof(SpriteVertex), GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, spriteIbo_, spriteIboBytes_, g.indices.data(),
           g.indices.size() * sizeof(std::uint32_t), GL_STREAM_DRAW);
}

// Draws one index range from the last UploadSprites. World batches leave the camera's scissor
// alone, while overlay batches set it or turn it off for each clip.
void GLBackend::DrawSpriteBatch(const SpriteBatch& b, const glm::mat4& viewProjection, bool overlay) {
    if (!b.indexCount) return;
    Props p{b.material, b.overrides};
    std::string shader = ShaderOf(b.material, "Sprite");
    sprite_.Use();
    sprite_.Set("u_viewProjection", viewProjection);
    sprite_.Set("u_color", p.GetColor("_Color"));
    sprite_.Set("u_maskWrite", b.writesMask ? 1 : 0);
    sprite_.Set("u_maskCutoff", b.maskCutoff);
    SetEffect(sprite_, shader, p);
    glBindTexture(GL_TEXTURE_2D, b.texture ? TextureFor(b.texture) : whiteTexture_);

    // Mask sprites write only the stencil, setting it to 1 where a fragment passes the depth test,
    // so the parts of a mask hidden by an opaque mesh mark nothing. Overlapping masks all write
    // the same 1 and so act as their union.
    if (b.writesMask) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        glStencilFunc(GL_ALWAYS, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else if (b.mask != MaskInteraction::None) {
        // Masked sprites compare with the stencil but never change it: inside needs the value 1,
        // outside any other value.
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0);
        glStencilFunc(b.mask == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    if (overlay) {
        if (b.clip) {
            const Rect& c = *b.clip;
            // Clip edges round outwards to whole pixels, so 10.4 to 30.6 becomes 10 to 31. The
            // size is kept from going below 0, which glScissor rejects as an error.
            int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
            int x1 = static_cast<int>(std::ceil(c.XMax())), y1 = static_cast<int>(std::ceil(c.YMax()));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            // The previous batch may have set a clip that must not carry over.
            glDisable(GL_SCISSOR_TEST);
        }
    }
    glBindVertexArray(spriteVao_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(b.firstIndex) * 4));
    ++drawCalls_;
    // Colour writes come back on at once, or the following batches would be invisible.
    if (b.writesMask) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The rectangle was already rounded to whole pixels by RenderCamera, so the casts lose nothing.
void GLBackend::ApplyPost(const Camera& camera, const Rect& pixels) {
    Props p{camera.PostEffect().get(), nullptr};
    int x = static_cast<int>(pixels.x), y = static_cast<int>(pixels.y);
    int w = static_cast<int>(pixels.width), h = static_cast<int>(pixels.height);
    // The pass reads a copy of the picture and writes the camera's viewport back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawTarget());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_.copyFbo);
    // Blits obey the scissor as well, and the camera's rectangle would cut a copy that lands at
    // the origin.
    glDisable(GL_SCISSOR_TEST);
    // The view is copied to the lower-left corner of the copy: one 800 wide starting at x 400
    // fills 0 to 800 there.
    glBlitFramebuffer(x, y, x + w, y + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
    glViewport(x, y, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // A post material whose shader is not "Pixelate" gets the plain copy, which puts the picture
    // back.
    gl::Program& prog = ShaderOf(camera.PostEffect().get(), "Pixelate") == "Pixelate" ? pixelate_ : copy_;
    prog.Use();
    prog.Set("u_viewSize", glm::vec2(static_cast<float>(w), static_cast<float>(h)));
    // The view may fill only part of the copy, so the shader is given both sizes.
    prog.Set("u_textureSize",
             glm::vec2(static_cast<float>(targets_.width), static_cast<float>(targets_.height)));
    if (&prog == &pixelate_) pixelate_.Set("u_pixelSize", p.GetFloat("_PixelSize", 8.0f));
    glBindTexture(GL_TEXTURE_2D, targets_.copyColor);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GLBackend::DrawOverlay() {
    // The sorted pointers refer to the Draw2D list, which must not change until BuildOverlay has
    // copied what it needs.
    const auto commands = Draw2D::SortedCommands();
    if (commands.empty()) return;
    FrameBuilder::BuildOverlay(commands, overlay_);
    glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
    // The overlay covers the whole target, whatever rectangle the last camera used.
    glViewport(0, 0, targets_.width, targets_.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    UploadSprites(overlay_);
    // Maps pixels straight to the target with the origin at the bottom left: in a target 1920
    // wide, x 960 lands in the middle. Overlay vertices have z 0, inside the -1 to 1 range.
    glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(targets_.width), 0.0f,
                                  static_cast<float>(targets_.height), -1.0f, 1.0f);
    for (const SpriteBatch& b : overlay_.batches) DrawSpriteBatch(b, pixels, true);
    // The last clip must not reach into the blits that follow.
    glDisable(GL_SCISSOR_TEST);
}

// ---- resources ----

GLuint GLBackend::TextureFor(const Texture* t) {
    // The first use creates an entry with id 0, which the checks below take as not uploaded.
    // Marking it used here also keeps it from ForgetUnused.
    TextureEntry& e = textures_[t->Id()];
    e.lastUsed = frameIndex_;
    if (e.id && e.version == t->Version()) return e.id;
    bool linear = t->Filter() == TextureFilter::Bilinear;
    bool repeat = t->Wrap() == TextureWrap::Repeat;
    // A changed texture of the same size is rewritten in place, which keeps its storage and GL
    // name. Filter and wrap are set again because they may have changed along with the version.
    if (e.id && e.width == t->Width() && e.height == t->Height()) {
        glBindTexture(GL_TEXTURE_2D, e.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->Width(), t->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        t->Pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    } else {
        if (e.id) glDeleteTextures(1, &e.id);
        e.id = MakeTexture(t->Width(), t->Height(), t->Pixels().data(), linear, repeat);
        e.width = t->Width();
        e.height = t->Height();
    }
    // Recorded after the upload, so the next call with the same version returns early.
    e.version = t->Version();
    return e.id;
}

GLBackend::MeshEntry* GLBackend::MeshFor(const Mesh& m) {
    MeshEntry& e = meshes_[m.Serial()];
    e.lastUsed = frameIndex_;
    // A mesh that turned out to have nothing to draw is remembered as such, and is not examined
    // again until its version changes.
    if (e.vao && e.version == m.Version()) return e.valid ? &e : nullptr;
    // Done once per mesh. The attribute setup survives later uploads, because Upload resizes the
    // same buffer and never makes a new one.
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    }
    e.version = m.Version();
    const auto& pos = m.Vertices();
    const size_t n = pos.size();
    auto channelOk = [&](size_t size, const char* what) {
        // An empty channel is normal and silently gets defaults. Any other mismatch, such as 20
        // normals for 24 vertices, is logged once per mesh name and channel and ignored, so the
        // loop below never reads past the end.
        if (size == 0 || size == n) return size == n;
        static std::set<std::string> warned;
        if (warned.insert(m.name + what).second)
            Log::Warning("Mesh '" + m.name + "': " + what + " has " + std::to_string(size) + " entries for " +
                         std::to_string(n) + " vertices; ignored");
        return false;
    };
    bool hasNormals = channelOk(m.Normals().size(), "normals");
    bool hasUv = channelOk(m.Uv().size(), "uv");
    bool hasColors = channelOk(m.Colors().size(), "colours");
    // Scratch space kept between calls; every field is assigned below, so old values do not show
    // through.
    thread_local std::vector<MeshVertex> vertices;
    vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        vertices[i].position = pos[i];
        vertices[i].normal = hasNormals ? m.Normals()[i] : glm::vec3(0, 0, -1);
        vertices[i].uv = hasUv ? m.Uv()[i] : glm::vec2(0.0f);
        vertices[i].color = hasColors ? m.Colors()[i] : Color::White();
    }
    thread_local std::vector<std::uint32_t> indices;
    indices.clear();
    // Counts start at zero, so a sub-mesh skipped below is never drawn while its neighbours keep
    // their positions.
    e.firstIndex.assign(m.SubMeshCount(), 0);
    e.indexCount.assign(m.SubMeshCount(), 0);
    e.modes.assign(m.SubMeshCount(), GL_TRIANGLES);
    for (int s = 0; s < m.SubMeshCount(); ++s) {
        const auto& idx = m.Indices(s);
        // An index past the last vertex would make the GPU read outside the buffer, so the whole
        // sub-mesh is dropped and logged once.
        if (std::any_of(idx.begin(), idx.end(), [&](std::uint32_t i) { return i >= n; })) {
            static std::set<std::string> warned;
            if (warned.insert(m.name + "#" + std::to_string(s)).second)
                Log::Warning("Mesh '" + m.name + "': sub-mesh " + std::to_string(s) +
                             " has indices past the vertices; not drawn");
            continue;
        }
        switch (m.Topology(s)) {
            case MeshTopology::Triangles:
                e.modes[s] = GL_TRIANGLES;
                break;
            case MeshTopology::Lines:
                e.modes[s] = GL_LINES;
                break;
            case MeshTopology::LineStrip:
                e.modes[s] = GL_LINE_STRIP;
                break;
            case MeshTopology::Points:
                e.modes[s] = GL_POINTS;
                break;
        }
        // All sub-meshes share one index buffer, one after another: with 36 and 6 indices they
        // start at 0 and 36.
        e.firstIndex[s] = static_cast<std::uint32_t>(indices.size());
        e.indexCount[s] = static_cast<std::uint32_t>(idx.size());
        indices.insert(indices.end(), idx.begin(), idx.end());
    }
    // An existing mesh gets here without its vertex array bound, and the index upload would
    // otherwise attach its buffer to another array.
    glBindVertexArray(e.vao);
    Upload(GL_ARRAY_BUFFER, e.vbo, e.vboBytes, vertices.data(), vertices.size() * sizeof(MeshVertex),
           GL_DYNAMIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, e.ibo, e.iboBytes, indices.data(), indices.size() * sizeof(std::uint32_t),
           GL_DYNAMIC_DRAW);
    // A mesh with no vertices or no usable indices gives callers null, so they need no separate
    // check.
    e.valid = n > 0 && !indices.empty();
    return e.valid ? &e : nullptr;
}

// Deletes GL objects along with their map entries. A mesh or texture that shows up again later
// simply gets a new entry and a fresh upload.
void GLBackend::ForgetUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frameIndex_ - it->second.lastUsed > kForgetAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so the iterator must not be advanced as well.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frameIndex_ - it->second.lastUsed > kForgetAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- output ----

std::vector<std::uint8_t> GLBackend::ReadPixels(int& width, int& height) {
    // Both sizes stay 0 with an empty result until a frame has been drawn at the current size.
    // Otherwise rows come bottom first, as GL stores them, with 4 bytes per pixel.
    width = height = 0;
    if (!drewFrame_ || !targets_.fbo) return {};
    width = targets_.width;
    height = targets_.height;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Reads the plain framebuffer, which Render has already resolved; multisampled ones cannot be
    // read directly.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Blending leaves varied alpha in the target, so it is set to opaque for whoever saves or
    // compares the picture.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

// Clears the whole window first, which makes the bars black and leaves a black window when no
// frame exists yet.
void GLBackend::PresentTo(int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!drewFrame_ || !targets_.fbo) return;
    // Keep the picture's aspect: a resolution of another shape is letterboxed, never stretched.
    float scale = std::min(static_cast<float>(windowWidth) / targets_.width,
                           static_cast<float>(windowHeight) / targets_.height);
    // Adding 0.5 before the cast rounds to the nearest pixel. An 800 by 600 picture in a 1000 by
    // 600 window keeps scale 1 and is placed at x 100, y 0.
    int w = static_cast<int>(targets_.width * scale + 0.5f),
        h = static_cast<int>(targets_.height * scale + 0.5f);
    int x = (windowWidth - w) / 2, y = (windowHeight - h) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.fbo);
    // Linear filtering smooths the picture when its size differs from the window's.
    glBlitFramebuffer(0, 0, targets_.width, targets_.height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine

#pragma once
// A camera component: projection, clearing, viewport and the screen/viewport/world conversions.
//
// The camera looks along its transform's forward (+z) with its up (+y); roll turns the picture.
// Screen points are render pixels (origin bottom-left); their z is the distance in front of the
// camera along its forward axis, in world units. Viewport points are 0..1 over the camera's own
// viewport rectangle. A projection override replaces the computed projection until reset; one that
// mirrors the picture (negative determinant) is drawn without back-face culling, like everything.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/ray.h"
#include "engine/render/rect.h"

namespace engine {

class Material;

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera" in creation order; none without one.
    static Camera* Main();
    // The main camera, or else the first enabled camera; for callers that can use any camera.
    static Camera* MainOrAny();
    // Enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> AllCameras();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) { orthographic_ = ortho; }
    // Half the viewport's height in world units.
    float OrthographicSize() const { return orthoSize_; }
    void SetOrthographicSize(float size) { orthoSize_ = size; }
    // Vertical, in degrees; clamped to 1..179.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }

    CameraClear ClearFlags() const { return clear_; }
    void SetClearFlags(CameraClear clear) { clear_ = clear; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn. All layers by default.
    unsigned CullingMask() const { return cullingMask_; }
    void SetCullingMask(unsigned mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

    // Normalised viewport rectangle, (0, 0, 1, 1) by default; clamped to the screen when drawn.
    engine::Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(const engine::Rect& r) { viewport_ = r; }
    // The viewport in render pixels.
    engine::Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // A full-screen pass over this camera's picture (a "Pixelate" material); none by default.
    const std::shared_ptr<Material>& PostEffect() const { return postEffect_; }
    void SetPostEffect(std::shared_ptr<Material> m) { postEffect_ = std::move(m); }

    // World to view space (right-handed view space, looking down -z, as the projection expects).
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const glm::mat4& projection);
    void ResetProjectionMatrix();
    bool HasProjectionOverride() const { return hasOverride_; }
    // True when the projection or the camera's own scale mirror the picture.
    bool IsMirrored() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point; the direction is normalised.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::mat4 ViewProjection() const;

    bool orthographic_ = false;
    float orthoSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    CameraClear clear_ = CameraClear::Sky;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    float depth_ = 0;
    unsigned cullingMask_ = 0xffffffffu;
    engine::Rect viewport_{0, 0, 1, 1};
    bool hasOverride_ = false;
    glm::mat4 projectionOverride_{1.0f};
    std::shared_ptr<Material> postEffect_;
    unsigned long long order_ = 0;  // creation order, for ties
};

}  // namespace engine

/*
 * Keeps a registry of enabled cameras and converts points between world, viewport and screen
 * space. OnEnable and OnDisable maintain the registry that Main, MainOrAny and AllCameras read.
 * The conversions rest on two matrices, world to view from the transform and view to clip from the
 * projection settings or an override; both are computed afresh per call, so a changed setting
 * takes effect at once. Screen conversions go through viewport space, with PixelRect supplying the
 * offset and size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Holds plain pointers it does not own, so a camera has to leave before its memory goes; the
// destructor sees to that.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
// Starts at 1 because an order_ of 0 marks a camera that has no number yet.
unsigned long long nextOrder = 1;

}  // namespace

Camera* Camera::Main() {
    for (Camera* c : Registry()) {
        if (c->object().CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

Camera* Camera::MainOrAny() {
    if (Camera* main = Main()) return main;
    return Registry().empty() ? nullptr : Registry().front();
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = Registry();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

void Camera::OnEnable() {
    // The number is given at the first enable and then kept: camera 2 of 1, 2, 3 returns to its
    // middle place after being switched off and on.
    if (!order_) order_ = nextOrder++;
    auto& list = Registry();
    if (std::find(list.begin(), list.end(), this) != list.end()) return;
    // Kept in creation order, so Main() and ties in depth do not depend on enable order.
    auto at = std::find_if(list.begin(), list.end(), [&](Camera* c) { return c->order_ > order_; });
    list.insert(at, this);
}

Camera::~Camera() {
    OnDisable();
}

void Camera::OnDisable() {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

Rect Camera::PixelRect() const {
    Rect v = viewport_.Intersect({0, 0, 1, 1});
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // A viewport of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
    return {v.x * w, v.y * h, v.width * w, v.height * h};
}

int Camera::PixelWidth() const {
    return static_cast<int>(PixelRect().width + 0.5f);
}
int Camera::PixelHeight() const {
    return static_cast<int>(PixelRect().height + 0.5f);
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is left out of the pose, so scaling the camera's own object does not alter the view.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our world is left-handed with z forward; view space looks down -z.
    return glm::scale(glm::mat4(1.0f), {1, 1, -1}) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (hasOverride_) return projectionOverride_;
    float aspect = Aspect();
    // Far is kept past near, since equal planes would make both projections divide by zero.
    float n = near_, f = std::max(far_, near_ + 1e-3f);
    if (orthographic_)
        return glm::ortho(-orthoSize_ * aspect, orthoSize_ * aspect, -orthoSize_, orthoSize_, n, f);
    // Perspective needs a near plane above zero, while the orthographic branch accepts zero or
    // less.
    return glm::perspective(glm::radians(fieldOfView_), aspect, std::max(n, 1e-4f), f);
}

void Camera::SetProjectionMatrix(const glm::mat4& projection) {
    projectionOverride_ = projection;
    hasOverride_ = true;
}

void Camera::ResetProjectionMatrix() {
    hasOverride_ = false;
}

bool Camera::IsMirrored() const {
    glm::mat4 p = ProjectionMatrix();
    // Flipping both axes is a half turn and not a mirror, which is why the sign of the product
    // decides.
    return p[0][0] * p[1][1] < 0;
}

glm::mat4 Camera::ViewProjection() const {
    return ProjectionMatrix() * WorldToCameraMatrix();
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the plane of a perspective camera has w near 0; the tiny substitute keeps the
    // division finite.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    glm::mat4 invP = glm::inverse(ProjectionMatrix());
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    glm::vec4 n = invP * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 f = invP * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 nearView = glm::vec3(n) / n.w, farView = glm::vec3(f) / f.w;
    // The point on the line through both planes whose view depth is the asked distance.
    float dz = farView.z - nearView.z;
    // With planes at 0.3 and 1000 and an asked distance of 10, t is (-10 + 0.3) / (-1000 + 0.3),
    // about 0.0097.
    float t = std::abs(dz) > 1e-12f ? (-viewport.z - nearView.z) / dz : 0.0f;
    glm::vec3 view = nearView + (farView - nearView) * t;
    return glm::vec3(glm::inverse(WorldToCameraMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    Rect r = PixelRect();
    float w = r.width > 0 ? r.width : 1.0f, h = r.height > 0 ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    glm::mat4 invVP = glm::inverse(ViewProjection());
    glm::vec2 ndc = viewport * 2.0f - 1.0f;
    glm::vec4 n = invVP * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 f = invVP * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(n) / n.w, b = glm::vec3(f) / f.w;
    glm::vec3 d = b - a;
    float len = glm::length(d);
    // If the near and far points coincide there is no direction to normalise, so the camera's
    // forward is used.
    return {a, len > 0 ? d / len : transform().Forward()};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0.0f))));
}

}  // namespace engine

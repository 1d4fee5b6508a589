/*
 * Works out which canvas governs an object, which camera and pixel area a canvas uses, and where
 * it sorts, and fits root canvases to the screen or to their camera's view. Nested canvases take
 * their scale from the topmost enabled canvas above them and are not placed here. Enabling a
 * canvas registers it with the UiSystem and places it at once; disabling it unregisters it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {
unsigned long long g_nextSerial = 1;
// Overlays form the upper band of sort keys, camera and world canvases the lower one.
constexpr int kOverlayBand = 100000;
}  // namespace

// The search begins at the object itself. Matching the exact type passes over classes derived from
// Canvas, and disabled canvases are returned too, so callers test Enabled() themselves.
Canvas* FindCanvas(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->IsAlive() && typeid(*c) == typeid(Canvas)) return static_cast<Canvas*>(c.get());
    return nullptr;
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = std::clamp(order, -kMaxSortingOrder, kMaxSortingOrder);
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN, which fails every comparison, is rejected along with zero
    // and negative factors.
    if (!(factor > 0) || !std::isfinite(factor)) {
        Log::Warning("Canvas scale factor must be positive; kept " + std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
}

namespace {
// The next canvas above this one's object.
Canvas* CanvasAbove(const Canvas& canvas) {
    // Starting from the parent matters: from its own object the search would find this canvas
    // again and the loops below would never end.
    Object* parent = canvas.object().Parent();
    return parent ? FindCanvas(*parent) : nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    // A disabled canvas above is skipped rather than ending the walk, since an enabled one may sit
    // higher up.
    for (Canvas* c = CanvasAbove(*this); c; c = CanvasAbove(*c))
        if (c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (Canvas* c = CanvasAbove(*this); c; c = CanvasAbove(*c))
        if (c->Enabled()) root = c;
    return root;
}

// While nested, a canvas's own factor is ignored. The recursion stops after one step, because the
// root has no enabled canvas above it.
float Canvas::ScaleFactor() const {
    Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    return root == this ? scaleFactor_ : root->ScaleFactor();
}

bool Canvas::UsesCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_.get() != nullptr;
}

Camera* Canvas::EventCamera() const {
    switch (renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera_.get();
        case RenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.get() : Camera::MainOrAny();
    }
    return nullptr;
}

engine::Rect Canvas::PixelRect() const {
    // In camera mode without a camera this test fails and the canvas falls through to the whole
    // screen, as an overlay does.
    if (UsesCamera()) return worldCamera_->PixelRect();
    if (renderMode_ == RenderMode::WorldSpace) return RequireRect(object()).ScreenRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    Camera* camera = EventCamera();
    // Without a camera, world x and y are already taken as screen pixels.
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

// A camera canvas that has no camera sorts with the overlays, so order 5 gives 100005 there and 5
// otherwise.
int Canvas::SortKey() const {
    int band = renderMode_ == RenderMode::ScreenSpaceOverlay ||
                       (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera_)
                   ? kOverlayBand
                   : 0;
    return band + sortingOrder_;
}

void Canvas::UpdatePlacement() {
    if (renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform& rt = RequireRect(object());
    engine::Rect pixels = PixelRect();
    float scale = scaleFactor_;
    // Size and scale cancel out: 1920 by 1080 pixels at scale 2 make a rectangle of 960 by 540,
    // which the scale of 2 set below brings back to full size.
    glm::vec2 size = pixels.Size() / scale;
    // Here and below, setters are called only when a value differs, so an unchanged canvas is not
    // written to.
    if (rt.Pivot() != glm::vec2(0.5f)) rt.SetPivot(glm::vec2(0.5f));
    if (rt.AnchorMin() != glm::vec2(0.5f) || rt.AnchorMax() != glm::vec2(0.5f))
        rt.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    if (rt.SizeDelta() != size) rt.SetSizeDelta(size);

    Transform& t = transform();
    glm::vec3 position(pixels.Center(), 0.0f);
    glm::quat rotation(1, 0, 0, 0);
    float worldScale = scale;
    if (UsesCamera()) {
        const Camera& cam = *worldCamera_;
        const Transform& ct = cam.transform();
        // The height of the view in world units at the plane, divided by its height in pixels: an
        // orthographic size of 5 over 1000 pixels gives 0.01. The floor of 1 keeps an empty view
        // from dividing by zero.
        float unitsPerPixel = cam.Orthographic()
                                  ? 2.0f * cam.OrthographicSize() / std::max(pixels.height, 1.0f)
                                  : 2.0f * planeDistance_ * std::tan(cam.FieldOfView() * 0.5f * kDeg2Rad) /
                                        std::max(pixels.height, 1.0f);
        position = ct.Position() + ct.Forward() * planeDistance_;
        rotation = ct.Rotation();
        worldScale = scale * unitsPerPixel;
    }
    Transform* parent = t.Parent();
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // The parent's scale is divided out so that the world scale comes out right: 2 under a parent
    // of 4 needs 0.5. An axis the parent scales to 0 is left undivided.
    glm::vec3 local(worldScale);
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] != 0) local[i] /= parentScale[i];
    if (t.Position() != position) t.SetPosition(position);
    if (t.Rotation() != rotation) t.SetRotation(rotation);
    if (t.LocalScale() != local) t.SetLocalScale(local);
    // Comes last so that it works from the new size, anchors and transform.
    rt.ApplyTree();
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* system = UiSystem::Find()) system->UpdateLayout();
}

void Canvas::OnCreate() {
    serial_ = g_nextSerial++;
    RequireRect(object());
}

void Canvas::OnEnable() {
    UiSystem::Get().Register(this);
    // Sized at once, so that code running before the next frame sees this screen's rectangle.
    if (!IsRootCanvas()) return;
    // Scalers go before UpdatePlacement, which divides the pixel size by the scale factor in force
    // at that moment.
    for (CanvasScaler* scaler : object().GetComponents<CanvasScaler>())
        if (scaler->Enabled()) scaler->Recompute();
    UpdatePlacement();
}

void Canvas::OnDisable() {
    // There may be no system any more, and then there is nothing to leave.
    if (UiSystem* system = UiSystem::Find()) system->Unregister(this);
}

}  // namespace engine::ui

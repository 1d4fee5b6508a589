#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {
int g_deferDepth = 0;
}  // namespace

RectTransform::DeferredApply::DeferredApply() {
    ++g_deferDepth;
}
RectTransform::DeferredApply::~DeferredApply() {
    --g_deferDepth;
}

RectTransform* FindRect(const Object& object) {
    for (auto& c : object.Components())
        if (c->IsAlive() && typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

RectTransform& RequireRect(Object& object) {
    if (RectTransform* rt = FindRect(object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    Object* parent = object().Parent();
    if (!parent) return nullptr;
    if (RectTransform* cached = cachedParentRect_.get(); cached && cachedParent_.get() == parent)
        return cached;
    RectTransform* rt = FindRect(*parent);
    if (rt) {
        cachedParent_ = parent;
        cachedParentRect_ = rt;
    }
    return rt;
}

Canvas* RectTransform::GetCanvas() const {
    return FindCanvas(object());
}

glm::vec2 RectTransform::ParentSize() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->Size() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::Size() const {
    return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    glm::vec2 size = parent->Size();
    glm::vec2 parentMin = -parent->Pivot() * size;
    return parentMin + size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Takes a position that game code wrote to the transform since the last write from here.
void RectTransform::AdoptTransform() const {
    const Transform& t = transform();
    Object* parent = object().Parent();
    bool reparented = writtenParent_.get() != parent;
    if (bound_ && t.Version() == writtenVersion_ && !reparented) return;
    glm::vec2 local(t.LocalPosition());
    if (!bound_) {
        anchoredPosition_ = local - AnchorReference();
    } else if (local != writtenLocal_) {
        // A move under a new parent is relative to the new parent; otherwise to the old layout.
        anchoredPosition_ = local - (reparented ? AnchorReference() : writtenReference_);
    }
    bound_ = true;
    writtenVersion_ = t.Version();
    writtenLocal_ = local;
    writtenReference_ = local - anchoredPosition_;
    writtenParent_ = parent;
}

void RectTransform::Apply() {
    if (g_deferDepth > 0) return;
    AdoptTransform();
    glm::vec2 reference = AnchorReference();
    glm::vec2 desired = reference + anchoredPosition_;
    Transform& t = transform();
    glm::vec3 local = t.LocalPosition();
    if (local.x != desired.x || local.y != desired.y) t.SetLocalPosition({desired.x, desired.y, local.z});
    writtenVersion_ = t.Version();
    writtenLocal_ = desired;
    writtenReference_ = reference;
    writtenParent_ = object().Parent();
}

namespace {
void ApplyChildren(Object& object) {
    for (auto& child : object.Children()) {
        if (RectTransform* rt = FindRect(*child)) rt->Apply();
        ApplyChildren(*child);
    }
}
}  // namespace

void RectTransform::ApplyTree() {
    if (g_deferDepth > 0) return;
    Apply();
    ApplyChildren(object());
}

glm::vec2 RectTransform::AnchoredPosition() const {
    AdoptTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    AdoptTransform();
    anchorMin_ = v;
    ApplyTree();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    AdoptTransform();
    anchorMax_ = v;
    ApplyTree();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    AdoptTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyTree();
}

void RectTransform::SetPivot(glm::vec2 v) {
    AdoptTransform();
    pivot_ = v;
    ApplyTree();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    AdoptTransform();
    anchoredPosition_ = v;
    ApplyTree();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    AdoptTransform();
    sizeDelta_ = v;
    ApplyTree();
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    glm::vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    ApplyTree();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    ApplyTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    AdoptTransform();
    sizeDelta_[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    ApplyTree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool farEdge = edge == Edge::Top || edge == Edge::Right;
    AdoptTransform();
    anchorMin_[i] = anchorMax_[i] = farEdge ? 1.0f : 0.0f;
    sizeDelta_[i] = size;
    anchoredPosition_[i] = farEdge ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    ApplyTree();
}

void RectTransform::Stretch() {
    AdoptTransform();
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = glm::vec2(0.0f);
    anchoredPosition_ = glm::vec2(0.0f);
    ApplyTree();
}

engine::Rect RectTransform::GetRect() const {
    glm::vec2 size = Size();
    glm::vec2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    engine::Rect r = GetRect();
    const glm::mat4 m = transform().LocalToWorldMatrix();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    return {at(r.XMin(), r.YMin()), at(r.XMin(), r.YMax()), at(r.XMax(), r.YMax()), at(r.XMax(), r.YMin())};
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    std::array<glm::vec3, 4> world = WorldCorners();
    Canvas* canvas = GetCanvas();
    Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = root ? root->WorldToScreen(world[i]) : glm::vec2(world[i]);
    return out;
}

engine::Rect RectTransform::ScreenRect() const {
    std::array<glm::vec2, 4> c = ScreenCorners();
    glm::vec2 lo = c[0], hi = c[0];
    for (const glm::vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return engine::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine::ui

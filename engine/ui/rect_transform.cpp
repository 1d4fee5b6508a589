/*
 * Keeps each UI rectangle and its object's transform in step. Setters take over any position
 * written straight to the transform, store the new value and go through Changed, which outdates
 * cached sizes if needed and writes this transform or its subtree's. Sizes are worked out on
 * demand up the parent chain and cached against one global counter, so a single size change
 * outdates them all. While a DeferredApply lives, Apply only queues rectangles, and the end of the
 * outermost one writes them.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_changes.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {
int g_deferDepth = 0;
// Rectangles changed inside the layout pass under way, in the order they were marked.
std::vector<RectTransform*> g_pending;
// Counts changes that may change sizes: a cached size is valid while the count stands.
unsigned long long g_sizeChanges = 1;

// The count starts at 1 and a new rectangle's stamp at 0, so its first Size() always computes.
void SizesChanged() {
    ++g_sizeChanges;
}
}  // namespace

RectTransform::DeferredApply::DeferredApply() {
    ++g_deferDepth;
}
RectTransform::DeferredApply::~DeferredApply() {
    // Only the outermost pass writes. The depth is 0 by then, so ApplyTree really writes instead
    // of queueing again.
    if (--g_deferDepth > 0) return;
    // Indexed: writing a subtree clears the marks inside it, and nothing is added meanwhile.
    for (size_t i = 0; i < g_pending.size(); ++i)
        if (RectTransform* rt = g_pending[i]; rt->pending_) rt->ApplyTree();
    g_pending.clear();
}

RectTransform::RectTransform() {
    // The object's children may have sized themselves without a parent rectangle.
    SizesChanged();
}

RectTransform::~RectTransform() {
    SizesChanged();
    // The queue holds plain pointers, so a rectangle destroyed during a pass must leave it before
    // the pass ends.
    if (pending_) std::erase(g_pending, this);
}

void RectTransform::OnCreate() {
    ApplyTree();
}

void RectTransform::OnParentChanged() {
    // Set before ApplyTree, because AdoptTransform uses it to choose the reference for the current
    // position.
    reparented_ = true;
    SizesChanged();
    ApplyTree();
}

RectTransform* FindRect(const Object& object) {
    for (auto& c : object.Components())
        if (c->IsExactly<RectTransform>() && !c->Destroyed()) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

RectTransform& RequireRect(Object& object) {
    if (RectTransform* rt = FindRect(object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    Object* parent = object().Parent();
    if (!parent) return nullptr;
    // The cached rectangle counts only while the parent is the same object. A failed lookup isn't
    // stored, so a rectangle added to the parent later is still found.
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
    if (sizeStamp_ != g_sizeChanges) {
        // With a parent 800 wide, anchors 0.25 and 0.75 and a delta of 20, the width is 800 * 0.5
        // + 20 = 420. Without a parent rectangle the size is just the delta.
        size_ = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
        sizeStamp_ = g_sizeChanges;
    }
    return size_;
}

glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    glm::vec2 size = parent->Size();
    glm::vec2 parentMin = -parent->Pivot() * size;
    // A parent 200 wide with pivot 0.5 starts at -100; anchors 0 and 1 with an own pivot of 0.25
    // put the reference at -100 + 200 * 0.25 = -50.
    return parentMin + size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Takes a position that game code wrote to the transform since the last write from here.
void RectTransform::AdoptTransform() const {
    const Transform& t = transform();
    if (bound_ && t.Version() == writtenVersion_ && !reparented_) return;
    glm::vec2 local(t.LocalPosition());
    if (!bound_) {
        // On first contact the position the transform already has becomes the anchored position.
        anchoredPosition_ = local - AnchorReference();
    } else if (local != writtenLocal_) {
        // A move under a new parent is relative to the new parent; otherwise to the old layout.
        anchoredPosition_ = local - (reparented_ ? AnchorReference() : writtenReference_);
    }
    bound_ = true;
    reparented_ = false;
    writtenVersion_ = t.Version();
    writtenLocal_ = local;
    writtenReference_ = local - anchoredPosition_;
}

void RectTransform::Apply() {
    if (g_deferDepth > 0) {
        // The flag keeps a rectangle in the queue once, however often it changes during the pass.
        if (!pending_) {
            pending_ = true;
            g_pending.push_back(this);
        }
        return;
    }
    pending_ = false;
    // Must come before the write, or a position set by game code would be overwritten unseen.
    AdoptTransform();
    glm::vec2 reference = AnchorReference();
    glm::vec2 desired = reference + anchoredPosition_;
    Transform& t = transform();
    glm::vec3 local = t.LocalPosition();
    if (local.x != desired.x || local.y != desired.y) t.SetLocalPosition({desired.x, desired.y, local.z});
    // Read after the write, so that our own change isn't taken for a move by game code.
    writtenVersion_ = t.Version();
    writtenLocal_ = desired;
    writtenReference_ = reference;
}

namespace {
void ApplyChildren(Object& object) {
    for (auto& child : object.Children()) {
        // Objects without a rectangle are walked through, so rectangles further down are written
        // too.
        if (RectTransform* rt = FindRect(*child)) rt->Apply();
        ApplyChildren(*child);
    }
}
}  // namespace

void RectTransform::ApplyTree() {
    Apply();
    if (g_deferDepth == 0) ApplyChildren(object());
}

void RectTransform::Changed(bool sizes, bool subtree) {
    // Sizes are outdated first, because the writes below read them.
    if (sizes) SizesChanged();
    SceneChanges::Note();
    subtree ? ApplyTree() : Apply();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    AdoptTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Runs before the anchors change, since a position not yet adopted has to be measured against
    // the old ones. The other setters keep the same order.
    AdoptTransform();
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true, true);
}

void RectTransform::SetPivot(glm::vec2 v) {
    AdoptTransform();
    if (v == pivot_) return;
    pivot_ = v;
    // The size stays, but the children's positions are measured from this pivot, so they must be
    // rewritten.
    Changed(false, true);
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    AdoptTransform();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed(false, false);
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    AdoptTransform();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed(true, true);
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // OffsetMin also adopts the transform, so anchoredPosition_ is current below. With delta 100,
    // pivot 0.5 and position 10 the offsets are -40 and 60; setting the minimum to -20 gives delta
    // 80 and position 20, and the maximum stays 60.
    glm::vec2 offset = v - OffsetMin();
    if (offset == glm::vec2(0.0f)) return;
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    Changed(true, true);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - OffsetMax();
    if (offset == glm::vec2(0.0f)) return;
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed(true, true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    glm::vec2 sizeDelta = sizeDelta_;
    // In a parent 800 wide with anchors 0.25 and 0.75 the span is 400, so a size of 300 needs a
    // delta of -100.
    sizeDelta[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool farEdge = edge == Edge::Top || edge == Edge::Right;
    AdoptTransform();
    glm::vec2 anchorMin = anchorMin_, anchorMax = anchorMax_, sizeDelta = sizeDelta_;
    glm::vec2 anchored = anchoredPosition_;
    anchorMin[i] = anchorMax[i] = farEdge ? 1.0f : 0.0f;
    sizeDelta[i] = size;
    // For the right edge with inset 10, size 100 and pivot 0.5 the pivot lands at -10 - 50 = -60
    // from the parent's edge.
    anchored[i] = farEdge ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Set(anchorMin, anchorMax, sizeDelta, anchored);
}

void RectTransform::Stretch() {
    // Without this, a moved transform whose stored position is still zero could look unchanged to
    // Set and stay where it is.
    AdoptTransform();
    Set(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
}

void RectTransform::Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 anchored) {
    bool sizes = anchorMin != anchorMin_ || anchorMax != anchorMax_ || sizeDelta != sizeDelta_;
    if (!sizes && anchored == anchoredPosition_) return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchored;
    Changed(sizes, sizes);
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

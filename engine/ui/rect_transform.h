#pragma once
// The rectangle of a UI object inside its parent's rectangle, and the component that keeps the
// object's transform where that rectangle puts it.
//
// Anchors are fractions of the parent rectangle; the pivot is a fraction of this rectangle. The
// anchored position is the pivot's offset from the anchor reference point, and the size delta is
// what the size adds to the distance between the anchors. Units are canvas units: a screen canvas
// is Screen size / scale factor units wide.
//
// The transform's local position is the pivot in the parent's local space (origin at the parent's
// pivot). Game code may move the transform directly; the next read or layout takes that position
// as the new anchored position. Rotation and scale stay with the transform.
//
// A change writes the transforms it moves at once: its own for a new anchored position, its
// subtree's for new anchors, size or pivot, or a move under another parent. Sizes are kept until a
// rectangle's size or the tree's shape changes, so a read does not walk up to the root. Inside a
// layout pass (DeferredApply) changes only mark their rectangle; the pass writes the marked
// subtrees once at its end.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/rect.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v);
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the fixed pivot point.
    void SetPivot(glm::vec2 v);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v);
    // Lower-left and upper-right corners relative to their anchors.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 v);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 v);

    // Size in canvas units.
    glm::vec2 Size() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` units from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors (0,0)-(1,1), zero offsets.
    void Stretch();

    // This rectangle in its own local space (the pivot at the origin).
    engine::Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The corners in screen pixels through the canvas (and its camera); world corners without one.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // Bounding box of ScreenCorners.
    engine::Rect ScreenRect() const;

    // The parent object's rect transform, if it has one.
    RectTransform* ParentRect() const;
    // The nearest canvas on this object or above.
    Canvas* GetCanvas() const;

    // Writes the transform from the rectangle (this object, or all of its subtree); inside a layout
    // pass, marks it for the end of the pass.
    void Apply();
    void ApplyTree();

    // While one lives, setters only store: a layout pass sets many rectangles, then applies once.
    class DeferredApply {
    public:
        DeferredApply();
        ~DeferredApply();
        DeferredApply(const DeferredApply&) = delete;
        DeferredApply& operator=(const DeferredApply&) = delete;
    };

    void OnCreate() override;

private:
    void OnParentChanged() override;

    glm::vec2 ParentSize() const;
    glm::vec2 AnchorReference() const;
    void AdoptTransform() const;
    // After a change: writes this transform, or the subtree's when sizes or the pivot changed.
    void Changed(bool sizes, bool subtree);
    // Anchors, size and anchored position at once (the transform already adopted).
    void Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta, glm::vec2 anchored);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    // The transform is the other half of the state: these remember what was last written to it.
    mutable glm::vec2 anchoredPosition_{0.0f};
    mutable bool bound_ = false;
    mutable bool reparented_ = false;  // moved under another parent since the last write
    mutable unsigned long long writtenVersion_ = 0;
    mutable glm::vec2 writtenLocal_{0.0f};
    mutable glm::vec2 writtenReference_{0.0f};
    // Marked by a change inside a layout pass; its subtree is written when the pass ends.
    bool pending_ = false;
    // The size, valid while the count of size changes it was worked out at stands.
    mutable glm::vec2 size_{0.0f};
    mutable unsigned long long sizeStamp_ = 0;
    // Layout asks for the parent's rectangle constantly; the lookup is kept while the parent stays.
    mutable Ref<Object> cachedParent_;
    mutable Ref<RectTransform> cachedParentRect_;
};

// The object's rect transform, or none (cheaper than GetComponent: the type is final).
RectTransform* FindRect(const Object& object);
// The object's rect transform, added when it has none.
RectTransform& RequireRect(Object& object);

}  // namespace engine::ui

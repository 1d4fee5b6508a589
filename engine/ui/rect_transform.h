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

    // Writes the transform from the rectangle (this object, or all of its subtree).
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

private:
    glm::vec2 ParentSize() const;
    glm::vec2 AnchorReference() const;
    void AdoptTransform() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    // The transform is the other half of the state: these remember what was last written to it.
    mutable glm::vec2 anchoredPosition_{0.0f};
    mutable bool bound_ = false;
    mutable unsigned long long writtenVersion_ = 0;
    mutable glm::vec2 writtenLocal_{0.0f};
    mutable glm::vec2 writtenReference_{0.0f};
    mutable Ref<Object> writtenParent_;
    // Layout asks for the parent's rectangle constantly; the lookup is kept while the parent stays.
    mutable Ref<Object> cachedParent_;
    mutable Ref<RectTransform> cachedParentRect_;
};

// The object's rect transform, or none (cheaper than GetComponent: the type is final).
RectTransform* FindRect(const Object& object);
// The object's rect transform, added when it has none.
RectTransform& RequireRect(Object& object);

}  // namespace engine::ui

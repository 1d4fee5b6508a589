#pragma once
// Orders 2D sprites by depth: every frame the renderer of its object takes the sorting order
// round(-world z x 100), so nearer sprites (smaller z) draw on top. Under a sorted parent it is the
// parent's order plus round(-local z x 100) (or the parent's alone without useLocalZPosition), so
// children stay ordered against their parent. The offset is added last; halves round to even.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ApplicationKit {

class SpriteDepthSorting : public engine::Component {
public:
    static constexpr float depthPrecision = 100;

    int sortingDepthOffset = 0;
    bool useLocalZPosition = true;

    // A chain of parents that comes back to a sorting it has passed is cut there (logged once).
    int SortingDepth() const;

    // The nearest sorting on the parent object or above it; none for a root.
    void UpdateParent();
    void NotifyUpdateParent() { UpdateParent(); }
    void ForceSetParent(SpriteDepthSorting* parent) { spriteDepthSortingParent_ = parent; }
    SpriteDepthSorting* Parent() const { return spriteDepthSortingParent_.get(); }

    void OnCreate() override { UpdateParent(); }
    void OnUpdate() override;

private:
    int OwnDepth(bool linked) const;

    engine::Ref<SpriteDepthSorting> spriteDepthSortingParent_;
    mutable bool cycleReported_ = false;
};

}  // namespace ApplicationKit

/*
 * Computes a sprite's sorting order by walking its parent links and summing what each link
 * contributes, then gives it to the renderer on every update. The links come from UpdateParent at
 * creation or from ForceSetParent, so a reparented object keeps its old link until one of them is
 * called.
 */
#include "toolkit/applicationkit/sprite_depth_sorting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace ApplicationKit {
namespace {

// Under the default rounding mode 12.5 gives 12 and 13.5 gives 14.
int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void SpriteDepthSorting::UpdateParent() {
    engine::Object* parent = object().Parent();
    spriteDepthSortingParent_ = parent ? parent->GetComponentInParent<SpriteDepthSorting>(true) : nullptr;
}

int SpriteDepthSorting::OwnDepth(bool linked) const {
    int depth = sortingDepthOffset;
    if (!linked) return depth + Round(-transform().Position().z * depthPrecision);
    if (useLocalZPosition) depth += Round(-transform().LocalPosition().z * depthPrecision);
    return depth;
}

int SpriteDepthSorting::SortingDepth() const {
    // This one, then its parent links up to the top one, which alone sorts by world depth.
    std::vector<const SpriteDepthSorting*> chain{this};
    for (const SpriteDepthSorting* s = Parent(); s; s = s->Parent()) {
        // Without this test a loop of links would never end; the last sorting before the repeat
        // then counts as the top one.
        if (std::find(chain.begin(), chain.end(), s) != chain.end()) {
            if (!cycleReported_)
                engine::Log::Error("SpriteDepthSorting: the parents of " + object().Path() + " come back to " +
                                   s->object().Path() + "; the chain is cut there");
            cycleReported_ = true;
            break;
        }
        chain.push_back(s);
    }
    int depth = 0;
    // The last entry has no link and uses world z. With a parent at world z -1 and a child at
    // local z 0.25 with offset 3, the sum is (3 - 25) + 100 = 78.
    for (std::size_t i = 0; i < chain.size(); ++i) depth += chain[i]->OwnDepth(i + 1 < chain.size());
    return depth;
}

void SpriteDepthSorting::OnUpdate() {
    if (engine::Renderer* renderer = object().GetComponent<engine::Renderer>())
        renderer->SetSortingOrder(SortingDepth());
}

}  // namespace ApplicationKit

/*
 * Runs one layout pass below a root. It picks the enabled controllers under that root from the UI
 * system's list and sorts them into hierarchy order. It then walks the list backwards to gather
 * sizes and forwards to apply them, finishing the horizontal axis before the vertical one.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// One controller's place in the pass; self marks a controller that sizes its own object.
struct Step {
    LayoutController* controller;
    std::vector<int> path;  // sibling indices from the root: sorting gives hierarchy order
    bool self;
};

// The enabled controllers in the subtree, parents before children, self controllers first.
std::vector<Step> ControllersUnder(const Object& root) {
    std::vector<Step> steps;
    UiSystem* system = UiSystem::Find();
    if (!system) return steps;
    for (const UiSystem::LayoutEntry& e : system->LayoutControllers()) {
        Component* c = e.component.get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        std::vector<int> path;
        const Object* o = &c->object();
        // The climb ends at the root or, for an object outside the subtree, at null; the latter is
        // skipped.
        for (; o && o != &root; o = o->Parent()) path.push_back(o->transform().SiblingIndex());
        if (o != &root) continue;
        // Indices were collected from the bottom up, and comparison needs the root's end first.
        std::reverse(path.begin(), path.end());
        steps.push_back({e.controller, std::move(path), e.controller->ControlsSelf()});
    }
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        // Vectors compare element by element and a prefix sorts first, so parent {0} precedes
        // child {0, 2}, which precedes {1}.
        if (a.path != b.path) return a.path < b.path;
        return a.self && !b.self;
    });
    return steps;
}

}  // namespace

void RebuildLayout(RectTransform& root) {
    std::vector<Step> steps = ControllersUnder(root.object());
    if (!steps.empty()) {
        // Spans both axes, so changed transforms are written once the whole pass is done.
        RectTransform::DeferredApply defer;
        for (int axis = 0; axis < 2; ++axis) {
            for (auto it = steps.rbegin(); it != steps.rend(); ++it)
                axis == 0 ? it->controller->CalculateLayoutInputHorizontal()
                          : it->controller->CalculateLayoutInputVertical();
            for (Step& s : steps)
                axis == 0 ? s.controller->SetLayoutHorizontal() : s.controller->SetLayoutVertical();
        }
    }
}

}  // namespace engine::ui

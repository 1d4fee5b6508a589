/*
 * Holds references to the registered controllers and runs them from its own OnUpdate. Registering,
 * unregistering and priority changes only set a dirty flag; the list is cleaned and sorted at most
 * once per frame, just before the updates. The updates walk a copy, so changes made during them
 * take effect in the next frame.
 */
#include "toolkit/buttonkit/touch/touch_controller_scheduler.h"

#include <algorithm>

#include "engine/core/object.h"
#include "toolkit/buttonkit/touch/touch_button_controller.h"

namespace ButtonKit {

void TouchControllerScheduler::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

// The result tells the controller whether it must update itself. Duplicates are not looked for, so
// a controller registered twice would be updated twice per frame.
bool TouchControllerScheduler::TryToRegister(TouchButtonController* controller) {
    TouchControllerScheduler* scheduler = Instance();
    if (!scheduler || !controller) return false;
    scheduler->touchControllersSortedByPriorities.emplace_back(controller);
    scheduler->isSortingDirty = true;
    return true;
}

bool TouchControllerScheduler::TryToUnregister(TouchButtonController* controller) {
    TouchControllerScheduler* scheduler = Instance();
    if (!scheduler || !controller) return false;
    std::erase(scheduler->touchControllersSortedByPriorities, engine::Ref<TouchButtonController>(controller));
    scheduler->isSortingDirty = true;
    return true;
}

void TouchControllerScheduler::OnUpdateSorting(TouchButtonController* controller) {
    TouchControllerScheduler* scheduler = Instance();
    if (scheduler && controller) scheduler->isSortingDirty = true;
}

void TouchControllerScheduler::OnUpdate() {
    auto& list = touchControllersSortedByPriorities;
    if (isSortingDirty) {
        // Has to come before the sort, whose comparison reads through the references.
        std::erase_if(list, [](const engine::Ref<TouchButtonController>& c) { return !c; });
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            // The layer outweighs the order: layer 2 with order 0 goes before layer 1 with order
            // 9.
            if (a->TouchSortingLayerID() != b->TouchSortingLayerID())
                return a->TouchSortingLayerID() > b->TouchSortingLayerID();
            return a->TouchSortingOrder() > b->TouchSortingOrder();
        });
        isSortingDirty = false;
    }
    // A controller's update may register, unregister or re-sort controllers.
    const std::vector<engine::Ref<TouchButtonController>> snapshot = list;
    for (const engine::Ref<TouchButtonController>& ref : snapshot) {
        TouchButtonController* controller = ref.get();
        // The reference is read now, because an earlier controller's update may have destroyed
        // this one.
        if (controller && controller->object().ActiveInHierarchy()) controller->UpdateController();
    }
}

}  // namespace ButtonKit

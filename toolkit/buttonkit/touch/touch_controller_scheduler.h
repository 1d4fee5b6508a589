#pragma once
// Updates the registered touch controllers once a frame in priority order (touch layer id, then
// touchSortingOrder, greater first), so that a controller of higher priority sees each new touch
// first. Controllers equal in both may come in any order. A controller whose object is not active
// in the hierarchy is skipped; its own enabled flag is not read.
//
// One scheduler per scene; a second logs "A singleton can only be instantiated once!" and removes
// its object. Without one, every controller updates itself.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace ButtonKit {

class TouchButtonController;

class TouchControllerScheduler : public engine::SingleInstance<TouchControllerScheduler> {
public:
    // False without a scheduler or a controller.
    static bool TryToRegister(TouchButtonController* controller);
    static bool TryToUnregister(TouchButtonController* controller);
    // The order is made again at the next frame.
    static void OnUpdateSorting(TouchButtonController* controller);

    const std::vector<engine::Ref<TouchButtonController>>& Controllers() const {
        return touchControllersSortedByPriorities;
    }

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<engine::Ref<TouchButtonController>> touchControllersSortedByPriorities;
    bool isSortingDirty = false;
};

}  // namespace ButtonKit

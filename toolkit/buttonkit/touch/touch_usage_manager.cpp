/*
 * Records finger use in two maps, one for all users and one for the exclusive ones. Controllers
 * enter when a touch begins and leave when it ends or is cancelled. Cancelling others calls back
 * into StopUseTouch through their CancelTouch.
 */
#include "toolkit/buttonkit/touch/touch_usage_manager.h"

#include <vector>

#include "toolkit/buttonkit/touch/touch_button_controller.h"

namespace ButtonKit {

void TouchUsageManager::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

bool TouchUsageManager::IsTouchUsedExclusively(int fingerId) {
    const TouchUsageManager* registry = Instance();
    return registry && registry->usedExclusivelyTouches.contains(fingerId);
}

void TouchUsageManager::StartUseTouch(int fingerId, TouchButtonController* caller, bool exclusively) {
    TouchUsageManager* registry = Instance();
    if (!registry || !caller) return;
    // Exclusive users are entered here as well, since CancelOtherUsedTouches reads only this map.
    registry->usedTouches.Add(fingerId, caller);
    if (exclusively) registry->usedExclusivelyTouches.Add(fingerId, caller);
}

void TouchUsageManager::StopUseTouch(int fingerId, TouchButtonController* caller) {
    TouchUsageManager* registry = Instance();
    if (!registry || !caller) return;
    // Both maps are cleared without asking how the finger was taken, so a usage mode changed
    // during the touch leaves no entry behind.
    registry->usedTouches.Remove(fingerId, caller);
    registry->usedExclusivelyTouches.Remove(fingerId, caller);
}

void TouchUsageManager::CancelOtherUsedTouches(int fingerId, TouchButtonController* caller,
                                               bool onlyThoseWithLesserPriority) {
    TouchUsageManager* registry = Instance();
    if (!registry) return;
    const Users::Set* users = registry->usedTouches.GetValues(fingerId);
    if (!users) return;
    // Cancelling a user unregisters it, which changes the set.
    const std::vector<engine::Ref<TouchButtonController>> snapshot(users->begin(), users->end());
    for (const engine::Ref<TouchButtonController>& user : snapshot) {
        // Cancelling an earlier user may have destroyed this one, so the reference is read inside
        // the loop.
        TouchButtonController* other = user.get();
        if (!other || other == caller) continue;
        // Only the sorting order is compared, not the layer. For a caller of order 3, a user of
        // order 5 is cancelled while those of order 3 and 1 keep the finger. A null caller with
        // this flag cancels nobody.
        if (onlyThoseWithLesserPriority && !(caller && other->TouchSortingOrder() > caller->TouchSortingOrder()))
            continue;
        other->CancelTouch();
    }
}

}  // namespace ButtonKit

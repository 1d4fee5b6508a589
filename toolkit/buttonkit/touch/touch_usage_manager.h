#pragma once
// Which controllers use which finger (finger ids and mouse button numbers share one key space), and
// which use it exclusively: a finger used exclusively cannot be taken by another controller. A key
// is present only while a controller uses that finger; every exclusive user is also a user.
//
// One registry per scene; a second logs "A singleton can only be instantiated once!" and removes its
// object. Without one, nothing is recorded and no finger counts as used exclusively.

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "toolkit/buttonkit/multi_value_dictionary.h"

namespace ButtonKit {

class TouchButtonController;

class TouchUsageManager : public engine::SingleInstance<TouchUsageManager> {
public:
    using Users = MultiValueDictionary<int, engine::Ref<TouchButtonController>>;

    static bool IsTouchUsedExclusively(int a_iFingerId);
    static void StartUseTouch(int a_iFingerId, TouchButtonController* a_rCallerComponent, bool a_bExclusively);
    static void StopUseTouch(int a_iFingerId, TouchButtonController* a_rCallerComponent);
    // Takes the finger away from its other users (the caller is spared): from all of them, or, with
    // a_bOnlyThoseWithLesserPriority, from those whose touchSortingOrder is greater than the
    // caller's, the ones the scheduler updates before it.
    static void CancelOtherUsedTouches(int a_iFingerId, TouchButtonController* a_rCallerComponent,
                                       bool a_bOnlyThoseWithLesserPriority);

    const Users& UsedTouches() const { return usedTouches; }
    const Users& UsedExclusivelyTouches() const { return usedExclusivelyTouches; }

    void OnCreate() override;

private:
    Users usedTouches;
    Users usedExclusivelyTouches;
};

}  // namespace ButtonKit

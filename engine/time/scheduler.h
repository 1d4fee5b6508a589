#pragma once
// The time of one tree with what runs on it: frame time, routines and delayed calls. The tree owns
// one; components, awaiters and Time reach the live one through Current().

#include "engine/core/live_instance.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {

class Scheduler : public LiveInstance<Scheduler> {
public:
    Scheduler() : LiveInstance(this) {}

    TimeState time;
    RoutineScheduler routines{time};
    DelayedCalls calls{time};
};

}  // namespace engine

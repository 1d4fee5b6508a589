// Stands for a core file that calls back into the frame loop. It must not link against core.
// (A link check sees out-of-line calls; code wholly inline in a header leaves no edge.)

#include "engine/runtime/runtime.h"

namespace engine {

void CoreCallsTheFrameLoop(Runtime& loop) {
    loop.Step(0);
}

}  // namespace engine

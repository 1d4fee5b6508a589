#pragma once
// `arcade --soak N`: the soak bot goes into every built game and back N times, a minute of scripted
// play each visit. After each return to the menu it reports what the game left alive beyond the menu
// it came from (objects by root, handles to destroyed things, routines, delayed calls, tweens, web
// requests) and the hook exceptions of the visit; after each round, the memory in use. Any leftover,
// exception or road that does not lead in or back fails the run (exit code 1).

#include <ostream>

namespace engine {
class Runtime;
}

namespace app {

inline constexpr float kSoakVisitSeconds = 60.0f;

// The runtime has started at the first scene of the build.
int RunSoak(engine::Runtime& runtime, int rounds, float dt, std::ostream& out);

}  // namespace app

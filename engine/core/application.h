#pragma once
// Facts about the running build that game code asks for.

namespace engine {

class Application {
public:
    static constexpr bool IsPlaying() { return true; }
    // Edit-time refreshes never run here: scene builders bake them instead.
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsDebugBuild() {
#ifdef ARCADE_DEBUG_BUILD
        return true;
#else
        return false;
#endif
    }
};

}  // namespace engine

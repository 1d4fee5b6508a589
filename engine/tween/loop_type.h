#pragma once

namespace engine {

// How a tween plays its second and later loops.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth: odd loops play backwards
    Incremental,  // each loop continues from where the last one ended (value tweens only)
};

}  // namespace engine

#pragma once
// What an animator layer is playing.

#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;  // empty when the layer has no state
    // Time in the state over the clip's length; it keeps growing past 1 while a clip loops.
    float normalizedTime = 0;
    float length = 0;  // seconds, of the state's clip
    float speed = 1;   // the state's speed times its speed parameter
    bool loop = false;

    bool IsName(const std::string& stateName) const { return name == stateName; }
};

}  // namespace engine

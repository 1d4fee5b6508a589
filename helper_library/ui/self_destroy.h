#pragma once
// Destroys its object `time` seconds of game time after its first frame.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace helper {

class SelfDestroy : public engine::Component {
public:
    float time = 1;

    void OnStart() override { engine::Destroy(&object(), time); }
};

}  // namespace helper

#pragma once
// Destroys its object once the sound source on it has played out. Playback keeps real time, so the
// game's time scale neither cuts a one-shot short nor keeps it for ever; a paused source waits.

#include "engine/core/component.h"

namespace helper {

class OneShotLifetime : public engine::Component {
public:
    void OnUpdate() override;
};

}  // namespace helper

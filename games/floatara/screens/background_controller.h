#pragma once
// Scrolls the backdrop down at the sections' fall speed while a play runs, so the balloon seems to
// climb. It can also lay gradient tiles above one another, each starting from the colour where the
// one below ends, now and then with a border band.

#include "engine/core/color.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

namespace engine {
class Template;
}

namespace floatara {

class BackgroundController : public engine::SingleInstance<BackgroundController> {
public:
    static inline float speed = 1.34f;
    static constexpr float kTileHeight = 12.0f;
    static constexpr float kFirstTile = 12.83f;
    static constexpr float kTilePeriod = 18.0f;
    static constexpr float kForget = -20.0f;

    const engine::Template* backgroundTemplate = nullptr;
    engine::Color bottom;
    engine::Color top;
    int index = 0;

    void spawnBackground();
    engine::Routine spawner();

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace floatara

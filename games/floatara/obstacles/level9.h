#pragma once
// The falling-squares spawner: 15 small squares, one every 0.7 s of game time, each dropped 5 units
// below it within 5 units sideways and falling at the backdrop's scroll speed.

#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace engine {
class Template;
}

namespace floatara {

class Level9 : public engine::Component {
public:
    static constexpr int kSquares = 15;
    static constexpr float kFallSpeed = 1.34f * 1.5f;

    const engine::Template* squareTemplate = nullptr;
    int count = kSquares;

    void OnStart() override;

private:
    engine::Routine DropOne();
};

}  // namespace floatara

#pragma once
// Two rows of two 16-unit background tiles that leapfrog the camera, the upper row shifted by half
// a tile.

#include <array>
#include <deque>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class SpriteRenderer;
}

namespace skyhoop {

class BackgroundScroller : public Singleton<BackgroundScroller> {
public:
    static constexpr float BOUND = 16;
    static constexpr float HALF_BOUND = 8;

    // Scene settings.
    std::array<engine::Ref<engine::SpriteRenderer>, 2> upperRow;
    std::array<engine::Ref<engine::SpriteRenderer>, 2> lowerRow;

    void OnCreate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnUpdate() override;

    // Left to right.
    const std::deque<engine::Ref<engine::SpriteRenderer>>& Upper() const { return upper; }
    const std::deque<engine::Ref<engine::SpriteRenderer>>& Lower() const { return lower; }

private:
    using Row = std::deque<engine::Ref<engine::SpriteRenderer>>;
    void Place(engine::SpriteRenderer* tile, float x, float y);

    Row upper;
    Row lower;
};

}  // namespace skyhoop

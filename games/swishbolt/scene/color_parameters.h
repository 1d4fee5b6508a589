#pragma once
// A colour theme: the game's background (sprite and colour) and the sprites of a hoop's back, front
// and support.

#include <memory>

#include "engine/core/color.h"

namespace engine {
class Sprite;
}

namespace swishbolt {

struct ColorParameters {
    std::shared_ptr<engine::Sprite> gameBackground;
    engine::Color gameBackgroundColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> hoopBack;
    std::shared_ptr<engine::Sprite> hoopFront;
    std::shared_ptr<engine::Sprite> support;
};

}  // namespace swishbolt

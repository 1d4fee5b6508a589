#pragma once
// A colour theme of a hoop: the sprites of its back, front and support.

#include <memory>

namespace engine {
class Sprite;
}

namespace swishbolt {

struct ColorParameters {
    std::shared_ptr<engine::Sprite> hoopBack;
    std::shared_ptr<engine::Sprite> hoopFront;
    std::shared_ptr<engine::Sprite> support;
};

}  // namespace swishbolt

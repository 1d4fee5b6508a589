#pragma once
// A ball skin's settings asset: its id, its picture for the screens, the ball template the modes
// create, its flash colours and praise words. `art` lists the shapes the picture is made of, so the
// screens can draw the same ball the court shows.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace swishbolt {

struct BallArtLayer {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color = engine::Color::White();
    glm::vec2 offset{0.0f};
    float rotation = 0;  // degrees
};

struct BallParameters {
    static inline const std::vector<std::string> kDefaultPerfectStrings = {
        "Great", "Hot", "Burning!", "Perfect!!", "Marvelous!!", "Amazing!!", "Nice Shot!!", "Smooth!!"};

    virtual ~BallParameters() = default;

    std::string Id;
    std::shared_ptr<engine::Sprite> homeSprite;
    const engine::Template* BallTemplate = nullptr;
    engine::Color NormalSwishColor = engine::Color::White().WithAlpha(0.5f);
    engine::Color OnFireSwishColor = engine::Color(1, 0.5f, 0, 0.5f);
    std::vector<std::string> PerfectStrings = kDefaultPerfectStrings;
    bool HideIfLocked = false;
    // The first layer is homeSprite in its colour.
    std::vector<BallArtLayer> art;
};

// A challenge's special ball; nothing reads the multipliers.
struct ChallengeBallParameter : BallParameters {
    float forceMultiplier = 0;
    float gravityMultiplier = 0;
};

}  // namespace swishbolt

#pragma once
// The colours of one level: the background the block tiles fade to on a themed win, the colours
// painted tiles take, the ball's and its particles'. Authored data; only SetupForLevel writes.

#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace tintroll {

class LevelColorScheme {
public:
    // What an empty painted-colour list, or a missing second colour, reads as.
    static constexpr engine::Color kDefaultPaintedColor{0.95f, 0.75f, 0.75f, 1};

    engine::Color backgroundColor{0.1f, 0.1f, 0.15f, 1};
    std::vector<engine::Color> paintedColors;
    engine::Color ballColor{0.95f, 0.75f, 0.75f, 1};
    engine::Color particlesColor{0.95f, 0.75f, 0.75f, 1};

    // The scheme that stands in where one is missing; logged by whoever asks.
    static const std::shared_ptr<LevelColorScheme>& Default();

    engine::Color BallColor() const { return ballColor; }
    engine::Color ParticlesColor() const { return particlesColor; }
    // Entry i of paintedColors; the default colour (logged) when there is none.
    engine::Color PaintedColor(int i) const;

    // A step drawn from the level index in [ColorSchemeStepMin, ColorSchemeStepMax) of the game's
    // configuration.
    void SetupForLevel(int levelNum);
    int ColorStep() const { return colorStep_; }

private:
    int colorStep_ = 5;
};

}  // namespace tintroll

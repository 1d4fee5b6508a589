#pragma once
// The game's shared statics: the physics step, the section colour table, colour parsing, alpha
// setters and the scene loader.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace floatara {

class QuilloUtils {
public:
    // The physics step of the game, set when a scene starts and when the continue offer opens.
    static constexpr float defaultTimescale = 0.01f;
    static constexpr int kColorCount = 25;
    // Section colours in index order; templates 1 to 24 take entries 0 to 23.
    static const std::array<std::string_view, kColorCount> colors;

    static engine::Color Color(int r, int g, int b);
    // "rrggbb" or "rrggbbaa"; alpha 1 below eight characters. A text too short or with a character
    // that is not a hex digit is logged and reads as opaque black.
    static engine::Color HexToColor(std::string_view hex);

    static void changeAlpha(engine::ui::Text& text, float alpha);
    static void changeAlpha(engine::ui::Image& image, float alpha);
    static void changeAlpha(engine::SpriteRenderer& sprite, float alpha);

    // Loads the scene "Floatara" + name; the game only passes "Game".
    static void openScene(const std::string& name);
};

}  // namespace floatara

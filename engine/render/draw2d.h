#pragma once
// Screen-space 2D drawing for the UI: quads and text runs in pixels (origin bottom-left, y up).
//
// Submissions go into this frame's list, which the GL backend draws after the world (3D and 2D),
// ordered by sortKey (ties keep submission order), and which the null backend keeps for tests.
// Submit from per-frame hooks, OnAfterUpdate, or OnRender of a system whose Order() is below
// RenderSystem::kOrder. The list is cleared at the start of the next frame, so tests read it after
// Step.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"

namespace engine {

class Material;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Partial drawing of an image. Origin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f;  // clamped to 0..1
    int origin = 0;
    bool clockwise = true;
};

struct QuadCommand {
    engine::Rect rect;                     // pixels
    std::shared_ptr<const Sprite> sprite;  // none: a plain rectangle
    Color color = Color::White();
    std::optional<engine::Rect> clip;  // pixels; parts outside are not drawn
    Fill fill;
    float rotation = 0;  // degrees, counter-clockwise about the rect centre
    int sortKey = 0;
    std::shared_ptr<const Material> material;  // none: the sprite shader
};

struct TextCommand {
    std::string text;  // one line of UTF-8
    std::shared_ptr<Font> font;
    glm::vec2 baseline{0.0f};  // pixels: left end of the baseline
    Color color = Color::White();
    std::optional<engine::Rect> clip;
    int sortKey = 0;
};

struct Draw2DCommand {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    QuadCommand quad;
    TextCommand text;
    unsigned sequence = 0;  // submission order within the frame
};

class Draw2D {
public:
    // Commands are taken by value: a caller done with its own moves it in.
    static void Quad(QuadCommand quad);
    static void Quad(const engine::Rect& rect, std::shared_ptr<const Sprite> sprite, Color color,
                     std::optional<engine::Rect> clip = std::nullopt, Fill fill = {}, int sortKey = 0);
    static void Text(TextCommand text);
    static void Text(std::string text, std::shared_ptr<Font> font, glm::vec2 baseline, Color color,
                     std::optional<engine::Rect> clip = std::nullopt, int sortKey = 0);

    // This frame's submissions in submission order.
    static const std::vector<Draw2DCommand>& Commands();
    // Sorted by sortKey, stable.
    static std::vector<const Draw2DCommand*> SortedCommands();
    static void Clear();
};

}  // namespace engine

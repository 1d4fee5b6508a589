#pragma once
// Immediate-mode text for debug overlays (frame rate, tap counters): call Label every frame the
// text should show, from any per-frame hook; it is drawn above every canvas at this frame's render
// and then forgotten.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/rect.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

struct DebugLabel {
    engine::Rect rect;  // screen pixels, origin bottom-left
    std::string text;   // rich text allowed
    int fontSize = 20;  // pixels
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
};

class DebugOverlay {
public:
    static void Label(const DebugLabel& label);
    // Text whose top-left corner is at the point (screen pixels).
    static void Label(glm::vec2 topLeft, std::string text, int fontSize = 20, Color color = Color::White());
};

}  // namespace engine::ui

#include "engine/ui/debug_overlay.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace engine::ui {

void DebugOverlay::Label(const DebugLabel& label) {
    UiSystem::Get().DebugLabels().push_back(label);
}

void DebugOverlay::Label(glm::vec2 topLeft, std::string text, int fontSize, Color color) {
    // Tall and wide enough for any single line; the text is not wrapped.
    float height = static_cast<float>(std::max(fontSize, 1)) * 4;
    DebugLabel label;
    label.rect = {topLeft.x, topLeft.y - height, 4096.0f, height};
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    Label(label);
}

}  // namespace engine::ui

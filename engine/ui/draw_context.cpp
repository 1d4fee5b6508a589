/*
 * Projects a widget's local rectangle to screen pixels: local to world by the transform, world to
 * screen by the canvas, then the press scale. ToScreen gives the four corners, and Box reduces
 * them to an unrotated rectangle plus an angle.
 */
#include "engine/ui/draw_context.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

std::array<glm::vec2, 4> DrawContext::ToScreen(const RectTransform& rt, const engine::Rect& local) const {
    // One matrix for all four corners: the transform computes it up the whole chain per call.
    const glm::mat4 toWorld = rt.transform().LocalToWorldMatrix();
    const glm::vec3 points[4] = {{local.XMin(), local.YMin(), 0},
                                 {local.XMin(), local.YMax(), 0},
                                 {local.XMax(), local.YMax(), 0},
                                 {local.XMax(), local.YMin(), 0}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 world(toWorld * glm::vec4(points[i], 1.0f));
        // Without a canvas, world x and y are taken as pixels.
        glm::vec2 screen = canvas ? canvas->WorldToScreen(world) : glm::vec2(world);
        out[i] = visual.Apply(screen);
    }
    return out;
}

ScreenBox DrawContext::Box(const RectTransform& rt, const engine::Rect& local) const {
    std::array<glm::vec2, 4> c = ToScreen(rt, local);
    // The corner average is the pivot of the turn, so the unrotated rectangle is laid out around
    // it.
    glm::vec2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    glm::vec2 right = c[3] - c[0];
    glm::vec2 up = c[1] - c[0];
    float width = glm::length(right);
    float height = glm::length(up);
    ScreenBox box;
    box.rect = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    box.rotation = width > 0 ? std::atan2(right.y, right.x) * kRad2Deg : 0.0f;
    // Angles under a thousandth of a degree become 0, so rounding noise does not make an upright
    // box count as rotated.
    if (std::abs(box.rotation) < 1e-3f) box.rotation = 0;
    // A rectangle 100 units wide drawn 200 pixels wide gives 2; the height stands in when the
    // width is zero, and an empty rectangle gives 1.
    box.pixelsPerUnit =
        local.width > 0 ? width / local.width : (local.height > 0 ? height / local.height : 1.0f);
    return box;
}

}  // namespace engine::ui

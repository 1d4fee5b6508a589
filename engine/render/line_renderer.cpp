/*
 * Stores the points of a line and turns them into strip points for the base class to draw. Submit
 * and WorldBounds apply the same choice of matrix, identity for world-space points and the
 * object's transform otherwise, so the bounds follow what is drawn.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("Line position " + std::to_string(index) + " out of range on " + object().Name());
        return glm::vec3(0.0f);
    }
    return positions_[index];
}

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("Line position " + std::to_string(index) + " out of range on " + object().Name());
        return;
    }
    positions_[index] = p;
}

Bounds LineRenderer::WorldBounds() const {
    // With no points the bounds shrink to a zero-sized box at the object's position.
    if (positions_.empty()) return {transform().Position(), glm::vec3(0.0f)};
    glm::mat4 m = worldSpace_ ? glm::mat4(1.0f) : transform().LocalToWorldMatrix();
    // Growing from the first point keeps the world origin out of the box unless the line reaches
    // it.
    glm::vec3 first = glm::vec3(m * glm::vec4(positions_[0], 1.0f));
    Bounds b{first, glm::vec3(0.0f)};
    for (const glm::vec3& p : positions_) b.Encapsulate(glm::vec3(m * glm::vec4(p, 1.0f)));
    return b;
}

void LineRenderer::Submit(RenderList& list) const {
    // A strip needs two points; this also keeps the divisor below at 1 or more.
    if (positions_.size() < 2) return;
    glm::mat4 m = worldSpace_ ? glm::mat4(1.0f) : transform().LocalToWorldMatrix();
    std::vector<StripPoint> points;
    points.reserve(positions_.size());
    const float last = static_cast<float>(positions_.size() - 1);
    for (size_t i = 0; i < positions_.size(); ++i) {
        // The fraction goes by index, not by distance: five points give 0, 0.25, 0.5, 0.75 and 1
        // however they are spaced.
        float t = static_cast<float>(i) / last;
        points.push_back(PointAt(glm::vec3(m * glm::vec4(positions_[i], 1.0f)), t));
    }
    SubmitStrip(list, points, loop_);
}

}  // namespace engine

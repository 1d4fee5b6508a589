/*
 * Records lines and spheres, each stamped with the current colour, in one shared state that the
 * readers expose by reference.
 */
#include "engine/render/gizmos.h"

namespace engine {
namespace {

struct Drawn {
    Color color = Color::White();
    std::vector<GizmoLine> lines;
    std::vector<GizmoSphere> spheres;
};

Drawn& State() {
    static Drawn drawn;
    return drawn;
}

}  // namespace

Color Gizmos::GetColor() {
    return State().color;
}

void Gizmos::SetColor(Color color) {
    State().color = color;
}

void Gizmos::DrawLine(const glm::vec3& from, const glm::vec3& to) {
    // The colour is copied into the line, so a later SetColor does not change lines already drawn.
    State().lines.push_back({from, to, State().color});
}

void Gizmos::DrawSphere(const glm::vec3& center, float radius) {
    State().spheres.push_back({center, radius, State().color});
}

const std::vector<GizmoLine>& Gizmos::Lines() {
    return State().lines;
}

const std::vector<GizmoSphere>& Gizmos::Spheres() {
    return State().spheres;
}

void Gizmos::Clear() {
    State() = Drawn{};
}

}  // namespace engine

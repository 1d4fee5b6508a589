#pragma once
// Editor drawing: outlines and markers that components draw of themselves for whoever edits a
// scene. No editor runs here, so nothing puts them on screen; the shapes drawn are kept, in order,
// until Clear, for a debug view or a test to read. Main thread only.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

struct GizmoLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Color color;
};

struct GizmoSphere {
    glm::vec3 center{0.0f};
    float radius = 0;
    Color color;
};

class Gizmos {
public:
    // The colour of what is drawn next; white until set. Drawing code puts back the one it found.
    static Color GetColor();
    static void SetColor(Color color);

    static void DrawLine(const glm::vec3& from, const glm::vec3& to);
    static void DrawSphere(const glm::vec3& center, float radius);

    static const std::vector<GizmoLine>& Lines();
    static const std::vector<GizmoSphere>& Spheres();
    // Forgets what was drawn; the colour goes back to white.
    static void Clear();
};

}  // namespace engine

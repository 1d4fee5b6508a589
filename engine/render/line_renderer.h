#pragma once
// A polyline drawn as a camera-facing strip whose width and colour run from start to end.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/strip_renderer.h"

namespace engine {

class LineRenderer : public StripRenderer {
public:
    LineRenderer() : StripRenderer(0.1f, 0.1f, Color::White(), Color::White()) {}

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index out of range is logged; reads give the origin.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& p);
    const std::vector<glm::vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }

    // World positions, or local to this object's transform.
    bool UseWorldSpace() const { return worldSpace_; }
    void SetUseWorldSpace(bool on) { worldSpace_ = on; }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }

    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;

private:
    std::vector<glm::vec3> positions_;
    bool worldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine

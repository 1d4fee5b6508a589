#pragma once
// A ribbon behind a moving object, facing the camera, its points dropped after a set time.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/strip_renderer.h"

namespace engine {

// Points are laid in the after-frame hooks while emitting, once the object has moved at least
// MinVertexDistance() from the last one, and dropped Time() seconds later (scaled time).
class TrailRenderer : public StripRenderer {
public:
    TrailRenderer() : StripRenderer(1.0f, 0.0f, Color::White(), Color::White().WithAlpha(0)) {}

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    // Destroys the object once the trail has no points left (after it had some).
    bool AutoDestruct() const { return autoDestruct_; }
    void SetAutoDestruct(bool on) { autoDestruct_ = on; }

    // Drops every point.
    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    glm::vec3 GetPosition(int index) const;

    void OnEnable() override;
    void OnLateUpdate() override;
    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;

private:
    struct Point {
        glm::vec3 position;
        float age;
    };
    std::vector<Point> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    bool autoDestruct_ = false;
    bool hadPoints_ = false;
};

}  // namespace engine

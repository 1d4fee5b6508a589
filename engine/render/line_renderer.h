#pragma once
// A polyline drawn as a camera-facing strip whose width and colour run from start to end.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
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
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }

    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;
    std::string DefaultShader() const override { return "VertexColor"; }

private:
    std::vector<glm::vec3> positions_;
    bool worldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f, endWidth_ = 0.1f, widthMultiplier_ = 1.0f;
    Color startColor_ = Color::White(), endColor_ = Color::White();
};

}  // namespace engine

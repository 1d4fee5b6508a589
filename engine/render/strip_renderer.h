#pragma once
// Base of the renderers that draw a camera-facing strip whose width and colour run from its start
// to its end.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/strip_geometry.h"

namespace engine {

class StripRenderer : public Renderer {
public:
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

    std::string DefaultShader() const override { return "VertexColor"; }

protected:
    StripRenderer(float startWidth, float endWidth, Color startColor, Color endColor)
        : startWidth_(startWidth), endWidth_(endWidth), startColor_(startColor), endColor_(endColor) {}

    // The point t of the way from the start to the end (t is also its texture coordinate).
    StripPoint PointAt(const glm::vec3& position, float t) const;
    void SubmitStrip(RenderList& list, const std::vector<StripPoint>& points, bool closed) const;

private:
    float startWidth_, endWidth_, widthMultiplier_ = 1.0f;
    Color startColor_, endColor_;
};

}  // namespace engine

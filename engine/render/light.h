#pragma once
// A directional light; the lit shader uses the brightest enabled one.

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    // The light used this frame: the enabled light with the highest intensity; none without one.
    static Light* Main();

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    LightShadows Shadows() const { return shadows_; }
    void SetShadows(LightShadows s) { shadows_ = s; }
    // 0 no darkening .. 1 full.
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float s) { shadowStrength_ = s; }

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color(1.0f, 0.96f, 0.9f);
    float intensity_ = 1.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 0.6f;
};

}  // namespace engine

#pragma once
// The two ambient pieces: a light that sweeps slowly over the scene and the animated drag hint.

#include "engine/core/component.h"

namespace twistpath {

class BackgroundLight : public engine::Component {
public:
    static constexpr float intervalLength = 12;
    static constexpr float kPitch = 50;

    void OnCreate() override { tl_ = 0; }
    void OnStart() override { Apply(); }
    void OnUpdate() override;

private:
    void Apply();
    float tl_ = 0;
};

class TouchIcon : public engine::Component {
public:
    static constexpr float kCycle = 2;

    void OnStart() override { t_ = 0; }
    void OnUpdate() override;

private:
    float t_ = 0;
};

}  // namespace twistpath

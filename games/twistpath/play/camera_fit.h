#pragma once
// Keeps the camera's view at least as wide as a 9:16 screen's at the field of view it is given: a
// narrower screen opens the vertical field of view so the mazes' sides stay in view, a wider one keeps
// it and shows more beside them.

#include "engine/core/component.h"

namespace twistpath {

class CameraFit : public engine::Component {
public:
    static constexpr float kReferenceAspect = 9.0f / 16.0f;

    // The vertical field of view, in degrees, that shows the width `degrees` shows at the reference
    // aspect on a screen of `aspect` (width over height).
    static float FieldOfViewFor(float degrees, float aspect);

    void SetFieldOfView(float degrees);
    void OnUpdate() override { Fit(); }

private:
    void Fit();

    float fieldOfView_ = 60;
};

}  // namespace twistpath

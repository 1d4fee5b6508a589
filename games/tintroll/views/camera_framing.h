#pragma once
// Frames the maze until the full camera effects come: a camera straight above it, orthographic,
// sized so the whole grid fits below the top bar at any screen shape, and clearing to the level's
// background colour.

#include "engine/core/component.h"

namespace tintroll {

class CameraFraming : public engine::Component {
public:
    // Shares of the screen height the maze may use: from kBottom to kTop.
    static constexpr float kBottom = 0.11f;
    static constexpr float kTop = 0.84f;
    // Share of the screen width it may use.
    static constexpr float kWidth = 0.92f;
    static constexpr float kHeight = 20;

    void OnStart() override;
    void OnLateUpdate() override;
    void Frame();

private:
    int framedWidth_ = 0;
    int framedHeight_ = 0;
    bool gridBuilt_ = false;
};

}  // namespace tintroll

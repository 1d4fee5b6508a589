#pragma once
// Pumps the web client once a frame, so completions arrive on the main thread.

#include "engine/tree/frame_system.h"

namespace engine {

class WebPump : public FrameSystem {
public:
    void OnFrameStart(float) override;
    void OnQuit() override;
};

}  // namespace engine

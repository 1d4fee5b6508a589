#pragma once
// Commits the frame's preference writes at the end of every frame and saves at quit.

#include "engine/tree/frame_system.h"

namespace engine {

class PrefsSystem : public FrameSystem {
public:
    void OnFrameEnd() override;
    void OnQuit() override;
};

}  // namespace engine

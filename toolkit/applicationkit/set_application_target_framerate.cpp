/*
 * Reads the low-end flag once, at creation, so changing the flag or either rate afterwards does
 * not alter the frame rate.
 */
#include "toolkit/applicationkit/set_application_target_framerate.h"

#include "engine/render/screen.h"
#include "toolkit/applicationkit/quality.h"

namespace ApplicationKit {

void SetApplicationTargetFramerate::OnCreate() {
    engine::Screen::SetTargetFrameRate(Quality::LowEnd() ? lowEndTargetFramerate : highEndTargetFramerate);
}

}  // namespace ApplicationKit

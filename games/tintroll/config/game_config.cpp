/*
 * Passes the debug switch and a target of 60 frames a second to the helper library and the engine
 * at start-up, and tests levels against the rate prompt's start and step.
 */
#include "games/tintroll/config/game_config.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "helper_library/ui/debug_helper.h"

namespace tintroll {

void GameConfig::OnSetUp() {
    helper::DebugHelper::SetDebugBuild(DebugEnabledInReleaseMode);
}

void GameConfig::OnStart() {
    engine::Screen::SetTargetFrameRate(60);
}

bool GameConfig::IsRatePopupLevel(int levelNum) const {
    // Keeps the remainder below from dividing by zero.
    if (ReviewRequestStep <= 0) {
        engine::Log::Error("GameConfig: review request step " + std::to_string(ReviewRequestStep) +
                           " is not positive; only level " + std::to_string(ReviewRequestStart) + " asks");
        return levelNum == ReviewRequestStart;
    }
    // In 64 bits, so that no difference of two levels overflows; % keeps the dividend's sign.
    const long long offset = static_cast<long long>(levelNum) - ReviewRequestStart;
    // With the defaults, level 40 has an offset of 30 and a remainder of 0, so it matches; level
    // 25 leaves 15 and does not.
    return offset % ReviewRequestStep == 0;
}

}  // namespace tintroll

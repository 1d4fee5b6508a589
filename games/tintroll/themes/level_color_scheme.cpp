#include "games/tintroll/themes/level_color_scheme.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/tintroll/config/game_config.h"
#include "helper_library/extensions/random_draw.h"

namespace tintroll {

const std::shared_ptr<LevelColorScheme>& LevelColorScheme::Default() {
    // Built at the first call and shared, so SetupForLevel on it changes the step for every
    // holder.
    static const auto fallback = std::make_shared<LevelColorScheme>();
    return fallback;
}

engine::Color LevelColorScheme::PaintedColor(int i) const {
    if (i >= 0 && i < static_cast<int>(paintedColors.size())) return paintedColors[static_cast<size_t>(i)];
    engine::Log::Error("LevelColorScheme: no painted colour " + std::to_string(i) + "; the default stands");
    return kDefaultPaintedColor;
}

void LevelColorScheme::SetupForLevel(int levelNum) {
    const GameConfig* config = GameConfig::Instance();
    const int low = config ? config->ColorSchemeStepMin : 3;
    const int high = config ? config->ColorSchemeStepMax : 8;
    engine::SeededRandom random(static_cast<uint32_t>(levelNum));
    // With the bounds 3 and 8 the draw gives 0 to 4, and the step is 3 to 7.
    colorStep_ = helper::Extensions::DrawBelow(random, high - low) + low;
}

}  // namespace tintroll

/*
 * Chooses a scheme by level index, from the fixed list first and the loop list after it. With 5
 * first schemes, index 4 takes the last of them and index 5 is drawn from the loop list with seed
 * 5.
 */
#include "games/tintroll/themes/color_scheme_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "helper_library/extensions/random_picks.h"

namespace tintroll {

std::shared_ptr<LevelColorScheme> ColorSchemeManager::GetColorScheme(int i) const {
    if (i >= 0 && i < static_cast<int>(firstColorSchemes.size())) return firstColorSchemes[static_cast<size_t>(i)];
    if (!loopColorSchemes.empty()) {
        // A new generator for each call makes the draw independent of earlier calls.
        engine::SeededRandom random(static_cast<uint32_t>(i));
        return helper::Extensions::GetRandomElement(loopColorSchemes, random);
    }
    engine::Log::Error("ColorSchemeManager: no loop colour schemes; the first scheme stands");
    if (!firstColorSchemes.empty()) return firstColorSchemes.front();
    return LevelColorScheme::Default();
}

}  // namespace tintroll

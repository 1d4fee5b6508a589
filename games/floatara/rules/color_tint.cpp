#include "games/floatara/rules/color_tint.h"

#include "engine/core/log.h"
#include "games/floatara/util/quillo_utils.h"

namespace floatara {

void ApplyColorTable(const std::vector<std::shared_ptr<SectionTemplate>>& levels) {
    // Row i of the table holds entry i - 1; the last row would be past the table's 25 rows.
    for (size_t i = 1; i < QuilloUtils::colors.size() && i < levels.size(); ++i) {
        SectionTemplate* level = levels[i].get();
        if (!level || !level->hasBack) {
            engine::Log::Warning("Section " + std::to_string(i) + " has no LevelBack to tint");
            continue;
        }
        engine::Color color = QuilloUtils::HexToColor(QuilloUtils::colors[i - 1]);
        level->back = color;
        level->grad = color;
        level->gradActive = false;
    }
}

}  // namespace floatara

/*
 * Turns a level index into the record a level is played from. GetLevelInfo settles the index,
 * GetTMX picks the file and returns the rotation through its reference parameter, and
 * GetColorScheme adds the colours. GetScore reads a separate list by the same kind of index.
 */
#include "games/tintroll/levels/data_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/levels/text_asset.h"

namespace tintroll {

void DataManager::Init() {
    if (inited_) return;
    inited_ = true;
    gameConfig_ = GameConfig::GetInstance();
}

TintrollLevelInfo DataManager::GetLevelInfo(int levelNum) {
    Init();
    if (levelNum < 0) {
        engine::Log::Error("DataManager: level " + std::to_string(levelNum) + " is before the first; level 0 stands");
        levelNum = 0;
    }
    TintrollLevelInfo info;
    info.SetNum(levelNum);
    info.TargetTMX = GetTMX(levelNum, info.fieldRotationParameter);
    info.TargetColorScheme = GetColorScheme(levelNum);
    return info;
}

std::shared_ptr<const TextAsset> DataManager::GetTMX(int i, EFieldRotation& fieldRotation) {
    // Predefined, first and generated levels keep this value; only the loop branch at the end
    // overwrites it.
    fieldRotation = EFieldRotation::_360;
    i = std::max(i, 0);
    // Asked before the lists, so a replaced level's own file is skipped and later levels do not
    // shift.
    if (auto predefined = GetPredefinedLevel(i)) return predefined;
    const int first = static_cast<int>(firstLevels.size());
    if (i < first) return firstLevels[static_cast<size_t>(i)];
    const int loop = static_cast<int>(loopLevels.size());
    if (loop == 0) {
        engine::Log::Error("DataManager: no loop levels after the first " + std::to_string(first) +
                           "; level " + std::to_string(i) + " is generated");
        return nullptr;
    }
    const int k = i - first;
    constexpr EFieldRotation kPasses[] = {EFieldRotation::_90, EFieldRotation::_180, EFieldRotation::_270,
                                          EFieldRotation::_360};
    // With 3 first and 5 loop levels, index 10 gives k = 7: 7 / 5 = 1 picks _180, and 7 % 5 = 2
    // picks the third loop file.
    fieldRotation = kPasses[(k / loop) % 4];
    return loopLevels[static_cast<size_t>(k % loop)];
}

std::shared_ptr<const TextAsset> DataManager::GetPredefinedLevel(int levelNum) const {
    for (const PredefinedLevel& p : predefinedLevels)
        if (static_cast<long long>(p.targetLevel) == static_cast<long long>(levelNum) + 1 && p.textAsset)
            return p.textAsset;
    return nullptr;
}

int DataManager::GetScore(int i) const {
    if (targetScores.empty()) return 0;
    const int last = static_cast<int>(targetScores.size()) - 1;
    // An index past the end takes the last score, so 7 gives 50 with the default list. An empty
    // list must return earlier, since clamp needs 0 <= last.
    return targetScores[static_cast<size_t>(std::clamp(i, 0, last))];
}

}  // namespace tintroll

#pragma once
// The record of one level: its human number, which tile-map file it plays (none: a generated maze),
// how that file is turned, and its colour scheme. Made by the level registry, held by the level run.

#include <memory>

#include "engine/core/math.h"
#include "games/tintroll/config/e_field_rotation.h"

namespace tintroll {

class LevelColorScheme;
struct TextAsset;

struct TintrollLevelInfo {
    // The 0-based index + 1; saturates at the largest level.
    int NumHuman = 0;
    std::shared_ptr<LevelColorScheme> TargetColorScheme;
    int TargetScore = 10;
    bool fieldRotationEnabled = false;
    std::shared_ptr<const TextAsset> TargetTMX;
    EFieldRotation fieldRotationParameter = EFieldRotation::_360;

    void SetNum(int num) { NumHuman = engine::SaturatingAdd(num, 1); }
};

}  // namespace tintroll

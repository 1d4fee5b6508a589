#pragma once
// The row spawner's tuning, a scene object of its own that code only reads. Counts of lines and
// blocks are inclusive ranges; chances are taken when a draw in [0, 1] is at or below them.

#include "engine/core/single_instance.h"

namespace coilrun {

class SpawnManager : public engine::SingleInstance<SpawnManager> {
public:
    // The opening of every game: empty lines holding a few pick-ups, then the first barrage.
    struct StartingPhase {
        int intervalHeight = 5;
        int ballCount = 3;
    };
    // The gap after the first barrage.
    struct SecondPhase {
        int intervalHeight = 3;
    };

    StartingPhase startingPhase;
    SecondPhase secondPhase;
    int intervalHeightMin = 1;
    int intervalHeightMax = 3;
    float intervalBallProbability = 0.1f;
    int minBallValue = 1;
    int maxBallValue = 5;
    int barragePeriodMin = 2;
    int barragePeriodMax = 4;
    int blockLineCountMin = 1;
    int blockLineCountMax = 3;
    int minBlockValue = 1;
    int maxBlockValue = 20;
    float minBarrageBlockValueFactor = 0.5f;
    float minFirstAndLastBlockLineValueFactor = 0.25f;
    float barProbability = 0.2f;

    void OnCreate() override { ClaimInstance(engine::kFirstWinsWarned); }
    void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace coilrun

#pragma once
// Fills the endless column just above the view, line by line: `column` cells a line, each line
// either empty (pick-ups by chance) or a block line (numbered blocks, pick-ups in the free cells and
// walls between columns that reach up to the next block line). Every few block lines comes a
// barrage, a block in every column, one of them capped to what the snake can pay. A game opens with
// empty lines holding a few pick-ups, then a barrage, then a wider gap (its first block line left
// empty), then the ordinary pattern.
//
// The spawner sits at the view's centre and moves up with it; each frame it spawns every line whose
// bottom is at or below the window top (its y + windowTopOffset). It never removes anything: items go
// back to their pools below Bottom() by themselves. Tuning comes from the scene's SpawnManager.

#include <unordered_set>

#include <glm/glm.hpp>

#include "engine/core/single_instance.h"
#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun {

class SpawnManager;

class Spawner : public engine::SingleInstance<Spawner, GameFramework::GameBehaviour> {
public:
    struct Coordinates {
        int i = 0;  // line
        int j = 0;  // column
        friend bool operator==(const Coordinates&, const Coordinates&) = default;
    };
    struct CoordinatesHash {
        size_t operator()(const Coordinates& c) const { return static_cast<size_t>(c.i ^ c.j); }
    };

    float windowTopOffset = 9.6f;
    float windowBottomOffset = -9.6f;
    float beginLineBottom = 9.6f;  // line 0's bottom above startOffset
    int column = 5;
    glm::vec2 cellSize{2, 2};

    // Where spawned items go back to their pools; the lowest float without a spawner.
    static float Bottom();
    int CurrentLine() const { return currentLine_; }
    int CurrentIntervalHeight() const { return currentIntervalHeight_; }
    bool InStartingPhase() const { return startingPhase_; }
    bool InSecondPhase() const { return secondPhase_; }
    const std::unordered_set<Coordinates, CoordinatesHash>& StartingPhaseBallCoordinates() const {
        return startingPhaseBallCoordinates_;
    }
    // The bottom of the next line to spawn, in world y.
    float LineBottom() const;
    // The centre of cell i of a line whose bottom is at lineBottom.
    glm::vec3 CellCentre(int i, float lineBottom) const;

    void SelectNextIntervalHeight();
    void SelectNextIntervalHeight(int height);
    void SelectNextBarrage();

    void OnUpdate() override;

protected:
    void OnLoadGame() override;
    void OnSetUp() override;
    void OnTearDown() override;

private:
    void SpawnLine(const SpawnManager& tuning);
    void PlaceBlock(const SpawnManager& tuning, const glm::vec3& at, bool capped, float capFactor);
    void PlaceBallItem(const SpawnManager& tuning, const glm::vec3& at);
    void BarChance(const SpawnManager& tuning, int i, const glm::vec3& at);

    int currentLine_ = 0;
    int currentIntervalHeight_ = 0;
    int lineRemainingBeforeNextBlockLine_ = 0;
    int blockLineRemainingBeforeNextBarrage_ = 0;
    int currentBlockLineCountBetweenBarrage_ = 0;
    bool startingPhase_ = false;
    bool secondPhase_ = false;
    std::unordered_set<Coordinates, CoordinatesHash> startingPhaseBallCoordinates_;
    float startOffset_ = 0;
};

}  // namespace coilrun

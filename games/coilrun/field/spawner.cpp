/*
 * Builds the field line by line as the view climbs. OnLoadGame resets the countdowns and draws the
 * opening pick-up cells; OnUpdate then calls SpawnLine for each line in reach, which settles the
 * line's kind, fills its cells and last moves the phase on. Two countdowns carry the pattern from
 * line to line: lines until the next block line, and block lines until the next barrage. Both are
 * redrawn before the cells are filled, because bars and caps read the new values.
 */
#include "games/coilrun/field/spawner.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "games/coilrun/field/ball_item.h"
#include "games/coilrun/field/bar.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/field/factories.h"
#include "games/coilrun/field/spawn_manager.h"
#include "games/coilrun/snake/ball_snake.h"

namespace coilrun {
namespace {

// Both ends included.
int Between(int a, int b) {
    // Range leaves out its upper end, hence b + 1; a reversed pair gives a.
    return b < a ? a : engine::Random::Range(a, b + 1);
}

bool Chance(float p) {
    return engine::Random::Value() <= p;
}

}  // namespace

float Spawner::Bottom() {
    const Spawner* spawner = Instance();
    if (!spawner) return std::numeric_limits<float>::lowest();
    return spawner->transform().Position().y + spawner->windowBottomOffset;
}

float Spawner::LineBottom() const {
    return beginLineBottom + startOffset_ + cellSize.y * static_cast<float>(currentLine_);
}

// Centres the row on world x 0: five columns of width 2 give -4, -2, 0, 2 and 4.
glm::vec3 Spawner::CellCentre(int i, float lineBottom) const {
    const float x = -(cellSize.x * static_cast<float>(column - 1)) / 2 + cellSize.x * static_cast<float>(i);
    return {x, lineBottom + cellSize.y / 2, transform().Position().z};
}

void Spawner::SelectNextIntervalHeight() {
    const SpawnManager* tuning = SpawnManager::Instance();
    SelectNextIntervalHeight(tuning ? Between(tuning->intervalHeightMin, tuning->intervalHeightMax) : 1);
}

// SpawnLine tests the count before lowering it, so a gap of 2 stores 3: the lines reading 3 and 2
// are empty, the one reading 1 is the block line.
void Spawner::SelectNextIntervalHeight(int height) {
    currentIntervalHeight_ = height;
    lineRemainingBeforeNextBlockLine_ = height + 1;
}

// The extra one works as for the gap: a period of 2 gives two ordinary block lines, then the
// barrage. The bare period is kept to recognise the first of them.
void Spawner::SelectNextBarrage() {
    const SpawnManager* tuning = SpawnManager::Instance();
    const int period = tuning ? Between(tuning->barragePeriodMin, tuning->barragePeriodMax) : 2;
    blockLineRemainingBeforeNextBarrage_ = period + 1;
    currentBlockLineCountBetweenBarrage_ = period;
}

void Spawner::OnSetUp() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void Spawner::OnTearDown() {
    ReleaseInstance();
}

void Spawner::OnLoadGame() {
    if (FirstLevelStart()) startOffset_ = transform().Position().y;
    const SpawnManager* tuning = SpawnManager::Instance();
    const SpawnManager::StartingPhase opening = tuning ? tuning->startingPhase : SpawnManager::StartingPhase{};
    currentLine_ = 0;
    startingPhase_ = true;
    secondPhase_ = false;
    SelectNextIntervalHeight(opening.intervalHeight);
    // At 0 the first block line is already due as a barrage.
    blockLineRemainingBeforeNextBarrage_ = 0;
    currentBlockLineCountBetweenBarrage_ = 0;

    startingPhaseBallCoordinates_.clear();
    std::vector<Coordinates> cells;
    for (int i = 0; i < opening.intervalHeight; ++i)
        for (int j = 0; j < column; ++j) cells.push_back({i, j});
    for (int n = 0; n < opening.ballCount && !cells.empty(); ++n) {
        const int pick = engine::Random::Range(0, static_cast<int>(cells.size()));
        startingPhaseBallCoordinates_.insert(cells[static_cast<size_t>(pick)]);
        // A drawn cell leaves the list, so none is drawn twice and a large ballCount just fills
        // them all.
        cells.erase(cells.begin() + pick);
    }
}

void Spawner::OnUpdate() {
    const SpawnManager* tuning = SpawnManager::Instance();
    if (!tuning || !IsGameLoaded()) return;
    const float windowTop = transform().Position().y + windowTopOffset;
    // One frame can bring several lines into reach. currentLine_ moves on after SpawnLine, which
    // still needs it for height and opening cells.
    while (LineBottom() <= windowTop) {
        SpawnLine(*tuning);
        ++currentLine_;
    }
}

void Spawner::SpawnLine(const SpawnManager& tuning) {
    const int r = lineRemainingBeforeNextBlockLine_--;
    const bool blockLine = r <= 1;
    bool barrage = false;
    if (blockLine) {
        // Drawn now so that currentIntervalHeight_ is the gap above this line, which its bars must
        // span.
        SelectNextIntervalHeight();
        const int b = blockLineRemainingBeforeNextBarrage_--;
        barrage = b <= 1;
        if (barrage) SelectNextBarrage();
    }

    std::vector<bool> marked(static_cast<size_t>(std::max(column, 0)), false);
    if (blockLine && !barrage) {
        std::vector<int> candidates;
        for (int j = 0; j < column; ++j) candidates.push_back(j);
        const int n = Between(tuning.blockLineCountMin, tuning.blockLineCountMax);
        for (int k = 0; k < n && !candidates.empty(); ++k) {
            const int chosen = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            marked[static_cast<size_t>(chosen)] = true;
            // Drops the neighbours too, so no two blocks touch side by side: choosing 1 of five
            // columns leaves 3 and 4. The list may run out before n blocks are marked.
            std::erase_if(candidates, [chosen](int c) { return c >= chosen - 1 && c <= chosen + 1; });
        }
    }

    int cappedColumn = -1;
    bool cappedLine = false;
    // A barrage caps one random column. With a period of 3, the countdown reads 3, 2, 1 on the
    // ordinary block lines, and the first and last of these are capped whole.
    if (barrage)
        cappedColumn = engine::Random::Range(0, column);
    else if (blockLine)
        cappedLine = blockLineRemainingBeforeNextBarrage_ == 1 ||
                     blockLineRemainingBeforeNextBarrage_ == currentBlockLineCountBetweenBarrage_;
    const float capFactor = cappedLine ? tuning.minFirstAndLastBlockLineValueFactor : tuning.minBarrageBlockValueFactor;

    const float bottom = LineBottom();
    for (int i = 0; i < column; ++i) {
        const glm::vec3 at = CellCentre(i, bottom);
        if (barrage) {
            PlaceBlock(tuning, at, i == cappedColumn, capFactor);
            BarChance(tuning, i, at);
        } else if (startingPhase_) {
            if (startingPhaseBallCoordinates_.contains({currentLine_, i})) PlaceBallItem(tuning, at);
        } else if (secondPhase_) {
            // the gap after the first barrage stays clear
        } else if (blockLine) {
            if (marked[static_cast<size_t>(i)])
                PlaceBlock(tuning, at, cappedLine, capFactor);
            else if (Chance(tuning.intervalBallProbability))
                PlaceBallItem(tuning, at);
            BarChance(tuning, i, at);
        } else if (Chance(tuning.intervalBallProbability)) {
            PlaceBallItem(tuning, at);
        }
    }

    // The phase changes after the cells are filled, so the first barrage still gets no bars and
    // has every block capped.
    if (startingPhase_) {
        if (barrage) {
            startingPhase_ = false;
            secondPhase_ = true;
            SelectNextIntervalHeight(tuning.secondPhase.intervalHeight);
        }
    } else if (secondPhase_ && blockLine) {
        secondPhase_ = false;
    }
}

// The cap is a share of the snake's ball count, rounded down: 7 balls at 0.5 give 3, turning a
// range of 5 to 20 into 3 to 3. Lowering low as well keeps the cap from reversing the range. With
// a cap below 1, as without a snake, no block is requested from the factory.
void Spawner::PlaceBlock(const SpawnManager& tuning, const glm::vec3& at, bool capped, float capFactor) {
    int low = tuning.minBlockValue;
    int high = tuning.maxBlockValue;
    if (capped || startingPhase_) {
        const BallSnake* snake = BallSnake::Instance();
        const int cap = static_cast<int>(capFactor * static_cast<float>(snake ? snake->BallCount() : 0));
        low = std::min(low, cap);
        high = std::min(high, cap);
    }
    if (high < 1) return;
    BlockFactory* factory = BlockFactory::Instance();
    Block* block = factory ? factory->CreateBlock() : nullptr;
    if (!block) return;
    block->SetValue(Between(low, high));
    block->transform().SetPosition(at);
}

void Spawner::PlaceBallItem(const SpawnManager& tuning, const glm::vec3& at) {
    BallItemFactory* factory = BallItemFactory::Instance();
    BallItem* item = factory ? factory->CreateBallItem() : nullptr;
    if (!item) return;
    item->SetValue(Between(tuning.minBallValue, tuning.maxBallValue));
    item->transform().SetPosition(at);
}

void Spawner::BarChance(const SpawnManager& tuning, int i, const glm::vec3& at) {
    if (startingPhase_ || secondPhase_ || i >= column - 1 || !Chance(tuning.barProbability)) return;
    BarFactory* factory = BarFactory::Instance();
    Bar* bar = factory ? factory->CreateBar() : nullptr;
    if (!bar) return;
    // The height is set first because the position reads it back. For cells of 2, a gap of 3 and a
    // width of 0.2, the bar is 6 high and centred 1.1 right of and 4 above the cell's centre, so
    // it stands on the line's top edge.
    bar->SetHeight(cellSize.y * static_cast<float>(currentIntervalHeight_));
    bar->transform().SetPosition(
        {at.x + (cellSize.x + bar->Width()) / 2, at.y + (cellSize.y + bar->Height()) / 2, at.z});
}

}  // namespace coilrun

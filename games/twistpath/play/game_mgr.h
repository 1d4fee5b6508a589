#pragma once
// Runs the three mazes of a level: colours the scene, builds the mazes, turns the current one, notices
// its end, checks the perfect bonus, pans down to the next maze and ends the level with the finish menu.

#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
class Renderer;
namespace ui {
class Text;
}
}  // namespace engine

namespace twistpath {

class FinishAnimationMgr;
class LevelMgr;
class Maze;
class Pool;
class ScoreIncrementDisplayMgr;
class UIMgr;

class GameMgr : public engine::Component {
public:
    static constexpr int kMazes = 3;
    static constexpr int kNoticeFontSize = 200;

    struct Wiring {
        engine::Ref<LevelMgr> levelMgr;
        std::array<engine::Ref<Maze>, kMazes> mazes;
        engine::Ref<engine::Object> keeper;
        engine::Ref<engine::Renderer> background;
        engine::Ref<Pool> ballsPool;
        engine::Ref<UIMgr> uiMgr;
        engine::Ref<ScoreIncrementDisplayMgr> scoreIncrementDisplayMgr;
        engine::Ref<engine::ui::Text> additionalBallsOutput;
        engine::Ref<engine::Object> continueButton;
        engine::Ref<FinishAnimationMgr> finishAnimationMgr;
    };
    void Wire(Wiring wiring) { wiring_ = std::move(wiring); }

    // The wall colour of the level, read by each wall piece when it is placed.
    static engine::Color mazeColor;
    static engine::Color ballColor;

    void Init();
    void HandleDelta(float delta);
    void CheckPerfect();

    bool IsActive() const { return isActive_; }
    bool IsInTransition() const { return isInTransition_; }
    bool IsStarted() const { return isStarted_; }
    int CurrentMaze() const { return curMaze_; }
    Maze* CurrentMazeComponent() const;
    // How many perfect bonuses this visit has paid, for the screens and tests.
    int PerfectCount() const { return perfectCount_; }

    void OnCreate() override { isActive_ = false; }
    void OnUpdate() override;

private:
    engine::Routine FinishSubLevel();
    engine::Routine SubLevelTransition();
    engine::Routine ShowFinishMenu();

    Wiring wiring_;
    bool isActive_ = false;
    bool isStarted_ = false;
    bool isInTransition_ = false;
    int curMaze_ = 0;
    int perfectCount_ = 0;
};

}  // namespace twistpath

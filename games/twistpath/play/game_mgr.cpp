/*
 * Plays a level's mazes in turn. Init builds them all and sets the first one going; OnUpdate
 * notices when the current maze is no longer active and starts FinishSubLevel, which pauses, pays
 * the perfect bonus and leads on to SubLevelTransition or ShowFinishMenu. The flags isActive_ and
 * isInTransition_ hold back both the rotation input and the end check, so the routines must keep
 * them in step with what is on screen.
 */
#include "games/twistpath/play/game_mgr.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/text.h"
#include "games/twistpath/play/game_system.h"
#include "games/twistpath/play/level_mgr.h"
#include "games/twistpath/play/maze.h"
#include "games/twistpath/play/twistpath_ball.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/rules/colour_schemes.h"
#include "games/twistpath/rules/rotation.h"
#include "games/twistpath/rules/scoring.h"
#include "games/twistpath/rules/transition.h"
#include "games/twistpath/screens/fades.h"
#include "games/twistpath/screens/score_increment.h"
#include "games/twistpath/screens/ui_mgr.h"

namespace twistpath {

// Level 1's colours stand until Init sets those of the stored level.
engine::Color GameMgr::mazeColor = ColourSchemes::ForLevel(1).walls;
engine::Color GameMgr::ballColor = ColourSchemes::ForLevel(1).ball;

namespace {

void PlaceCamera(const glm::vec3& at) {
    if (engine::Object* camera = engine::FindWithTag("MainCamera")) camera->transform().SetPosition(at);
}

// The maze in play is the picture that must stay whole on the screen; the others wait out of view.
void MarkInPlay(const std::array<engine::Ref<Maze>, GameMgr::kMazes>& mazes, int current) {
    for (int i = 0; i < GameMgr::kMazes; ++i)
        if (Maze* maze = mazes[i].get())
            if (auto* figure = maze->object().GetComponent<engine::ui::Figure>()) figure->SetEnabled(i == current);
}

// The list is a copy of references, so SubLevelTransition can hold it across frames and remove
// balls while walking it. Pooled objects that are inactive or not balls are left out.
std::vector<engine::Ref<TwistpathBall>> BallsInUse(Pool* pool) {
    std::vector<engine::Ref<TwistpathBall>> balls;
    if (!pool) return balls;
    for (auto& part : pool->Used())
        if (auto* ball = dynamic_cast<TwistpathBall*>(part.get()); ball && ball->object().ActiveSelf())
            balls.emplace_back(ball);
    return balls;
}

}  // namespace

// Null when the index is out of range or the maze's reference is empty; callers test for it.
Maze* GameMgr::CurrentMazeComponent() const {
    return curMaze_ >= 0 && curMaze_ < kMazes ? wiring_.mazes[curMaze_].get() : nullptr;
}

void GameMgr::Init() {
    // A transition left from an earlier run would otherwise resume in the new level and move
    // curMaze_ on. Stopping it can leave isInTransition_ raised, which is why the flag is reset
    // below.
    StopAllRoutines();
    if (auto* popups = wiring_.scoreIncrementDisplayMgr.get()) popups->Init();
    if (Pool* pool = wiring_.ballsPool.get()) pool->Init();
    isInTransition_ = false;
    // Active only once every maze is built: a level that fails to build must not play itself out as
    // cleared, nor advance the stored level.
    isActive_ = false;
    isStarted_ = false;
    LevelMgr* levels = wiring_.levelMgr.get();
    if (levels) levels->Init();
    const int level = levels ? levels->GetLevel() : 1;
    const ColourScheme scheme = ColourSchemes::ForLevel(level);
    if (engine::Renderer* background = wiring_.background.get())
        background->GetMaterial()->SetColor(scheme.background);
    // Must come before the mazes are built, because wall pieces read the colour as they are
    // placed.
    mazeColor = scheme.walls;
    ballColor = scheme.ball;
    for (int i = 0; i < kMazes; ++i) {
        Maze* maze = wiring_.mazes[i].get();
        if (!maze) continue;
        try {
            maze->Init(level, i);
        } catch (const std::exception& e) {
            engine::Log::Error("Twistpath: level " + std::to_string(level) + " sub-level " + std::to_string(i) +
                               " could not be built (" + e.what() + "); it is not played");
            return;
        }
        // Only the first maze gets balls now; the others wait turned to 90 degrees until
        // SubLevelTransition brings them round to 0.
        if (i == 0) {
            maze->GenerateBalls();
            maze->SetTargetXRotation(0, true);
        } else {
            maze->SetTargetXRotation(90, true);
        }
    }
    curMaze_ = 0;
    MarkInPlay(wiring_.mazes, curMaze_);
    if (engine::Object* keeper = wiring_.keeper.get()) {
        keeper->SetActive(true);
        keeper->transform().SetPosition({0, 0, 0});
    }
    PlaceCamera(Transition::CameraAt(0));
    isActive_ = true;
}

void GameMgr::HandleDelta(float delta) {
    // Set even when the turn itself is refused below.
    isStarted_ = true;
    if (!isActive_ || isInTransition_) return;
    if (Maze* maze = CurrentMazeComponent())
        maze->SetTargetRotation(Rotation::NextTarget(maze->TargetRotation(), maze->CurrentRotation(), delta));
}

void GameMgr::OnUpdate() {
    if (!isActive_ || isInTransition_) return;
    Maze* maze = CurrentMazeComponent();
    // FinishSubLevel raises isInTransition_, which keeps later updates from starting it again for
    // the same maze.
    if (maze && !maze->IsActive()) StartRoutine(FinishSubLevel());
}

// Must run while curMaze_ and the stored level still belong to the maze just finished, since the
// height line and the bonus are taken from them.
void GameMgr::CheckPerfect() {
    Maze* maze = CurrentMazeComponent();
    LevelMgr* levels = wiring_.levelMgr.get();
    if (!maze || !levels) return;
    const float line = Transition::MazeHeight(curMaze_) - Transition::kPerfectDrop;
    // One ball above the line is enough to lose the bonus; with no balls in use this stays true
    // and the other conditions decide.
    bool allBelow = true;
    for (auto& ball : BallsInUse(wiring_.ballsPool.get()))
        if (ball->transform().Position().y > line) allBelow = false;
    const int level = levels->GetLevel();
    if (!Scoring::IsPerfect(allBelow, engine::Time::TimeSinceStartup(), maze->GetFirstBallTime(), level,
                            maze->GetPerfectMultiplier()))
        return;
    const int64_t bonus = Scoring::PerfectBonus(level);
    ++perfectCount_;
    if (UIMgr* ui = wiring_.uiMgr.get()) ui->RenderPerfect(bonus);
    levels->AddScore(bonus);
}

engine::Routine GameMgr::FinishSubLevel() {
    isInTransition_ = true;
    co_await engine::WaitSeconds(Transition::kEndPause);
    // The finished maze is still inactive, so OnUpdate would start over if this were all: one
    // branch below therefore clears isActive_, and the other raises this flag again.
    isInTransition_ = false;
    CheckPerfect();
    LevelMgr* levels = wiring_.levelMgr.get();
    if (levels) levels->IncProgress();
    // Init sets progress to 0, so with three mazes the first two lead to a transition and the
    // third to the finish menu. Without a LevelMgr the level ends after its first maze.
    if (!levels || levels->GetProgress() >= kMazes) {
        isActive_ = false;
        StartRoutine(ShowFinishMenu());
        if (engine::Object* keeper = wiring_.keeper.get()) keeper->SetActive(false);
    } else {
        StartRoutine(SubLevelTransition());
    }
}

engine::Routine GameMgr::SubLevelTransition() {
    isInTransition_ = true;
    Maze* maze = CurrentMazeComponent();
    if (!maze) co_return;
    maze->CleanBalls();
    // Taken after CleanBalls, so it holds just the balls still in use then. They follow the camera
    // down and are removed at the end of the pan.
    std::vector<engine::Ref<TwistpathBall>> collected = BallsInUse(wiring_.ballsPool.get());
    maze->TurnCollider(false);
    co_await engine::WaitSeconds(Transition::kReleasePause);

    maze->SetTargetXRotation(-90, false);
    float t = 0;
    // The camera's place is worked out from t rather than added up, while the balls move step by
    // step with the frame time. References are checked again each frame because a ball may go
    // during a wait.
    while (t < Transition::kPanTime) {
        const float dt = engine::Time::DeltaTime();
        for (auto& ref : collected)
            if (TwistpathBall* ball = ref.get())
                ball->transform().SetPosition(
                    Transition::PullBall(ball->transform().Position(), curMaze_, dt));
        PlaceCamera(Transition::CameraDuringPan(curMaze_, t));
        co_await engine::WaitFrame();
        t += engine::Time::DeltaTime();
    }

    maze->TurnCollider(true);
    maze->SetWallsVisible(false);
    for (auto& ref : collected)
        if (TwistpathBall* ball = ref.get()) ball->ForceRemove();
    // Everything above refers to the maze being left; the mark, camera, keeper and balls below
    // belong to the new one, so this line cannot move.
    curMaze_ += 1;
    MarkInPlay(wiring_.mazes, curMaze_);
    // The last frame of the pan seldom falls exactly on kPanTime, so the camera is set to its
    // final place.
    PlaceCamera(Transition::CameraAt(curMaze_));
    if (engine::Object* keeper = wiring_.keeper.get()) {
        keeper->transform().SetPosition({0, Transition::MazeHeight(curMaze_), 0});
        keeper->SetActive(true);
    }
    if (Maze* next = CurrentMazeComponent()) {
        next->GenerateBalls();
        next->SetTargetXRotation(0, false);
    }
    // Lowered last, once the next maze has been given its balls, because OnUpdate takes an
    // inactive maze for a finished one.
    isInTransition_ = false;
}

engine::Routine GameMgr::ShowFinishMenu() {
    LevelMgr* levels = wiring_.levelMgr.get();
    // Raised before the pause, so the cleared level counts even if this routine is stopped during
    // the wait.
    if (levels) levels->IncLevel();
    co_await engine::WaitSeconds(Transition::kFinishPause);
    if (GameSystem* system = GameSystem::Find()) system->FinishGame(false);
    engine::Object* button = wiring_.continueButton.get();
    engine::ui::Text* notice = wiring_.additionalBallsOutput.get();
    const int level = levels ? levels->GetLevel() : 1;
    // The level is already the next one here: clearing level 5 makes it 6, and the notice shows.
    if (level % 5 == 1 && notice) {
        // The button stays hidden while the notice grows and for 1.3 seconds after, then returns
        // on the shared last line.
        if (button) button->SetActive(false);
        notice->object().SetActive(true);
        notice->SetFontSize(0);
        float t = 0;
        while (t < 0.5f) {
            co_await engine::WaitFrame();
            t += engine::Time::DeltaTime();
            notice->SetFontSize(Fades::NoticeFontSize(t));
        }
        // The last step can run past half a second, so the size is fixed at its final value.
        notice->SetFontSize(kNoticeFontSize);
        co_await engine::WaitSeconds(1.3f);
    } else if (notice) {
        notice->object().SetActive(false);
    }
    if (button) button->SetActive(true);
}

}  // namespace twistpath

#pragma once
// Every shot is a two-tap move with its own ball: it hangs still at a start point on the side away
// from the hoop; the first tap makes it jump, the second sends it at the hoop on fire. A basket is one
// point and the next ball comes 0.7 s later; a burning ball on the ground costs the run (with one
// continue). No timer. After the run is over no ball is made and no tap is taken.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "games/swishbolt/modes/challenge_mode_base.h"

namespace engine {
class Object;
}

namespace swishbolt {

class MeteorJamMode : public ChallengeModeBase {
public:
    enum class GameState { Wait = 0, Jump = 1, Shoot = 2 };

    static constexpr float kMinY = -1;
    static constexpr float kMaxY = 4;

    struct EditorReferences {
        // Where a new ball hangs while the hoop is on the left, and on the right.
        engine::Ref<engine::Object> ballStartRightPosition;
        engine::Ref<engine::Object> ballStartLeftPosition;
        glm::vec2 firstImpulseForce{0.0f};
        glm::vec2 impulseForce{0.0f};
        engine::Ref<Walls> walls;
        // Shown until the first shot of the run.
        engine::Ref<engine::Object> help;
    };
    EditorReferences references;

    void ResetRun() override;
    void GameStart() override;
    void GameOver() override;
    void GameExit() override;
    void DestroyMode() override;
    void OnScoring(Ball* ball, Hoop* hoop, bool swish) override;
    void OnTouchGround(Ball* ball) override;
    void OnAcceptRewardedVideo() override;
    void OnDeclineRewardedVideo() override;
    void GameOverOrContinue() override;
    void CreateHoop() override;

    void OnUpdate() override;
    void CreateBall();

    GameState State() const { return gameState_; }

protected:
    Walls* ModeWalls() const override { return references.walls.get(); }
    void SlideHoopFrom(float minY, float maxY);

private:
    GameState gameState_ = GameState::Wait;
};

}  // namespace swishbolt

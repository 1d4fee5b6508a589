#pragma once
// The ball hangs on a rope from a swinging pivot; one tap cuts the rope and the ball flies off along
// its swing with an impulse of length 10. A basket is one point and the next ball is hung; a released
// ball on the ground costs the run (with one continue). No timer. After the run is over no ball is
// hung.

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "games/swishbolt/modes/challenge_mode_base.h"

namespace engine {
class Object;
}

namespace swishbolt {

class CutTheRopeMode : public ChallengeModeBase {
public:
    static constexpr float kRopeLength = 3;
    static constexpr float kSwingDegrees = 50;
    static constexpr float kFirstTurnSeconds = 0.5f;
    static constexpr float kHalfSwingSeconds = 1;
    static constexpr float kReleaseImpulse = 10;
    static constexpr float kMinMotion = 0.00001f;
    static constexpr glm::vec3 kRopeScale{0.1f, 1.5f, 0.0f};
    static constexpr float kRopeCutSeconds = 0.1f;
    static constexpr float kMinY = -3;
    static constexpr float kMaxY = 1.5f;
    static constexpr float kInnerX = 1.5f;

    struct EditorReferences {
        // The pivot the mode turns; the hanging ball is its child.
        engine::Ref<engine::Object> ballStartPosition;
        engine::Ref<Walls> walls;
        engine::Ref<engine::Object> ropeUp;
        engine::Ref<engine::Object> ropeDown;
        // Shown until the first release of the run.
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
    void ReleaseBall();

    bool IsSwinging() const { return pendulumTween_.IsActive(); }
    // The impulse of a release that moved by `motion` over the last frame.
    static glm::vec2 ReleaseImpulse(const glm::vec3& motion);

protected:
    Walls* ModeWalls() const override { return references.walls.get(); }

private:
    void StopSwing();
    void StartPendulum();

    engine::Tween pendulumTween_;
    glm::vec3 previousBallPosition_{0.0f};
};

}  // namespace swishbolt

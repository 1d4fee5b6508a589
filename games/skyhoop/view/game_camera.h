#pragma once
// The orthographic camera that follows the ball: room for the banner at the bottom, mirroring for
// mirrored challenges, a shake on fire, and a glide to rest after a game over. It carries the ground
// and the ceiling.

#include <deque>

#include "engine/core/ref.h"
#include "games/skyhoop/bases/singleton.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace skyhoop {

class GameCamera : public Singleton<GameCamera> {
public:
    static constexpr float BALL_OFFSET = 3.5f;
    static constexpr float DECELERATION = 2;
    static constexpr int kVelocityFrames = 10;
    static constexpr float kWideBand = 14.5f;
    static constexpr float kNarrowBand = 9;

    // Scene settings.
    engine::Ref<engine::Object> ground;
    engine::Ref<engine::Object> ceiling;
    float orthoSize = 10;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnNewGame(Challenge* challenge) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;

    engine::Camera* GetCamera() const { return thisCamera.get(); }
    float GetUpperBound() const;
    float GetLowerBound() const;
    float Bound() const { return bound; }
    void SyncBanner(float height);
    float PixelUnitToWorldUnit(float pixelAmount) const;
    void SetOrthographicSize(float size);
    void ResetFlip();
    void FlipHorizontally();
    void FlipVertically();
    void FlipBoth();
    void Shake(float amplitude, float frequency, float fadeSpeed);

    bool FlippedHorizontally() const { return flippedHorizontally; }
    bool FlippedVertically() const { return flippedVertically; }
    float Offset() const { return offset; }
    float FinalVelocity() const { return finalVelocity; }
    float Amplitude() const { return amplitude; }

private:
    void ApplyFlips();
    void SetX(float x);
    void SetY(float y);

    engine::Ref<engine::Camera> thisCamera;
    float bound = 0;
    std::deque<float> lastVelocities;
    float finalVelocity = 0;
    float offset = 0;
    bool flippedHorizontally = false;
    bool flippedVertically = false;
    float amplitude = 0;
    float frequency = 0;
    float fadeSpeed = 0;
};

}  // namespace skyhoop

#pragma once
// Sets the time scale, the physics step and the camera framing when the scene starts, and starts a
// play on the start button, or at once when the scene was reloaded for a continue.
//
// Title, results, play and continued play are all loads of the one scene; the statics below choose
// between them and survive the reloads.

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class Object;
}

namespace floatara {

class FloataraGameController : public engine::SingleInstance<FloataraGameController> {
public:
    static constexpr float kPlayTimeScale = 1.2f;
    // The visible width in world units on every screen.
    static constexpr float kViewWidth = 7.5f;
    static constexpr float kShieldAboveBalloon = 3.0f;
    // Half the visible height in world units on this screen, for that width.
    static float ViewHalfHeight();

    static inline float fadeTime = 0.2f;
    static inline bool running = false;
    static inline bool fastStart = false;
    static inline bool contiuned = false;
    static inline bool rewarded = true;
    static inline int level = -1;

    engine::Ref<engine::Object> startBackground;
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> touch;
    engine::Ref<engine::Object> ping;
    engine::Ref<engine::Object> startButton;

    // With no section to spawn the title says so and keeps the way back; no play starts.
    void init();
    void onStartClicked();
    void startGame();
    static bool HasSections();

    void OnStart() override { init(); }
};

}  // namespace floatara

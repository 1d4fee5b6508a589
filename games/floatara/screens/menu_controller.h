#pragma once
// The game's menu screen: attempts, best and last score, the music toggle, play, and the debug level
// select. Play clears the debug choice and offers a continue again.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
}

namespace floatara {

class MenuController : public engine::Component {
public:
    engine::Ref<engine::Object> musicButton;
    engine::Ref<engine::Object> attemptText;
    engine::Ref<engine::Object> bestText;
    engine::Ref<engine::Object> scoreText;
    engine::Ref<engine::Object> debug;
    engine::RoutineHandle fading;
    // Templates the level select may name.
    int sectionCount = 0;

    void init();
    void openGame();
    void toggleMusic();
    void openDebug();
    void openTutorial();

    void OnCreate() override { init(); }
};

}  // namespace floatara

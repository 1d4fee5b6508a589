#pragma once
// The sound toggle. Every sound button shows the same state; sound on sets the host's master volume
// to full, off to 0, and the choice is stored under "Audio On". The volume is host-wide and stays
// in force after the game is left. The game's clips carry their own levels, so full volume is
// what keeps them at the house level and beside the other games'.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace skyhoop {

class SoundButton : public engine::Component {
public:
    static constexpr const char* kAudioOn = "Audio On";
    static constexpr float kOnVolume = 1;

    void OnCreate() override;
    void OnDestroy() override;

    static void TurnAll();
    static bool AudioOn() { return audioOn; }
    bool ShowsOn() const;

private:
    void Paint();

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> On;
    engine::Ref<engine::ui::Image> Off;

    static inline std::vector<engine::Ref<SoundButton>> soundButtons;
    static inline bool audioOn = true;
};

}  // namespace skyhoop

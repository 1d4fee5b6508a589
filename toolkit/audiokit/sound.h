#pragma once
// A sound that fills a play command each time it is played (a sequence picks its next entry).

#include "toolkit/audiokit/play_sound_command.h"

namespace AudioKit {

class Sound {
public:
    virtual ~Sound() = default;

    virtual void UpdatePlaySoundCommand(PlaySoundCommand& playSoundCommand) = 0;

    // Fills the sound's own command and returns it.
    const PlaySoundCommand& NextPlaySoundCommand() {
        UpdatePlaySoundCommand(playSoundCommand);
        return playSoundCommand;
    }
    const PlaySoundCommand& LastPlaySoundCommand() const { return playSoundCommand; }

protected:
    PlaySoundCommand playSoundCommand;
};

}  // namespace AudioKit

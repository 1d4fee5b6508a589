/*
 * Resets a command by assigning a fresh one, with the layer moved aside first.
 */
#include "toolkit/audiokit/play_sound_command.h"

namespace AudioKit {

void PlaySoundCommand::Clear() {
    std::shared_ptr<SoundLayer> layer = std::move(soundlayer);
    *this = PlaySoundCommand{};
    soundlayer = std::move(layer);
}

}  // namespace AudioKit

#pragma once
// The game's one way to play a sound: through the helper library's sound player, at the main
// camera, once. None comes back for a missing clip, for a clip already started this frame, when
// there is no main camera and while the player turned the sound off in the settings; callers that
// would tune the source skip that step.

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace tintroll {

class AudioPlayerHelper {
public:
    static engine::AudioSource* Play(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace tintroll

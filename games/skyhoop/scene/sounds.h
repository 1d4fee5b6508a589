#pragma once
// The game's synthesised clips.

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace skyhoop::sounds {

std::shared_ptr<engine::AudioClip> Flap();
std::shared_ptr<engine::AudioClip> Pass();
std::shared_ptr<engine::AudioClip> Bounce();
std::shared_ptr<engine::AudioClip> Crash();
std::shared_ptr<engine::AudioClip> Success();
// A swish combo; the screens raise its pitch with the combo.
std::shared_ptr<engine::AudioClip> Swish();
// The ball catching fire on a long combo.
std::shared_ptr<engine::AudioClip> Fire();
// The start of a run.
std::shared_ptr<engine::AudioClip> Whistle();

// An audio source with that clip on the object.
engine::AudioSource* Source(engine::Object* object, std::shared_ptr<engine::AudioClip> clip, float volume);

}  // namespace skyhoop::sounds

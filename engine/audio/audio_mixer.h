#pragma once
// A mixer asset: a tree of named groups under "Master" and named parameters that set group volumes
// in decibels (e.g. "SoundVolume" on the "Sound" group). Main thread only; group volumes themselves
// are safe to read from the mixing thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer_group.h"

namespace engine {

class AudioMixer {
public:
    static constexpr const char* kMasterGroup = "Master";

    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return master_; }

    // A new group under the named parent. A name already taken or an unknown parent is logged and
    // yields nullptr.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name,
                                              const std::string& parent = kMasterGroup);
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    std::vector<std::string> GroupNames() const;

    // Binds a parameter name to a group's volume; false (logged) when the group is unknown or the
    // name is already exposed.
    bool ExposeVolume(const std::string& parameter, const std::string& group);
    // Sets a parameter in dB (clamped to [-80, 20]); false (logged) for an unknown name or NaN.
    bool SetFloat(const std::string& parameter, float decibels);
    // False for an unknown name, leaving value alone.
    bool GetFloat(const std::string& parameter, float& decibels) const;
    // Puts the parameter back to 0 dB.
    bool ClearFloat(const std::string& parameter);

private:
    explicit AudioMixer(std::string name);

    std::string name_;
    std::shared_ptr<AudioMixerGroup> master_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> parameters_;
};

}  // namespace engine

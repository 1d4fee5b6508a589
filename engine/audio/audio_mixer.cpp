/*
 * Keeps a tree of groups in a map by name and binds parameter names to the groups whose volume
 * they drive. A group is looked up by name when a parameter is exposed; the parameter map then
 * shares the group itself, so SetFloat and GetFloat need one lookup. A group has to be added
 * before it can be a parent or be exposed. Failures come back as nullptr or false and leave both
 * maps as they were.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name)
    : name_(std::move(name)), master_(std::make_shared<AudioMixerGroup>(kMasterGroup, nullptr)) {
    // Master sits in the map like the others, so FindGroup finds it, AddGroup accepts it as a
    // parent and a second "Master" is refused.
    groups_.emplace(kMasterGroup, master_);
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    if (groups_.count(name)) {
        Log::Warning("Mixer '" + name_ + "': group '" + name + "' exists already");
        return nullptr;
    }
    auto up = groups_.find(parent);
    if (up == groups_.end()) {
        Log::Warning("Mixer '" + name_ + "': no parent group '" + parent + "' for '" + name + "'");
        return nullptr;
    }
    // The parent is fixed here and has to exist already, so groups cannot form a loop and
    // EffectiveGain's walk upwards ends.
    auto group = std::make_shared<AudioMixerGroup>(name, up->second);
    groups_.emplace(name, group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioMixer::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : groups_) names.push_back(name);
    return names;
}

bool AudioMixer::ExposeVolume(const std::string& parameter, const std::string& group) {
    auto target = FindGroup(group);
    if (!target) {
        Log::Warning("Mixer '" + name_ + "': cannot expose '" + parameter + "', no group '" + group + "'");
        return false;
    }
    if (!parameters_.emplace(parameter, std::move(target)).second) {
        Log::Warning("Mixer '" + name_ + "': parameter '" + parameter + "' is exposed already");
        return false;
    }
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        Log::Warning("Mixer '" + name_ + "': no exposed parameter '" + parameter + "'");
        return false;
    }
    if (std::isnan(decibels)) {
        Log::Warning("Mixer '" + name_ + "': '" + parameter + "' set to NaN, ignored");
        return false;
    }
    it->second->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    // Reads the group, not the last value passed to SetFloat: after 30 dB this gives 20, and two
    // parameters on one group read the same.
    decibels = it->second->VolumeDecibels();
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    return SetFloat(parameter, 0.0f);
}

}  // namespace engine

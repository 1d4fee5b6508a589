/*
 * Builds the lists of states, layers and parameters that animators resolve by name. State and
 * parameter names are kept unique by refusing duplicates with a warning, because animators look
 * both up by name alone.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

AnimatorState& AnimatorLayer::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    // The clip passed with a duplicate name is dropped; the existing state keeps its own.
    if (AnimatorState* existing = State(name)) {
        Log::Warning("Animator layer '" + name_ + "' already has a state '" + name + "'");
        return *existing;
    }
    // A deque, so references returned earlier stay valid as more states are added.
    states_.emplace_back(name, std::move(clip));
    if (default_.empty()) default_ = name;
    return states_.back();
}

AnimatorState* AnimatorLayer::State(const std::string& name) {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const AnimatorState& s) { return s.Name() == name; });
    return it == states_.end() ? nullptr : &*it;
}

const AnimatorState* AnimatorLayer::State(const std::string& name) const {
    // The search changes nothing, so casting const away here is harmless.
    return const_cast<AnimatorLayer*>(this)->State(name);
}

void AnimatorLayer::SetDefaultState(const std::string& name) {
    if (!State(name)) {
        Log::Warning("Animator layer '" + name_ + "' has no state '" + name + "' to make the default");
        return;
    }
    default_ = name;
}

AnimatorController::AnimatorController() {
    // The shorthands call layers_.front(), which needs at least one layer.
    layers_.emplace_back("Base Layer");
}

void AnimatorController::AddParameter(AnimatorParameter parameter) {
    auto same = [&](const AnimatorParameter& p) { return p.name == parameter.name; };
    if (std::any_of(parameters_.begin(), parameters_.end(), same)) {
        Log::Warning("Animator controller already has a parameter '" + parameter.name + "'");
        return;
    }
    parameters_.push_back(std::move(parameter));
}

AnimatorLayer* AnimatorController::Layer(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= layers_.size()) {
        Log::Warning("Animator controller has no layer " + std::to_string(index));
        return nullptr;
    }
    return &layers_[static_cast<std::size_t>(index)];
}

AnimatorLayer& AnimatorController::AddLayer(const std::string& name) {
    // Layer names may repeat; Animator::GetLayerIndex then finds the first.
    return layers_.emplace_back(name);
}

}  // namespace engine

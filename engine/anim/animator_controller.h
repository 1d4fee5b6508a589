#pragma once
// The authored state machine that animators play: parameters, layers of named states with clips,
// and the transitions between them. Shared between animators; build it before animators use it
// (an animator resolves names when it first runs, and again after Animator::Rebind()).
//
//   auto c = AnimatorController::Create();
//   c->AddTrigger("success");
//   c->AddState("Idle", idleClip);
//   c->AddState("Success", successClip);
//   c->State("Idle")->AddTransition("Success").If("success");
//   c->State("Success")->AddTransition("Idle").ExitTime(1.0f);

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/state_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

class AnimatorTransition {
public:
    explicit AnimatorTransition(std::string destination) : destination_(std::move(destination)) {}

    // Conditions; all must hold. A trigger a taken transition tests is consumed.
    AnimatorTransition& If(const std::string& parameter) { return Add(ConditionMode::If, parameter, 0); }
    AnimatorTransition& IfNot(const std::string& parameter) {
        return Add(ConditionMode::IfNot, parameter, 0);
    }
    AnimatorTransition& Greater(const std::string& parameter, float v) {
        return Add(ConditionMode::Greater, parameter, v);
    }
    AnimatorTransition& Less(const std::string& parameter, float v) {
        return Add(ConditionMode::Less, parameter, v);
    }
    AnimatorTransition& Equals(const std::string& parameter, int v) {
        return Add(ConditionMode::Equals, parameter, static_cast<float>(v));
    }
    AnimatorTransition& NotEqual(const std::string& parameter, int v) {
        return Add(ConditionMode::NotEqual, parameter, static_cast<float>(v));
    }
    // Also waits until the state's normalised time reaches this value. Below 1 on a looping state
    // it is a point in every cycle; otherwise any time from then on.
    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime_ = true;
        exitTime_ = normalizedTime;
        return *this;
    }
    // Where the destination starts, in its normalised time.
    AnimatorTransition& Offset(float normalizedTime) {
        offset_ = normalizedTime;
        return *this;
    }
    // Transitions from any state only: whether it may restart the state it leads to.
    AnimatorTransition& CanTransitionToSelf(bool can) {
        canTransitionToSelf_ = can;
        return *this;
    }

    const std::string& Destination() const { return destination_; }
    const std::vector<AnimatorCondition>& Conditions() const { return conditions_; }
    bool HasExitTime() const { return hasExitTime_; }
    float GetExitTime() const { return exitTime_; }
    float GetOffset() const { return offset_; }
    bool GetCanTransitionToSelf() const { return canTransitionToSelf_; }

private:
    AnimatorTransition& Add(ConditionMode mode, const std::string& parameter, float threshold) {
        conditions_.push_back({mode, parameter, threshold});
        return *this;
    }

    std::string destination_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1;
    float offset_ = 0;
    bool canTransitionToSelf_ = false;
};

class AnimatorState {
public:
    AnimatorState(std::string name, std::shared_ptr<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& Name() const { return name_; }
    // None: an empty state that lasts one second and drives nothing.
    const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { clip_ = std::move(clip); }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // A float parameter that multiplies the speed; empty for none.
    const std::string& SpeedParameter() const { return speedParameter_; }
    void SetSpeedParameter(std::string parameter) { speedParameter_ = std::move(parameter); }

    // Tested in the order added; the first that holds is taken.
    AnimatorTransition& AddTransition(const std::string& destination) {
        transitions_.emplace_back(destination);
        return transitions_.back();
    }
    const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }

    // Returns the prototype, whose fields may be set; each animator copies it.
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto proto = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *proto;
        behaviours_.push_back(
            [proto]() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(*proto); });
        return ref;
    }
    const std::vector<std::function<std::unique_ptr<StateBehaviour>()>>& BehaviourFactories() const {
        return behaviours_;
    }

private:
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float speed_ = 1;
    std::string speedParameter_;
    std::deque<AnimatorTransition> transitions_;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours_;
};

class AnimatorLayer {
public:
    explicit AnimatorLayer(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The first state added is the default until another is named. A duplicate name is logged and
    // the existing state returned.
    AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip = nullptr);
    AnimatorState* State(const std::string& name);
    const AnimatorState* State(const std::string& name) const;
    const std::deque<AnimatorState>& States() const { return states_; }
    // An unknown name is logged and the default kept.
    void SetDefaultState(const std::string& name);
    const std::string& DefaultState() const { return default_; }
    // Tested before the current state's own transitions.
    AnimatorTransition& AddAnyStateTransition(const std::string& destination) {
        anyState_.emplace_back(destination);
        return anyState_.back();
    }
    const std::deque<AnimatorTransition>& AnyStateTransitions() const { return anyState_; }
    // How much of this layer's pose is laid over the layers before it, 0 to 1.
    float DefaultWeight() const { return weight_; }
    void SetDefaultWeight(float weight) { weight_ = weight; }

private:
    std::string name_;
    std::deque<AnimatorState> states_;
    std::string default_;
    std::deque<AnimatorTransition> anyState_;
    float weight_ = 1;
};

class AnimatorController {
public:
    AnimatorController();
    static std::shared_ptr<AnimatorController> Create() { return std::make_shared<AnimatorController>(); }

    // A name already taken is logged and left as it was.
    void AddFloat(const std::string& name, float defaultValue = 0) {
        AddParameter({name, AnimatorParameterType::Float, defaultValue});
    }
    void AddInt(const std::string& name, int defaultValue = 0) {
        AddParameter({name, AnimatorParameterType::Int, static_cast<float>(defaultValue)});
    }
    void AddBool(const std::string& name, bool defaultValue = false) {
        AddParameter({name, AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
    }
    void AddTrigger(const std::string& name) { AddParameter({name, AnimatorParameterType::Trigger, 0}); }
    void AddParameter(AnimatorParameter parameter);
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }

    // Layer 0, "Base Layer", always exists.
    AnimatorLayer& AddLayer(const std::string& name);
    // None (logged) for an index out of range.
    AnimatorLayer* Layer(int index);
    const std::deque<AnimatorLayer>& Layers() const { return layers_; }

    // Shorthands for the base layer.
    AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip = nullptr) {
        return layers_.front().AddState(name, std::move(clip));
    }
    AnimatorState* State(const std::string& name) { return layers_.front().State(name); }

private:
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorLayer> layers_;
};

}  // namespace engine

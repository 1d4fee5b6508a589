#pragma once
// Plays an AnimatorController on its object: per layer, one current state whose clip poses the
// object and its children, with parameters that drive the transitions between states.
//
// The animation system advances it once a frame after per-frame hooks. A state change requested by
// Play takes effect at the next update; Update(0) runs one at once and applies the pose.
//
// Per layer and update: a requested Play (or, at first, the default state) is entered; a pending
// enter hook runs; time advances and the clip's events between the old and new time fire; the
// first transition that holds is taken (exit hooks, then enter hooks of the new state); the pose is
// written; update hooks run unless the state was entered in this update. A hook that disables or
// destroys the animator ends the update there. Enter hooks are pending until they return, so an
// Update(0) called from an enter hook runs the enter hooks of that state again.
//
// Transitions switch at once (no cross-fade). Layers after the first lay their pose over the ones
// before by their weight.

#include <deque>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/clip_binding.h"

namespace engine {

class Animator : public AnimatedComponent {
public:
    // Play's default: keep the time when the layer is in that state already, else start at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller) {
        SetController(std::move(controller));
    }

    // Reads the controller now: every layer starts over in its default state at the next update and
    // parameters take their defaults. Called from a hook or event, this and Rebind wait until the
    // update ends.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    // Reads the controller again after it was edited, and looks clip paths up again. Layers stay in
    // the states of the same names and parameters keep their values.
    void Rebind();

    // Parameters. An unknown name or a parameter of another type is logged once and ignored.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Stays set until a transition that tests it is taken, or until reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return parameterIndex_.count(name) != 0; }

    // Enters the state at the next update. Layer -1 plays it on every layer that has a state of
    // that name. A state that does not exist is logged and nothing changes.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // Advances by deltaTime seconds (times the speeds) now.
    void Update(float deltaTime);
    void Advance(float deltaTime) override { Update(deltaTime); }

    // The state a layer is in; before the first update, its default state at time 0.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    bool HasState(int layer, const std::string& state) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 for an unknown name.
    int GetLayerIndex(const std::string& name) const;
    // Layer 0 always weighs 1.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Multiplies every state's speed.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // When false (the default), an animator enabled again after being disabled starts over: default
    // states, default parameters.
    bool KeepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // This animator's copy of a state behaviour: the first of that type in any state.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_)
            for (const auto& state : layer.states)
                for (const auto& b : state.behaviours)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Condition {
        ConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        const AnimatorTransition* source;
        int destination;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* source;
        int speedParameter = -1;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> anyState;
        int defaultState = -1;
        float defaultWeight = 1;
        // Playback.
        int state = -1;
        float time = 0;  // seconds in the state, unwrapped
        bool enterPending = false;
        bool eventsFromStart = false;
        int pendingState = -1;
        float pendingTime = 0;
        float weight = 1;
    };

    void Resolve(bool keepPlayback);
    std::vector<Transition> ResolveTransitions(const std::deque<AnimatorTransition>& source,
                                               const Layer& layer, const std::string& from);
    int StateIndex(const Layer& layer, const std::string& name) const;
    int ParameterFor(const std::string& name, AnimatorParameterType type, bool triggerOrBool) const;
    void ResetPlayback();

    template <class StopCheck>
    void UpdateLayer(std::size_t index, float deltaTime, const StopCheck& stopped);
    template <class StopCheck>
    void RunHooks(std::size_t layer, int hook, const StopCheck& stopped);
    void EnterState(Layer& layer, int state, float normalizedTime);
    const Transition* FindTransition(const Layer& layer, float before, float after, bool fromStart) const;
    bool ConditionsHold(const Transition& t) const;
    float StateLength(const State& state) const;
    float StateSpeed(const Layer& layer) const;
    AnimatorStateInfo Info(const Layer& layer, int state, float time) const;
    void Sample(std::size_t layer);
    void WarnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<float> values_;
    std::unordered_map<std::string, int> parameterIndex_;
    ClipBindings bindings_;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    bool wasDisabled_ = false;
    int depth_ = 0;
    bool deferredRebind_ = false;
    bool deferredController_ = false;
    std::shared_ptr<AnimatorController> nextController_;
    unsigned long long generation_ = 0;  // bumped when the resolved data are replaced
    mutable std::set<std::string> warned_;
};

}  // namespace engine

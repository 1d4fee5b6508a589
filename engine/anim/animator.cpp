/*
 * Turns a shared controller into arrays of layers, states and parameter values that refer to each
 * other by index, then steps the layers through them. Resolve builds the arrays; the parameter
 * setters write to values_ and Play leaves a request in the layer, and UpdateLayer acts on both
 * later. Update takes the layers in index order, and UpdateLayer enters states, runs hooks, picks
 * a transition and writes the pose. Hooks and clip events may call back into the animator, so
 * depth_ marks an update in progress and the arrays are not replaced until the outermost Update
 * has finished.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// Hooks that call Update from within Update: deep enough for any sane use, short of a stack overflow.
constexpr int kMaxNesting = 8;

enum Hook { kEnter, kUpdate, kExit };

const char* HookName(int hook) {
    return hook == kEnter ? "OnStateEnter" : hook == kUpdate ? "OnStateUpdate" : "OnStateExit";
}

// Whether a normalised exit time is passed between two normalised times of a state.
bool ExitTimeReached(float exitTime, float before, float after, bool fromStart, bool looping) {
    // Time is unwrapped, so here it only has to be at or past the point, and the test stays true
    // on later updates until a transition is taken.
    if (!looping || exitTime >= 1) return after >= exitTime;
    // A point in every cycle: exitTime + k for k = 0, 1, ...
    float a = before - exitTime, b = after - exitTime;
    // k is the first cycle whose exit point may count. The start time itself counts for a state
    // just entered; otherwise the update before has covered it. With exitTime 0.75, a step from
    // 1.5 to 1.8 gives a = 0.75, b = 1.05 and k = 1, so the point at 1.75 is passed. From 1.8 to
    // 2.5, k is 2 and b is 1.75, so none is.
    float k = fromStart ? std::ceil(a) : std::floor(a) + 1;
    // The clamp leaves out points before time 0: a step from -1 to -0.1 would otherwise match the
    // point at -0.25.
    return std::max(k, 0.0f) <= b;
}

}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // UpdateLayer holds references into layers_ while hooks run, and Resolve would leave them
    // dangling. If several controllers are set during one update the last wins, and Controller()
    // returns the old one until the update ends.
    if (depth_ > 0) {
        nextController_ = std::move(controller);
        deferredController_ = true;
        return;
    }
    controller_ = std::move(controller);
    Resolve(false);
}

void Animator::Rebind() {
    if (depth_ > 0) {
        deferredRebind_ = true;
        return;
    }
    Resolve(true);
}

int Animator::StateIndex(const Layer& layer, const std::string& name) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].source->Name() == name) return static_cast<int>(i);
    return -1;
}

std::vector<Animator::Transition> Animator::ResolveTransitions(const std::deque<AnimatorTransition>& source,
                                                               const Layer& layer, const std::string& from) {
    std::vector<Transition> out;
    for (const AnimatorTransition& t : source) {
        std::string label = "Animator transition " + from + " -> " + t.Destination() + ": ";
        int destination = StateIndex(layer, t.Destination());
        if (destination < 0) {
            Log::Warning(label + "no such state in layer '" + layer.name + "'");
            continue;
        }
        // ConditionsHold is true for an empty list, so without an exit time such a transition
        // would fire at every update.
        if (!t.HasExitTime() && t.Conditions().empty()) {
            Log::Warning(label + "it has neither conditions nor an exit time and is ignored");
            continue;
        }
        // The pointer stays good because the controller's deque only grows at its end and
        // controller_ keeps the controller alive. Exit time and offset are read through it, so
        // edits to them show without a Rebind; the destination and conditions are copied and need
        // one.
        Transition resolved{&t, destination, {}};
        bool valid = true;
        for (const AnimatorCondition& c : t.Conditions()) {
            auto it = parameterIndex_.find(c.parameter);
            if (it == parameterIndex_.end()) {
                Log::Warning(label + "no parameter '" + c.parameter + "'");
                // One unknown parameter drops the whole transition. Leaving out just that
                // condition would let the transition fire more readily than it was written to.
                valid = false;
                break;
            }
            resolved.conditions.push_back({c.mode, it->second, c.threshold});
        }
        if (valid) out.push_back(std::move(resolved));
    }
    return out;
}

// Moves the old arrays aside, builds new ones from the controller and, for a Rebind, copies
// playback back by name. Without a controller the arrays stay empty, so LayerCount() is 0 and
// Update returns at once.
void Animator::Resolve(bool keepPlayback) {
    std::vector<Layer> old = std::move(layers_);
    std::vector<float> oldValues = std::move(values_);
    std::unordered_map<std::string, int> oldIndex = std::move(parameterIndex_);
    layers_.clear();
    values_.clear();
    parameterIndex_.clear();
    bindings_.Clear();
    ++generation_;
    if (!controller_) return;

    const auto& parameters = controller_->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        parameterIndex_[parameters[i].name] = static_cast<int>(i);
        float value = parameters[i].defaultValue;
        auto kept = oldIndex.find(parameters[i].name);
        if (keepPlayback && kept != oldIndex.end()) value = oldValues[kept->second];
        values_.push_back(value);
    }

    for (const AnimatorLayer& source : controller_->Layers()) {
        Layer& layer = layers_.emplace_back();
        layer.name = source.Name();
        layer.defaultWeight = layer.weight = source.DefaultWeight();
        for (const AnimatorState& s : source.States()) {
            State& state = layer.states.emplace_back();
            state.source = &s;
            if (!s.SpeedParameter().empty()) {
                auto it = parameterIndex_.find(s.SpeedParameter());
                if (it == parameterIndex_.end() ||
                    parameters[it->second].type != AnimatorParameterType::Float)
                    Log::Warning("Animator state '" + s.Name() + "': speed parameter '" + s.SpeedParameter() +
                                 "' is not a float parameter");
                else
                    state.speedParameter = it->second;
            }
            // Behaviours are made anew on each Resolve, so after a Rebind pointers from
            // GetBehaviour are stale and fields changed on the old copies are gone.
            for (const auto& make : s.BehaviourFactories()) state.behaviours.push_back(make());
        }
        // A second pass, because a transition may lead to a state added later in the layer, and
        // StateIndex finds only states already in layer.states.
        for (std::size_t i = 0; i < source.States().size(); ++i)
            layer.states[i].transitions =
                ResolveTransitions(source.States()[i].Transitions(), layer, source.States()[i].Name());
        layer.anyState = ResolveTransitions(source.AnyStateTransitions(), layer, "(any state)");
        layer.defaultState = StateIndex(layer, source.DefaultState());
    }

    // The old states point into the controller they were built from, which SetController may just
    // have released. They are read below only for a Rebind, where the controller is still the
    // same.
    if (!keepPlayback) return;
    for (std::size_t i = 0; i < layers_.size() && i < old.size(); ++i) {
        const Layer& was = old[i];
        Layer& now = layers_[i];
        if (was.state < 0) continue;
        int state = StateIndex(now, was.states[was.state].source->Name());
        if (state < 0) continue;
        now.state = state;
        now.time = was.time;
        now.weight = was.weight;
    }
}

// Puts layers back to "not entered", so the next update enters the default state with its enter
// hooks; no exit hooks run. pendingState is left alone, so a Play requested while disabled still
// takes effect.
void Animator::ResetPlayback() {
    for (Layer& layer : layers_) {
        layer.state = -1;
        layer.time = 0;
        layer.enterPending = false;
        layer.weight = layer.defaultWeight;
    }
    if (!controller_) return;
    const auto& parameters = controller_->Parameters();
    for (std::size_t i = 0; i < parameters.size() && i < values_.size(); ++i)
        values_[i] = parameters[i].defaultValue;
}

void Animator::OnEnable() {
    AnimatedComponent::OnEnable();
    // The first enable resets nothing, so parameters and layer weights set before it are kept.
    if (wasDisabled_ && !keepStateOnDisable_) ResetPlayback();
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    wasDisabled_ = true;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // insert reports whether the key was new, so a mistake repeated every frame is logged once per
    // animator. Callers prefix their keys so that different problems with one name do not hide
    // each other.
    if (warned_.insert(key).second) Log::Warning("Animator on '" + object().Path() + "': " + text);
}

int Animator::ParameterFor(const std::string& name, AnimatorParameterType type, bool triggerOrBool) const {
    auto it = parameterIndex_.find(name);
    if (it == parameterIndex_.end()) {
        WarnOnce("?" + name, "no parameter '" + name + "'");
        return -1;
    }
    // controller_ is set whenever parameterIndex_ has entries, and the controller only appends
    // parameters, so a resolved index stays valid after it is edited.
    AnimatorParameterType actual = controller_->Parameters()[it->second].type;
    bool fits = actual == type || (triggerOrBool && (actual == AnimatorParameterType::Bool ||
                                                     actual == AnimatorParameterType::Trigger));
    if (!fits) {
        WarnOnce("!" + name, "parameter '" + name + "' is of another type");
        return -1;
    }
    return it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int i = ParameterFor(name, AnimatorParameterType::Float, false); i >= 0) values_[i] = value;
}
float Animator::GetFloat(const std::string& name) const {
    int i = ParameterFor(name, AnimatorParameterType::Float, false);
    return i >= 0 ? values_[i] : 0.0f;
}
void Animator::SetInt(const std::string& name, int value) {
    // All parameter types share one float array; whole numbers are exact up to 16777216 in size.
    if (int i = ParameterFor(name, AnimatorParameterType::Int, false); i >= 0)
        values_[i] = static_cast<float>(value);
}
int Animator::GetInt(const std::string& name) const {
    int i = ParameterFor(name, AnimatorParameterType::Int, false);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParameterFor(name, AnimatorParameterType::Bool, false); i >= 0)
        values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    int i = ParameterFor(name, AnimatorParameterType::Bool, false);
    return i >= 0 && values_[i] != 0;
}
void Animator::SetTrigger(const std::string& name) {
    if (int i = ParameterFor(name, AnimatorParameterType::Trigger, false); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParameterFor(name, AnimatorParameterType::Trigger, false); i >= 0) values_[i] = 0;
}
bool Animator::GetTrigger(const std::string& name) const {
    int i = ParameterFor(name, AnimatorParameterType::Trigger, false);
    return i >= 0 && values_[i] != 0;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (layer < -1 || layer >= LayerCount()) {
        WarnOnce("layer" + std::to_string(layer), "no layer " + std::to_string(layer));
        return;
    }
    // A NaN would pass into layer.time and stay there through every later addition.
    if (std::isnan(normalizedTime)) normalizedTime = 0;
    bool found = false;
    for (int i = 0; i < LayerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        Layer& l = layers_[i];
        int index = StateIndex(l, state);
        if (index < 0) continue;
        found = true;
        // A layer not yet updated counts as being in its default state. With kKeepTime, asking for
        // the current state also cancels an earlier request: in Idle, Play("Run") and then
        // Play("Idle") runs no hooks. An explicit time restarts the state even if it is current.
        int current = l.state >= 0 ? l.state : l.defaultState;
        if (normalizedTime == kKeepTime && current == index) {
            l.pendingState = -1;  // stay where it is
            continue;
        }
        l.pendingState = index;
        l.pendingTime = normalizedTime == kKeepTime ? 0 : normalizedTime;
    }
    if (!found) WarnOnce("state" + state, "no state '" + state + "'");
}

float Animator::StateLength(const State& state) const {
    const auto& clip = state.source->Clip();
    // Never 0, since Info and UpdateLayer divide by it.
    return clip && clip->Length() > 0 ? clip->Length() : 1.0f;
}

float Animator::StateSpeed(const Layer& layer) const {
    const State& s = layer.states[layer.state];
    float multiplier = s.speedParameter >= 0 ? values_[s.speedParameter] : 1.0f;
    return s.source->Speed() * multiplier;
}

AnimatorStateInfo Animator::Info(const Layer& layer, int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const State& s = layer.states[state];
    info.name = s.source->Name();
    info.length = StateLength(s);
    // Not wrapped for loops: 3 seconds into a 2 second clip gives 1.5.
    info.normalizedTime = time / info.length;
    float multiplier = s.speedParameter >= 0 ? values_[s.speedParameter] : 1.0f;
    info.speed = s.source->Speed() * multiplier;
    info.loop = s.source->Clip() && s.source->Clip()->IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        WarnOnce("layer" + std::to_string(layer), "no layer " + std::to_string(layer));
        return {};
    }
    const Layer& l = layers_[layer];
    return l.state >= 0 ? Info(l, l.state, l.time) : Info(l, l.defaultState, 0);
}

bool Animator::HasState(int layer, const std::string& state) const {
    return layer >= 0 && layer < LayerCount() && StateIndex(layers_[layer], state) >= 0;
}

int Animator::GetLayerIndex(const std::string& name) const {
    for (int i = 0; i < LayerCount(); ++i)
        if (layers_[i].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return layer == 0 ? 1.0f : layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= LayerCount()) return;
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Sets the playback fields but runs no hooks; the caller does that through RunHooks. An offset of
// 0.25 into a 2 second clip starts at 0.5 seconds.
void Animator::EnterState(Layer& layer, int state, float normalizedTime) {
    layer.state = state;
    layer.time = normalizedTime * StateLength(layer.states[state]);
    layer.enterPending = true;
    layer.eventsFromStart = true;
}

bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        float v = values_[c.parameter];
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v != 0;
                break;
            case ConditionMode::IfNot:
                holds = v == 0;
                break;
            case ConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case ConditionMode::Less:
                holds = v < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Returns the first transition that is ready, or null. An exit time on an any-state transition is
// measured against the current state. The pointer leads into the layer and lasts until the next
// Resolve.
const Animator::Transition* Animator::FindTransition(const Layer& layer, float before, float after,
                                                     bool fromStart) const {
    const State& current = layer.states[layer.state];
    bool looping = current.source->Clip() && current.source->Clip()->IsLooping();
    auto ready = [&](const Transition& t) {
        if (t.source->HasExitTime() &&
            !ExitTimeReached(t.source->GetExitTime(), before, after, fromStart, looping))
            return false;
        return ConditionsHold(t);
    };
    for (const Transition& t : layer.anyState) {
        // Without this, a bool that stays true would restart the destination at every update.
        if (t.destination == layer.state && !t.source->GetCanTransitionToSelf()) continue;
        if (ready(t)) return &t;
    }
    for (const Transition& t : current.transitions)
        if (ready(t)) return &t;
    return nullptr;
}

void Animator::Sample(std::size_t index) {
    Layer& l = layers_[index];
    const auto& clip = l.states[l.state].source->Clip();
    if (!clip) return;
    float weight = index == 0 ? 1.0f : l.weight;
    bindings_.For(object(), clip).Apply(clip->ClipTime(l.time), weight);
}

template <class StopCheck>
void Animator::RunHooks(std::size_t index, int hook, const StopCheck& stopped) {
    Layer& l = layers_[index];
    // Kept for the whole loop, since a hook may call Update and move the layer to another state;
    // the remaining hooks still belong to this one.
    int state = l.state;
    auto& behaviours = l.states[state].behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        // Built again for each behaviour, because the hook before may have changed the time or a
        // speed parameter.
        AnimatorStateInfo info = Info(l, state, l.time);
        StateBehaviour& b = *behaviours[i];
        int layerIndex = static_cast<int>(index);
        Guard(this, HookName(hook), [&] {
            if (hook == kEnter)
                b.OnStateEnter(*this, info, layerIndex);
            else if (hook == kUpdate)
                b.OnStateUpdate(*this, info, layerIndex);
            else
                b.OnStateExit(*this, info, layerIndex);
        });
        // Returning here leaves enterPending set, so enter hooks cut short run again at the next
        // update, from the first behaviour.
        if (stopped()) return;
    }
    if (hook == kEnter) l.enterPending = false;
}

template <class StopCheck>
void Animator::UpdateLayer(std::size_t index, float deltaTime, const StopCheck& stopped) {
    Layer& l = layers_[index];
    if (l.pendingState >= 0) {
        int target = l.pendingState;
        // Cleared before the exit hooks, so an Update called from one of them does not take the
        // same request again.
        l.pendingState = -1;
        // A state whose enter hooks never finished gets no exit hooks.
        if (l.state >= 0 && !l.enterPending) {
            RunHooks(index, kExit, stopped);
            if (stopped()) return;
        }
        EnterState(l, target, l.pendingTime);
    } else if (l.state < 0) {
        if (l.defaultState < 0) return;  // a layer without states
        EnterState(l, l.defaultState, 0);
    }

    // Saved first because RunHooks clears enterPending; it is needed below to count an exit time
    // at the very start and to skip the update hooks.
    bool entered = l.enterPending;
    if (l.enterPending) {
        RunHooks(index, kEnter, stopped);
        if (stopped()) return;
    }

    float before = l.time;
    float speed = StateSpeed(l) * speed_;
    l.time += deltaTime * speed;
    const auto& clip = l.states[l.state].source->Clip();
    if (clip && speed >= 0) {
        bool fromStart = l.eventsFromStart;
        // Cleared before the events fire, so an Update called from an event does not fire those at
        // the start time again.
        l.eventsFromStart = false;
        bindings_.For(object(), clip).FireEvents(before, l.time, fromStart);
        if (stopped()) return;
    }
    l.eventsFromStart = false;

    float length = StateLength(l.states[l.state]);
    if (const Transition* t = FindTransition(l, before / length, l.time / length, entered)) {
        // Triggers are consumed before the hooks, so one set by a hook survives. Layers share
        // values_, so a trigger used up by one layer is no longer set for the layers after it.
        for (const Condition& c : t->conditions)
            if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
                values_[c.parameter] = 0;
        int destination = t->destination;
        float offset = t->source->GetOffset();
        RunHooks(index, kExit, stopped);
        if (stopped()) return;
        // Time past the exit point is dropped: leaving a 1 second state at 1.05 starts the next at
        // its offset, not 0.05 later. It first advances at the next update.
        EnterState(l, destination, offset);
        RunHooks(index, kEnter, stopped);
        if (stopped()) return;
        entered = true;
    }

    // The pose comes before the update hooks, so what they write to the object is not overwritten
    // by this layer, though later layers still lay theirs on top.
    Sample(index);
    if (stopped()) return;
    if (!entered) RunHooks(index, kUpdate, stopped);
}

void Animator::Update(float deltaTime) {
    if (layers_.empty()) return;
    // An infinite or NaN step would spoil layer.time for good; as 0 it still runs hooks and writes
    // the pose.
    if (!std::isfinite(deltaTime)) deltaTime = 0;
    if (depth_ >= kMaxNesting) {
        WarnOnce("nesting", "Update called from its own hooks too deeply; ignored");
        return;
    }
    ++depth_;
    const unsigned long long generation = generation_;
    // An Update called by hand on a disabled animator runs through; being disabled ends it only if
    // the animator was running at the start.
    const bool wasRunning = IsActiveAndEnabled();
    auto stopped = [&] {
        return !IsAlive() || generation != generation_ || (wasRunning && !IsActiveAndEnabled());
    };
    for (std::size_t i = 0; i < layers_.size() && !stopped(); ++i) UpdateLayer(i, deltaTime, stopped);
    --depth_;

    // Only the outermost call gets here with depth_ at 0, when no UpdateLayer is using the arrays.
    // A new controller is resolved from scratch, which makes a waiting Rebind needless.
    if (depth_ == 0 && IsAlive()) {
        if (deferredController_) {
            deferredController_ = false;
            deferredRebind_ = false;
            SetController(std::move(nextController_));
        } else if (deferredRebind_) {
            deferredRebind_ = false;
            Rebind();
        }
    }
}

}  // namespace engine

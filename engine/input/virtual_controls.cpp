/*
 * Answers axis and button queries by name from the key, mouse and pointer trackers, which it reads
 * through references, so they must outlive it. Update belongs after those trackers have taken in
 * the frame: it stores the mouse and wheel motion and eases the key part of each axis. Axis
 * queries then add the unsmoothed motion. Refresh runs first in Update and in the lookups, and
 * rebuilds the bindings when the settings version has changed.
 */
#include "engine/input/virtual_controls.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

bool AnyHeld(const PressTracker<std::string>& keys, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& k) { return keys.Held(k); });
}

bool PointerIs(const PointerTracker& pointer, PressEdge edge) {
    switch (edge) {
        case PressEdge::Held:
            return pointer.Held();
        case PressEdge::Down:
            return pointer.Down();
        case PressEdge::Up:
            return pointer.Up();
    }
    return false;
}

}  // namespace

VirtualControls::VirtualControls(const PressTracker<std::string>& keys, const PressTracker<int>& mouse,
                                 const PointerTracker& pointer)
    : keys_(keys), mouse_(mouse), pointer_(pointer) {}

void VirtualControls::Refresh() {
    if (loaded_ && settingsVersion_ == Settings::Version()) return;
    loaded_ = true;
    settingsVersion_ = Settings::Version();
    ControlBindings bindings = ControlBindings::Load();
    std::map<std::string, AxisState, std::less<>> axes;
    for (auto& [name, binding] : bindings.axes) {
        // An axis that stays keeps where it had eased to.
        AxisState* old = FindAxis(name);
        axes.emplace(name, AxisState{std::move(binding), old ? old->smoothed : 0.0f});
    }
    // Replaced only now because FindAxis searches the old axes_ in the loop above. Pointers from
    // FindAxis do not survive this, so LookUpAxis refreshes before it searches.
    axes_ = std::move(axes);
    buttons_ = std::move(bindings.buttons);
}

VirtualControls::AxisState* VirtualControls::FindAxis(std::string_view name) {
    auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : &it->second;
}

// Several held keys on one side count once, and both sides held cancel out: -1 + 1 reads 0, just
// like no key.
float VirtualControls::KeyValue(const AxisBinding& axis) const {
    float value = 0.0f;
    if (AnyHeld(keys_, axis.negative)) value -= 1.0f;
    if (AnyHeld(keys_, axis.positive)) value += 1.0f;
    return value;
}

float VirtualControls::MotionValue(const AxisBinding& axis) const {
    float value = 0.0f;
    for (const AxisBinding::MotionTerm& term : axis.motions) {
        switch (term.motion) {
            case Motion::MouseX:
                value += mouseDelta_.x * term.factor;
                break;
            case Motion::MouseY:
                value += mouseDelta_.y * term.factor;
                break;
            case Motion::Wheel:
                value += wheel_ * term.factor;
                break;
        }
    }
    return value;
}

void VirtualControls::Update(float dt, glm::vec2 mouseDelta, float wheel) {
    Refresh();
    mouseDelta_ = mouseDelta;
    wheel_ = wheel;
    // A negative frame time counts as zero, so the easing below gets no negative step.
    dt = std::max(dt, 0.0f);
    for (auto& [name, axis] : axes_) {
        float& value = axis.smoothed;
        float target = KeyValue(axis.binding);
        if (target == 0.0f) {
            value = MoveTowards(value, 0.0f, kGravity * dt);
        } else {
            // Reversing starts from the middle: at 0.6 with the target at -1 the product is -0.6,
            // so the value jumps to 0 and eases towards -1 from there.
            if (value * target < 0.0f) value = 0.0f;
            value = MoveTowards(value, target, kSensitivity * dt);
        }
    }
}

void VirtualControls::Clear() {
    for (auto& [name, axis] : axes_) axis.smoothed = 0.0f;
    mouseDelta_ = glm::vec2(0.0f);
    wheel_ = 0;
}

void VirtualControls::ReportUnknown(std::string_view kind, std::string_view name) {
    std::string key = std::string(kind) + ":" + std::string(name);
    // Queries may repeat every frame, so a name is logged the first time only. The kind is part of
    // the key: an axis and a button with the same unknown name each get a message.
    if (reported_.insert(key).second) {
        Log::Error("unknown input " + std::string(kind) + " '" + std::string(name) +
                   "'; it reads as nothing held");
    }
}

const VirtualControls::AxisState* VirtualControls::LookUpAxis(std::string_view name) {
    Refresh();
    const AxisState* axis = FindAxis(name);
    if (!axis) ReportUnknown("axis", name);
    return axis;
}

float VirtualControls::Axis(std::string_view name) {
    const AxisState* axis = LookUpAxis(name);
    // Motion is added at full size and not clamped, so the result can leave -1..1: an eased 1 plus
    // a mouse move of 4 at factor 0.1 reads 1.4.
    return axis ? axis->smoothed + MotionValue(axis->binding) : 0.0f;
}

float VirtualControls::AxisRaw(std::string_view name) {
    const AxisState* axis = LookUpAxis(name);
    return axis ? KeyValue(axis->binding) + MotionValue(axis->binding) : 0.0f;
}

bool VirtualControls::ButtonIs(std::string_view name, PressEdge edge) {
    Refresh();
    auto it = buttons_.find(name);
    if (it == buttons_.end()) {
        ReportUnknown("button", name);
        return false;
    }
    const ButtonBinding& b = it->second;
    // Each source is tested alone, so the edges can overlap: with two bound keys, letting go of
    // one reads Up while the other still makes Held true.
    return (b.pointer && PointerIs(pointer_, edge)) ||
           std::any_of(b.keys.begin(), b.keys.end(),
                       [&](const std::string& k) { return keys_.Is(k, edge); }) ||
           std::any_of(b.mouseButtons.begin(), b.mouseButtons.end(),
                       [&](int m) { return mouse_.Is(m, edge); });
}

}  // namespace engine

#include "engine/input/virtual_controls.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

struct AxisBinding {
    std::string_view name;
    std::vector<std::string_view> negative;
    std::vector<std::string_view> positive;
};

struct ButtonBinding {
    std::string_view name;
    std::vector<std::string_view> keys;
    std::vector<int> mouseButtons;
};

namespace {

const std::array<AxisBinding, 2> kAxes{{
    {"Horizontal", {"left", "a"}, {"right", "d"}},
    {"Vertical", {"down", "s"}, {"up", "w"}},
}};

const std::array<ButtonBinding, 4> kButtons{{
    {"Fire1", {"leftcontrol"}, {0}},
    {"Jump", {"space"}, {}},
    {"Submit", {"return"}, {}},
    {"Cancel", {"escape"}, {}},
}};

bool AnyHeld(const PressTracker<std::string>& keys, const std::vector<std::string_view>& names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view k) { return keys.Held(k); });
}

}  // namespace

VirtualControls::VirtualControls(const PressTracker<std::string>& keys, const PressTracker<int>& mouse)
    : keys_(keys), mouse_(mouse), smoothed_(kAxes.size(), 0.0f) {}

float VirtualControls::Raw(const AxisBinding& axis) const {
    float value = 0.0f;
    if (AnyHeld(keys_, axis.negative)) value -= 1.0f;
    if (AnyHeld(keys_, axis.positive)) value += 1.0f;
    return value;
}

void VirtualControls::Update(float dt) {
    dt = std::max(dt, 0.0f);
    for (size_t i = 0; i < kAxes.size(); ++i) {
        float& value = smoothed_[i];
        float target = Raw(kAxes[i]);
        if (target == 0.0f) {
            value = MoveTowards(value, 0.0f, kGravity * dt);
        } else {
            if (value * target < 0.0f) value = 0.0f;
            value = MoveTowards(value, target, kSensitivity * dt);
        }
    }
}

void VirtualControls::Clear() {
    std::fill(smoothed_.begin(), smoothed_.end(), 0.0f);
}

void VirtualControls::ReportUnknown(std::string_view kind, std::string_view name) {
    std::string key = std::string(kind) + ":" + std::string(name);
    if (reported_.insert(key).second) {
        Log::Error("unknown input " + std::string(kind) + " '" + std::string(name) +
                   "'; it reads as nothing held");
    }
}

int VirtualControls::AxisIndex(std::string_view name) {
    for (size_t i = 0; i < kAxes.size(); ++i) {
        if (kAxes[i].name == name) return static_cast<int>(i);
    }
    ReportUnknown("axis", name);
    return -1;
}

float VirtualControls::Axis(std::string_view name) {
    int index = AxisIndex(name);
    return index < 0 ? 0.0f : smoothed_[index];
}

float VirtualControls::AxisRaw(std::string_view name) {
    int index = AxisIndex(name);
    return index < 0 ? 0.0f : Raw(kAxes[index]);
}

bool VirtualControls::ButtonIs(std::string_view name, PressEdge edge) {
    auto it = std::find_if(kButtons.begin(), kButtons.end(),
                           [&](const ButtonBinding& b) { return b.name == name; });
    if (it == kButtons.end()) {
        ReportUnknown("button", name);
        return false;
    }
    return std::any_of(it->keys.begin(), it->keys.end(),
                       [&](std::string_view k) { return keys_.Is(k, edge); }) ||
           std::any_of(it->mouseButtons.begin(), it->mouseButtons.end(),
                       [&](int m) { return mouse_.Is(m, edge); });
}

}  // namespace engine

// Axis and button definitions from settings: a definition reads as the terms it could read, in lower
// case and trimmed, with finite factors and mouse buttons 0 to 2, or as nothing, which keeps the
// default of its name.
// Seeds: fuzz/seeds/control_bindings/*
// Smoke mutations: 200000

#include <cmath>

#include "engine/core/settings.h"
#include "engine/input/control_bindings.h"
#include "fuzz/support/fuzz_support.h"

namespace {

bool Plain(const std::string& key) {
    if (key.empty() || key.front() == ' ' || key.front() == '\t' || key.back() == ' ' || key.back() == '\t')
        return false;
    for (char c : key)
        if ((c >= 'A' && c <= 'Z') || c == ',') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    fuzz::QuietEngine();
    const std::string_view text = fuzz::AsText(data, size);

    if (std::optional<AxisBinding> axis = ParseAxisBinding(text, "fuzz")) {
        FUZZ_CHECK(!axis->negative.empty() || !axis->positive.empty() || !axis->motions.empty());
        for (const std::string& key : axis->negative) FUZZ_CHECK(Plain(key));
        for (const std::string& key : axis->positive) FUZZ_CHECK(Plain(key));
        for (const AxisBinding::MotionTerm& m : axis->motions) FUZZ_CHECK(std::isfinite(m.factor));
    }
    const std::optional<ButtonBinding> button = ParseButtonBinding(text, "fuzz");
    if (button) {
        FUZZ_CHECK(!button->keys.empty() || !button->mouseButtons.empty() || button->pointer);
        for (const std::string& key : button->keys) FUZZ_CHECK(Plain(key));
        for (int mouse : button->mouseButtons) FUZZ_CHECK(mouse >= 0 && mouse <= 2);
    }

    // Through settings, as the game reads them: a definition of a default's name replaces it only when
    // it reads.
    Settings::Reset();
    Settings::Set(std::string(ControlBindings::kButtonPrefix) + "Jump", text);
    const ControlBindings bindings = ControlBindings::Load();
    FUZZ_CHECK(bindings.buttons.contains("Jump") && bindings.axes.contains("Horizontal"));
    if (!button) FUZZ_CHECK(bindings.buttons.at("Jump").keys == std::vector<std::string>{"space"});
    return 0;
}

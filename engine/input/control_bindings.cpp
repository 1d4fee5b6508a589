/*
 * Turns text definitions of axes and buttons into binding tables. Load parses the built-in
 * defaults first, then the settings, whose entries replace a default of the same name as a whole.
 * Both go through ParseTerms, which splits and normalises the text and hands each term to an axis
 * or button reader. Bad terms are logged and skipped, and a definition with no usable term yields
 * nothing, so the table entry already there survives.
 */
#include "engine/input/control_bindings.h"

#include <charconv>
#include <cmath>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

// Defaults use the same syntax as settings. Load dereferences their parse results unchecked, so
// each row must keep at least one readable term.
struct Default {
    const char* name;
    const char* terms;
};

constexpr Default kDefaultAxes[] = {
    {"Horizontal", "-left, -a, +right, +d"},
    {"Vertical", "-down, -s, +up, +w"},
    {"Mouse X", "mouse x"},
    {"Mouse Y", "mouse y"},
    {"Mouse ScrollWheel", "wheel"},
};

constexpr Default kDefaultButtons[] = {
    {"Fire1", "pointer, leftcontrol, left ctrl"},
    {"Jump", "space"},
    {"Submit", "return"},
    {"Cancel", "escape"},
};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The terms of a definition, trimmed and in lower case; empty ones dropped.
std::vector<std::string> Terms(std::string_view text) {
    // Splits at commas: " -Left, ,+d" gives "-left" and "+d". No term is empty, which lets
    // ReadAxisTerm call front() without a check. A comma itself can't be part of a key name.
    std::vector<std::string> terms;
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view term = Trim(text.substr(0, comma));
        if (!term.empty()) terms.push_back(ToLowerAscii(term));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return terms;
}

void RefuseTerm(std::string_view where, std::string_view term, std::string_view expected) {
    Log::Error("input: " + std::string(where) + ": '" + std::string(term) + "' is not " +
               std::string(expected) + "; left out");
}

std::optional<Motion> MotionNamed(std::string_view name) {
    if (name == "mouse x") return Motion::MouseX;
    if (name == "mouse y") return Motion::MouseY;
    if (name == "wheel") return Motion::Wheel;
    return std::nullopt;
}

// The whole text must be one finite number. "0.5x" stops early and is refused, as are "inf" and
// "nan", which from_chars accepts. It takes a leading minus but no plus, and ignores the locale.
std::optional<float> Factor(std::string_view text) {
    text = Trim(text);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Motions are tried before keys. "-mouse x*0.5" gives MouseX with factor -0.5, and plain "wheel"
// gives 0.1. For a motion the sign is optional; for a key it is required, as it picks the negative
// or positive list. A lone "+" is refused.
bool ReadAxisTerm(std::string_view term, AxisBinding& axis) {
    float sign = 1;
    bool hasSign = false;
    if (term.front() == '+' || term.front() == '-') {
        sign = term.front() == '-' ? -1.0f : 1.0f;
        hasSign = true;
        term = Trim(term.substr(1));
    }
    // Text before a star that names no motion leaves the term whole, so "+*" still binds the key
    // "*".
    const size_t star = term.rfind('*');
    if (std::optional<Motion> motion =
            MotionNamed(star == std::string_view::npos ? term : Trim(term.substr(0, star)))) {
        std::optional<float> factor =
            star == std::string_view::npos ? ControlBindings::kMotionFactor : Factor(term.substr(star + 1));
        if (!factor) return false;
        axis.motions.push_back({*motion, sign * *factor});
        return true;
    }
    if (!hasSign || term.empty()) return false;
    (sign < 0 ? axis.negative : axis.positive).emplace_back(term);
    return true;
}

// Terms that are neither pointer nor start with "mouse " are taken as key names unchecked, so a
// misspelt key is not logged here. "mouse 1" adds button 1, while "mouse 10" and "mouse left" are
// refused.
bool ReadButtonTerm(std::string_view term, ButtonBinding& button) {
    if (term == "pointer") {
        button.pointer = true;
        return true;
    }
    if (term.starts_with("mouse ")) {
        std::string_view number = Trim(term.substr(6));
        if (number.size() != 1 || number[0] < '0' || number[0] > '2') return false;
        button.mouseButtons.push_back(number[0] - '0');
        return true;
    }
    button.keys.emplace_back(term);
    return true;
}

// Reads each term with `read`; logs the ones it refuses, and the definition when none was read.
template <class Binding, class Read>
std::optional<Binding> ParseTerms(std::string_view text, std::string_view where, Read read,
                                  std::string_view expected) {
    Binding binding;
    // One readable term is enough to keep the binding; the refused ones are only logged.
    bool any = false;
    for (const std::string& term : Terms(text)) {
        if (read(term, binding)) {
            any = true;
        } else {
            RefuseTerm(where, term, expected);
        }
    }
    if (!any) {
        Log::Error("input: " + std::string(where) + " defines nothing; ignored");
        return std::nullopt;
    }
    return binding;
}

}  // namespace

std::optional<AxisBinding> ParseAxisBinding(std::string_view text, std::string_view where) {
    return ParseTerms<AxisBinding>(text, where, ReadAxisTerm,
                                   "+key, -key, or mouse x, mouse y or wheel with an optional *factor");
}

std::optional<ButtonBinding> ParseButtonBinding(std::string_view text, std::string_view where) {
    return ParseTerms<ButtonBinding>(text, where, ReadButtonTerm,
                                     "a key name, mouse 0 to mouse 2 or pointer");
}

namespace {

// Reads every `<prefix><Name>` setting into `table` with `parse`.
template <class Binding, class Parse>
void ReadSettings(std::string_view prefix, std::map<std::string, Binding, std::less<>>& table, Parse parse) {
    for (const std::string& key : Settings::KeysWithPrefix(prefix)) {
        std::string name = key.substr(prefix.size());
        if (name.empty()) {
            Log::Error("input: " + key + " names no axis or button; ignored");
            continue;
        }
        // The full settings key serves as the log name. insert_or_assign replaces the whole
        // binding instead of merging terms: a setting of "+l" for Horizontal drops the default
        // arrows and letters. A failed parse leaves the table untouched.
        if (auto binding = parse(Settings::GetString(key), key))
            table.insert_or_assign(std::move(name), *binding);
    }
}

}  // namespace

// Defaults must go in before the settings are read, since a later entry wins. For the key
// "input.axis.Horizontal" the 11-character prefix is cut off and "Horizontal" is the name looked
// up.
ControlBindings ControlBindings::Load() {
    ControlBindings bindings;
    for (const Default& d : kDefaultAxes) bindings.axes.emplace(d.name, *ParseAxisBinding(d.terms, d.name));
    for (const Default& d : kDefaultButtons)
        bindings.buttons.emplace(d.name, *ParseButtonBinding(d.terms, d.name));
    ReadSettings(kAxisPrefix, bindings.axes, ParseAxisBinding);
    ReadSettings(kButtonPrefix, bindings.buttons, ParseButtonBinding);
    return bindings;
}

}  // namespace engine

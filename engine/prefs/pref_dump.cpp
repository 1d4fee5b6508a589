/*
 * Turns a sorted map of preferences into text by appending to one string, escaping keys and string
 * values alike so that raw tabs and newlines only separate fields and entries.
 */
#include "engine/prefs/pref_dump.h"

#include <charconv>

namespace engine {
namespace {

// Escaping the backslash itself keeps the text reversible: a tab becomes \t, while a backslash
// followed by the letter t becomes \\t.
void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

void AppendValue(std::string& out, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        out += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
        char text[32];
        // to_chars writes no terminating zero, so the append ends at result.ptr; 32 characters
        // hold any float's shortest form.
        auto result = std::to_chars(text, text + sizeof text, *f);
        out.append(text, result.ptr);
    } else {
        AppendEscaped(out, std::get<std::string>(value));
    }
}

}  // namespace

std::string DumpPrefs(const PrefMap& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        AppendEscaped(out, key);
        out += '\t';
        out += PrefTypeName(value);
        out += '\t';
        AppendValue(out, value);
        out += '\n';
    }
    return out;
}

}  // namespace engine

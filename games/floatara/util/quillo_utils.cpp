/*
 * Converts colours from bytes or hex text to floats from 0 to 1, replaces the alpha of visible
 * components, and loads the game's scenes by a prefixed name. It keeps no state beyond a constant
 * table.
 */
#include "games/floatara/util/quillo_utils.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace floatara {
namespace {

// Returns -1 for a character that is not a hex digit, which no real digit can yield, so callers
// can test for a negative value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte at characters [at, at + 2), or -1.
int HexByte(std::string_view hex, size_t at) {
    // Nothing checks the length here; the caller must make sure that at + 1 is inside the text.
    // For "ee" the result is 14 * 16 + 14 = 238.
    int high = HexDigit(hex[at]);
    int low = HexDigit(hex[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

const std::array<std::string_view, QuilloUtils::kColorCount> QuilloUtils::colors = {
    "ee4035", "0392cf", "5bc0de", "7bc043", "5bc0de", "0392cf", "43c049", "f3d636", "ee3587",
    "03cfa6", "5bc0de", "f3d636", "5bc0de", "ee4035", "ee3587", "0392cf", "5bc0de", "7bc043",
    "43c049", "ee4035", "7bc043", "f37736", "5bc0de", "ee4035", "ee4035"};

// The parts are expected from 0 to 255 and are not clamped.
engine::Color QuilloUtils::Color(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

engine::Color QuilloUtils::HexToColor(std::string_view hex) {
    if (hex.size() < 6) {
        engine::Log::Warning("Not a colour: \"" + std::string(hex) + "\"");
        return engine::Color::Black();
    }
    int r = HexByte(hex, 0), g = HexByte(hex, 2), b = HexByte(hex, 4);
    // A seventh character alone is ignored, as is anything past the eighth. A leading '#' is not
    // skipped, so "#ee4035" fails at its first digit.
    int a = hex.size() >= 8 ? HexByte(hex, 6) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) {
        engine::Log::Warning("Not a colour: \"" + std::string(hex) + "\"");
        return engine::Color::Black();
    }
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void QuilloUtils::changeAlpha(engine::ui::Text& text, float alpha) {
    // The colour is read back and set again whole, so only its alpha changes.
    text.SetColor(text.GetColor().WithAlpha(alpha));
}

void QuilloUtils::changeAlpha(engine::ui::Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

void QuilloUtils::changeAlpha(engine::SpriteRenderer& sprite, float alpha) {
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

void QuilloUtils::openScene(const std::string& name) {
    // The menu's "Game" becomes "FloataraGame".
    engine::SceneManager::LoadScene("Floatara" + name);
}

}  // namespace floatara

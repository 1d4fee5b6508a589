/*
 * Holds the authored look and colours of the themes and turns them into ThemeData. Looks is the
 * fixed table that both the template builders and Themes read, so ids and template paths agree on
 * both sides. Themes walks that table, picks the colour schemes by id and looks up the three
 * templates registered for it.
 */
#include "games/tintroll/scene/theme_catalogue.h"

#include <cstdint>
#include <initializer_list>

#include "engine/resources/templates.h"
#include "games/tintroll/themes/color_scheme_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"

namespace tintroll::catalogue {

namespace {

using engine::Color;

// A short-lived literal form of one scheme. The initializer_list doesn't own its colours: their
// array lives only until the call to Schemes ends, so Make copies them out and a Scheme must not
// be stored.
struct Scheme {
    std::uint32_t background;
    std::initializer_list<std::uint32_t> painted;
    std::uint32_t ball;
};

std::shared_ptr<LevelColorScheme> Make(const Scheme& s) {
    auto scheme = std::make_shared<LevelColorScheme>();
    scheme->backgroundColor = Color::FromHex(s.background);
    for (std::uint32_t c : s.painted) scheme->paintedColors.push_back(Color::FromHex(c));
    scheme->ballColor = Color::FromHex(s.ball);
    // Particles take the first paint colour, 0xFF6B6B for the first plain scheme. The painted list
    // must therefore hold at least one colour, as front() on an empty vector is undefined.
    scheme->particlesColor = scheme->paintedColors.front();
    return scheme;
}

// Keeps the two lists apart and in the order written, so moving an entry changes its place in the
// sequence.
std::shared_ptr<const ColorSchemeManager> Schemes(std::initializer_list<Scheme> first,
                                                  std::initializer_list<Scheme> loop) {
    auto manager = std::make_shared<ColorSchemeManager>();
    for (const Scheme& s : first) manager->firstColorSchemes.push_back(Make(s));
    for (const Scheme& s : loop) manager->loopColorSchemes.push_back(Make(s));
    return manager;
}

// Deep backgrounds under a bright paint, the ball white so it reads on paint and floor alike.
std::shared_ptr<const ColorSchemeManager> PlainSchemes() {
    // Every entry has exactly one paint colour. The pale 0xBFD7EA paint is the one that comes with
    // a yellow ball instead of a white one.
    return Schemes({{0x23395B, {0xFF6B6B}, 0xFFFFFF},
                    {0x2E294E, {0xFFD166}, 0xFFFFFF},
                    {0x1B4965, {0x5FD3BC}, 0xFFFFFF},
                    {0x3D2C8D, {0xFF8FAB}, 0xFFFFFF},
                    {0x264653, {0xF4A261}, 0xFFFFFF}},
                   {{0x2B2D42, {0xEF476F}, 0xFFFFFF},
                    {0x22333B, {0x06D6A0}, 0xFFFFFF},
                    {0x3A0CA3, {0x4CC9F0}, 0xFFFFFF},
                    {0x283618, {0xDDA15E}, 0xFFFFFF},
                    {0x5F0F40, {0xFB8B24}, 0xFFFFFF},
                    {0x0B3954, {0xBFD7EA}, 0xFFE66D},
                    {0x351431, {0xF7B267}, 0xFFFFFF},
                    {0x1D3557, {0xE63946}, 0xFFFFFF}});
}

// Neon sets on near-black, a silver ball.
std::shared_ptr<const ColorSchemeManager> DiscoSchemes() {
    // Sets hold three to five colours, and the first also colours the particles.
    return Schemes({{0x140F2D, {0xFF3CAC, 0x784BA0, 0x2B86C5, 0x00F5D4}, 0xE8E8F5},
                    {0x0D0221, {0xFF206E, 0xFBFF12, 0x41EAD4}, 0xE8E8F5},
                    {0x1A1033, {0xF72585, 0x7209B7, 0x4361EE, 0x4CC9F0}, 0xE8E8F5}},
                   {{0x10002B, {0xFF9E00, 0xFF0054, 0x9E0059, 0x390099}, 0xE8E8F5},
                    {0x0B090A, {0x00F5D4, 0x00BBF9, 0xFEE440, 0xF15BB5}, 0xE8E8F5},
                    {0x151515, {0xFF595E, 0xFFCA3A, 0x8AC926, 0x1982C4, 0x6A4C93}, 0xE8E8F5},
                    {0x1B0036, {0xFF00C8, 0x00FFF7, 0xFFF700}, 0xE8E8F5}});
}

// A head colour and a tail colour on calm greens and teals.
std::shared_ptr<const ColorSchemeManager> WormSchemes() {
    // Each entry has exactly two colours and their order matters: head first, then tail. The
    // particles take the head colour.
    return Schemes({{0x0F3D3E, {0xB6F36A, 0x2FA86B}, 0xFFE66D},
                    {0x16324F, {0xFFD166, 0xEF476F}, 0xFFFFFF},
                    {0x2D1E2F, {0x9BF6FF, 0x6A4C93}, 0xFFE66D}},
                   {{0x132A13, {0xECF39E, 0x4F772D}, 0xFFFFFF},
                    {0x0A1128, {0xFEFCFB, 0x1282A2}, 0xFFE66D},
                    {0x3C1642, {0xAFFC41, 0x1DD3B0}, 0xFFFFFF},
                    {0x2F3E46, {0xF9C74F, 0xF94144}, 0xFFFFFF}});
}

std::shared_ptr<const ColorSchemeManager> SchemesOf(const char* id) {
    // Copied into a string so that == compares the text; two const char pointers would compare
    // addresses. An id that is neither disco nor worm gets the plain schemes.
    const std::string name = id;
    if (name == kDisco) return DiscoSchemes();
    if (name == kWorm) return WormSchemes();
    return PlainSchemes();
}

}  // namespace

const std::vector<ThemeLook>& Looks() {
    // Values are matched to the fields by position: unpainted, block, light UI and dark UI colour,
    // then tile scale and ball diameter. Two colours swapped by mistake would still compile. The
    // row order is also the order of the themes.
    static const std::vector<ThemeLook> looks = {
        {kPlain, MaterialsKind::Plain, Color::FromHex(0xE6ECF5), Color::FromHex(0x3C4A63), Color::White(),
         Color::FromHex(0x1F2433), 0.96f, 0.62f},
        {kDisco, MaterialsKind::Disco, Color::FromHex(0x3A3560), Color::FromHex(0x241F45), Color::White(),
         Color::FromHex(0x1F2433), 0.9f, 0.58f},
        {kWorm, MaterialsKind::Worm, Color::FromHex(0xD9E8D0), Color::FromHex(0x3A5A40), Color::White(),
         Color::FromHex(0x1F2433), 1.0f, 0.66f},
    };
    return looks;
}

// For "disco" and "tile" this gives "tintroll/disco/tile". Registration and lookup both call it,
// so the format can change here alone.
std::string TemplatePath(const char* themeId, const char* part) {
    return std::string("tintroll/") + themeId + "/" + part;
}

// Every call makes new ThemeData objects, so themes from two calls are equal in content but differ
// as pointers.
std::vector<std::shared_ptr<const ThemeData>> Themes() {
    std::vector<std::shared_ptr<const ThemeData>> themes;
    for (const ThemeLook& look : Looks()) {
        auto theme = std::make_shared<ThemeData>();
        theme->id = look.id;
        theme->ColorSchemeManager = SchemesOf(look.id);
        // The lookup happens now, not when a level needs the template, which is why BuildScene
        // registers the templates before it builds the data.
        theme->playerViewTemplate = engine::Templates::Find(TemplatePath(look.id, "ball"));
        theme->tileTemplate = engine::Templates::Find(TemplatePath(look.id, "tile"));
        theme->themeMaterialManagerTemplate = engine::Templates::Find(TemplatePath(look.id, "materials"));
        themes.push_back(std::move(theme));
    }
    return themes;
}

}  // namespace tintroll::catalogue

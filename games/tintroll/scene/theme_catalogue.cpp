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

// The ball on the pale floors.
constexpr std::uint32_t kInk = 0x1F2433;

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
    scheme->particlesColor = scheme->paintedColors.front();
    return scheme;
}

std::shared_ptr<const ColorSchemeManager> Schemes(std::initializer_list<Scheme> first,
                                                  std::initializer_list<Scheme> loop) {
    auto manager = std::make_shared<ColorSchemeManager>();
    for (const Scheme& s : first) manager->firstColorSchemes.push_back(Make(s));
    for (const Scheme& s : loop) manager->loopColorSchemes.push_back(Make(s));
    return manager;
}

// Deep backgrounds under a bright paint on the pale floor, the ball in dark ink so it reads on
// paint and floor alike.
std::shared_ptr<const ColorSchemeManager> PlainSchemes() {
    return Schemes({{0x23395B, {0xFF6B6B}, kInk},
                    {0x2E294E, {0xDDB457}, kInk},
                    {0x1B4965, {0x5BCCB5}, kInk},
                    {0x3D2C8D, {0xFF8FAB}, kInk},
                    {0x264653, {0xF4A261}, kInk}},
                   {{0x2B2D42, {0xEF476F}, kInk},
                    {0x22333B, {0x06D39D}, kInk},
                    {0x3A0CA3, {0x4CC9F0}, kInk},
                    {0x283618, {0xDDA15E}, kInk},
                    {0x5F0F40, {0xFB8B24}, kInk},
                    {0x0B3954, {0x7FA7C9}, kInk},
                    {0x351431, {0xEFAC63}, kInk},
                    {0x1D3557, {0xE63946}, kInk}});
}

// Neon sets on the dark floor, a silver ball; each neon sits between floor and ball in brightness
// so all three tell apart.
std::shared_ptr<const ColorSchemeManager> DiscoSchemes() {
    return Schemes({{0x140F2D, {0xFF3CAC, 0x784BA0, 0x2B86C5, 0x00CFB2}, 0xE8E8F5},
                    {0x0D0221, {0xFF206E, 0xBBBF0A, 0x37CCB9}, 0xE8E8F5},
                    {0x1A1033, {0xF72585, 0x870DD7, 0x4361EE, 0x4BC5EC}, 0xE8E8F5}},
                   {{0x10002B, {0xFF9E00, 0xFF0054, 0xB20065, 0x6B00FF}, 0xE8E8F5},
                    {0x0B090A, {0x00CFB2, 0x00BBF9, 0xCDB832, 0xF15BB5}, 0xE8E8F5},
                    {0x151515, {0xFF595E, 0xE0B132, 0x8AC926, 0x1982C4, 0x6A4C93}, 0xE8E8F5},
                    {0x1B0036, {0xFF00C8, 0x00CDC6, 0xC3BC00}, 0xE8E8F5}});
}

// A head colour and a tail colour on calm greens and teals, deep enough to show on the pale floor;
// the worm in dark ink.
std::shared_ptr<const ColorSchemeManager> WormSchemes() {
    return Schemes({{0x0F3D3E, {0x90C253, 0x2FA86B}, kInk},
                    {0x16324F, {0xD4AE54, 0xEF476F}, kInk},
                    {0x2D1E2F, {0x77BEC5, 0x6A4C93}, kInk}},
                   {{0x132A13, {0xB2B876, 0x4F772D}, kInk},
                    {0x0A1128, {0xF28F3B, 0x1282A2}, kInk},
                    {0x3C1642, {0x87C430, 0x1BC9A7}, kInk},
                    {0x2F3E46, {0xD8AD43, 0xF94144}, kInk}});
}

std::shared_ptr<const ColorSchemeManager> SchemesOf(const char* id) {
    const std::string name = id;
    if (name == kDisco) return DiscoSchemes();
    if (name == kWorm) return WormSchemes();
    return PlainSchemes();
}

}  // namespace

const std::vector<ThemeLook>& Looks() {
    static const std::vector<ThemeLook> looks = {
        {kPlain, MaterialsKind::Plain, Color::FromHex(0xE6ECF5), Color::FromHex(0x3C4A63), Color::White(),
         Color::FromHex(0x1F2433), 0.96f, 0.62f, "CLASSIC"},
        {kDisco, MaterialsKind::Disco, Color::FromHex(0x3A3560), Color::FromHex(0x241F45), Color::White(),
         Color::FromHex(0x1F2433), 0.9f, 0.58f, "DISCO"},
        {kWorm, MaterialsKind::Worm, Color::FromHex(0xD9E8D0), Color::FromHex(0x3A5A40), Color::White(),
         Color::FromHex(0x1F2433), 1.0f, 0.66f, "WORM"},
    };
    return looks;
}

std::string TemplatePath(const char* themeId, const char* part) {
    return std::string("tintroll/") + themeId + "/" + part;
}

std::vector<std::shared_ptr<const ThemeData>> Themes() {
    std::vector<std::shared_ptr<const ThemeData>> themes;
    for (const ThemeLook& look : Looks()) {
        auto theme = std::make_shared<ThemeData>();
        theme->id = look.id;
        theme->ColorSchemeManager = SchemesOf(look.id);
        theme->playerViewTemplate = engine::Templates::Find(TemplatePath(look.id, "ball"));
        theme->tileTemplate = engine::Templates::Find(TemplatePath(look.id, "tile"));
        theme->themeMaterialManagerTemplate = engine::Templates::Find(TemplatePath(look.id, "materials"));
        themes.push_back(std::move(theme));
    }
    return themes;
}

}  // namespace tintroll::catalogue

// Every colour scheme of every theme against that theme's floor: the paint must stand out from the
// bare floor and the ball from both, or a painted tile (or the ball) all but disappears.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tintroll_fixture.h"

#include "engine/core/color.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/scene/theme_catalogue.h"
#include "games/tintroll/themes/color_scheme_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"

namespace tintroll::test {
namespace {

// Below this luminance ratio two flat colours side by side read as one at a glance.
constexpr float kMinContrast = 1.6f;

float Luminance(const engine::Color& c) {
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float Contrast(const engine::Color& x, const engine::Color& y) {
    const float a = Luminance(x);
    const float b = Luminance(y);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

TEST(ContrastMeasure, RunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
    EXPECT_FLOAT_EQ(Contrast(engine::Color::FromHex(0x336699), engine::Color::FromHex(0x336699)), 1.0f);
    EXPECT_NEAR(Contrast(engine::Color::Black(), engine::Color::White()), 21.0f, 1e-3f);
    // The pale paint on the pale worm floor that once shipped.
    EXPECT_LT(Contrast(engine::Color::FromHex(0xFEFCFB), engine::Color::FromHex(0xD9E8D0)), kMinContrast);
}

TEST_F(TintrollTest, EveryThemeAndSchemeKeepsPaintFloorAndBallApart) {
    ASSERT_FALSE(Data().themes.empty());
    for (const catalogue::ThemeLook& look : catalogue::Looks()) {
        const auto theme = std::find_if(Data().themes.begin(), Data().themes.end(),
                                        [&](const auto& t) { return t->id == look.id; });
        ASSERT_NE(theme, Data().themes.end()) << look.id;
        const ColorSchemeManager& manager = *(*theme)->ColorSchemeManager;
        std::vector<std::shared_ptr<LevelColorScheme>> schemes = manager.firstColorSchemes;
        schemes.insert(schemes.end(), manager.loopColorSchemes.begin(), manager.loopColorSchemes.end());
        ASSERT_FALSE(schemes.empty()) << look.id;
        for (std::size_t i = 0; i < schemes.size(); ++i) {
            const LevelColorScheme& scheme = *schemes[i];
            const std::string where = std::string(look.id) + " scheme " + std::to_string(i);
            std::vector<engine::Color> paints = scheme.paintedColors;
            // The worm's paint fades from head to tail: the halfway shade shows too.
            if (look.materials == catalogue::MaterialsKind::Worm && paints.size() >= 2)
                paints.push_back(engine::Color::Lerp(paints[0], paints[1], 0.5f));
            EXPECT_GE(Contrast(scheme.ballColor, look.unpainted), kMinContrast) << where << ": ball on floor";
            for (std::size_t p = 0; p < paints.size(); ++p) {
                EXPECT_GE(Contrast(paints[p], look.unpainted), kMinContrast) << where << " paint " << p << " on floor";
                EXPECT_GE(Contrast(scheme.ballColor, paints[p]), kMinContrast) << where << ": ball on paint " << p;
            }
        }
    }
}

}  // namespace
}  // namespace tintroll::test

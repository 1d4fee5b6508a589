#pragma once
// The layout check's rules (support/layout_rules.h) over a game's screen in a headless runtime, for
// the screens no replay reaches from a fresh start, at the three shapes every screen must work at,
// under the launcher's top-right promotion panel and its banner.

#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "app/ui_dump.h"
#include "engine/core/object.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/views/ad_overlay.h"
#include "launcher/services/views/service_views.h"
#include "support/layout_rules.h"

namespace games_test {

struct LayoutShape {
    const char* name;
    glm::ivec2 size;
    engine::Rect safe;  // empty: the whole screen
};

// 9:16, 9:19.5 with a notch and a home indicator, 3:4.
inline constexpr LayoutShape kLayoutShapes[] = {
    {"9x16", {720, 1280}, {}},
    {"9x19_5", {720, 1560}, {0, 64, 720, 1412}},
    {"3x4", {960, 1280}, {}},
};

// The screen's size and safe area; call before the game's scene is built.
inline void UseShape(const LayoutShape& shape) {
    engine::Screen::SetWindowSize(shape.size.x, shape.size.y);
    if (shape.safe.width > 0) engine::Screen::SetSafeArea(shape.safe);
}

// The launcher's promotion panel in the top-right slot and its banner, as over every game.
inline void ShowLauncherStrips() {
    auto* promotion = engine::Object::Create("Promotion")->AddComponent<launcher::MyAds>();
    launcher::BuildServiceViews(*promotion);
    launcher::AdOverlay::Build();
    promotion->Show(launcher::MyAds::kShowTopRight);
}

// What the check finds on the screen as it stands, one fault a line; empty when none.
inline std::string LayoutFaults() {
    std::ostringstream dump;
    app::DumpUi(dump);
    std::string error;
    auto screen = layout_rules::ParseDump(dump.str(), &error);
    if (!screen) return "unreadable dump: " + error;
    std::string faults;
    for (const std::string& fault : layout_rules::FindFaults(*screen)) faults += "\n  " + fault;
    return faults;
}

}  // namespace games_test

#include "games/skyhoop/scene/screens_build.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "games/skyhoop/data/score.h"
#include "launcher/services/views/ui_kit.h"

namespace skyhoop {

namespace kit = launcher::kit;

// Play overlay below the menu, so the menu's touches come first while it is up; pause and continue
// above both.
void BuildScreens(int challengeCount) {
    engine::Object* canvas = kit::Canvas("Canvas", 10);
    engine::Object* area = kit::SafeArea(canvas);
    screens_build::BuildMenu(area, challengeCount);
    screens_build::BuildPlayOverlay(area);
}

void BuildScoreRegistry() {
    engine::Object* canvas = kit::Canvas("ScoreRegistry", 0);
    engine::Object* node = kit::Node("GameCenter", canvas, kit::Box::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
    kit::Paint(node, kit::Disc(), engine::Color::White());
    kit::Clickable(node, [] {});
    node->AddComponent<GameCenterButton>();
}

}  // namespace skyhoop

#include "games/skyhoop/scene/screens_build.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_kit.h"
#include "games/skyhoop/data/score.h"
#include "games/skyhoop/scene/ui_style.h"
#include "games/skyhoop/screens/sound_button.h"

namespace skyhoop {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;

// Play overlay below the menu, so the menu's touches come first while it is up; pause and continue
// above both.
void BuildScreens(int challengeCount) {
    engine::Object* canvas = kit::Canvas("Canvas", ui_style::kReference, 10);
    engine::Object* area = kit::SafeArea(canvas);
    screens_build::BuildMenu(area, challengeCount);
    screens_build::BuildPlayOverlay(area);
}

void BuildScoreRegistry() {
    engine::Object* canvas = kit::Canvas("ScoreRegistry", ui_style::kReference, 0);
    engine::Object* node = kit::Node("GameCenter", canvas, kit::Box::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
    kit::Paint(node, kit::Disc(), engine::Color::White(), true);
    kit::Clickable(node, ui_style::WidgetStyle());
    node->AddComponent<GameCenterButton>();
}

namespace screens_build {

engine::Object* SoundToggle(engine::Object* parent, const kit::Box& box) {
    engine::Object* o =
        &kit::FlatButton("Sound", parent, box, kit::Disc(), ui_style::kDisc, ui_style::WidgetStyle())
             ->object();
    float side = std::min(box.size.x, box.size.y) * 0.7f;
    // The toggle shows one of its first two children, each found by its image.
    for (auto icon : {icons::SoundOn, icons::SoundOff}) {
        engine::Object* shown = icon(o, kit::Box::Centred({0, 0}, glm::vec2(side)), ui_style::kPaper);
        kit::Paint(shown, kit::Disc(), engine::Color{0, 0, 0, 0});
    }
    o->AddComponent<SoundButton>();
    return o;
}

}  // namespace screens_build

}  // namespace skyhoop

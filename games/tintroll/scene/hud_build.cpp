/*
 * Builds the canvas for play and returns the PlayHud that sits on it. The parts go under the safe
 * area, and the level text, victory title and victory panel are collected in a Wiring that Wire
 * hands over at the end, once all three exist. The back button goes straight to the launcher,
 * while Next calls the returned hud, which must therefore be on the canvas before the button is
 * made.
 */
#include "games/tintroll/scene/hud_build.h"

#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/tintroll/scene/art.h"
#include "games/tintroll/views/play_hud.h"
#include "helper_library/audio/audio_player.h"
#include "launcher/services/main_all.h"

namespace tintroll {

namespace {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using engine::Object;
using kit::Box;

constexpr glm::vec2 kReference{1080, 1920};
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kBottom{0.5f, 0};

// Made on first use and shared by the buttons here; the tap sound is looked up at each press, not
// when the style is built.
const kit::Style& Style() {
    static const kit::Style style = [] {
        kit::Style s;
        s.text = art::kInk;
        s.button = {art::kShadow, 10, 0};
        s.pressSound = [] { helper::AudioPlayer::GetOrCreateInstance()->Play(engine::SoundBank::Get("tap")); };
        return s;
    }();
    return style;
}

}  // namespace

PlayHud* BuildHud() {
    Object* canvas = kit::Canvas("Canvas", kReference);
    Object* safe = kit::SafeArea(canvas);
    auto* hud = canvas->AddComponent<PlayHud>();
    PlayHud::Wiring wiring;

    engine::ui::Button* back = kit::ShapeButton("BackMM", safe, Box::Pinned(kTopLeft, {40, -40}, {130, 130}),
                                                kit::Disc(), art::kBackFace, Style(),
                                                [] { launcher::MainAll::BackMM(); });
    icons::Back(&kit::FaceOf(*back), Box::Centred({0, 0}, {70, 70}), art::kPaper);
    // Its centre, 105 below the top, lines up with the back button's: 40 + 130 / 2.
    wiring.level = kit::Words("Level", safe, Box::At(kTop, {0, -105}, {600, 110}), "LEVEL 1", 76, art::kPaper);

    Object* victory = kit::Fill("Victory", safe);
    kit::Paint(kit::Fill("Dim", victory), nullptr, art::kDim);
    wiring.victoryTitle =
        kit::Words("Title", victory, Box::At(kTop, {0, -340}, {1000, 300}), "LEVEL 1\nCOMPLETE", 110, art::kPaper);
    kit::WordButton("Next", victory, Box::At(kBottom, {0, 420}, {520, 170}), "NEXT", art::kAccent, Style(),
                    [hud] { hud->Next(); }, hud);
    wiring.victory = victory;
    hud->Wire(wiring);
    return hud;
}

}  // namespace tintroll

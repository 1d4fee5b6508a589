/*
 * Builds the screens used during a run: score, tutorial, game, pause and continue, each on its own
 * node that fills the given area. Each builder adds the page component to its node, makes the
 * widgets and stores in the page the ones it has fields for. The pause screen also needs the game
 * screen's pause button, so BuildGame returns its page and has to run before BuildPause.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/skyhoop/scene/art.h"
#include "games/skyhoop/scene/screens_build.h"
#include "games/skyhoop/scene/sounds.h"
#include "games/skyhoop/scene/ui_style.h"
#include "games/skyhoop/screens/continue_page.h"
#include "games/skyhoop/screens/game_page.h"
#include "games/skyhoop/screens/pause_page.h"
#include "games/skyhoop/screens/score_page.h"
#include "games/skyhoop/screens/tutorial_page.h"

namespace skyhoop::screens_build {
namespace {

using engine::Object;
namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using kit::Box;

// The score and the cross share one place at the top, so the cross, when shown, covers the number.
void BuildScore(Object* area) {
    Object* node = kit::Fill("Score", area);
    auto* page = node->AddComponent<ScorePage>();
    sounds::Source(node, sounds::Crash(), 0.5f);
    page->score =
        kit::Words("Value", node, Box::At({0.5f, 1}, {0, -240}, {800, 200}), "0", 170, ui_style::kPaper);
    Object* cross = kit::Node("Cross", node, Box::At({0.5f, 1}, {0, -240}, {190, 190}));
    kit::Paint(cross, kit::Disc(), art::kFire);
    icons::Close(cross, Box::At({0.5f, 0.5f}, {0, 0}, {100, 100}), ui_style::kPaper);
    // This is the disc that Paint put on the node; the icon is added separately on top of it.
    page->cross = cross->GetComponent<engine::ui::Image>();
    // Hidden at the start so that the score can be read.
    cross->SetActive(false);
}

// Returns the page because BuildPause takes the pause button from it. The node itself carries the
// whistle, and the other sounds sit on child objects.
GamePage* BuildGame(Object* area) {
    Object* node = kit::Fill("Game", area);
    sounds::Source(node, sounds::Whistle(), 0.5f);
    engine::ui::Button* pause = kit::FlatButton("Pause", node, Box::At({0, 1}, {100, -100}, {130, 130}),
                                                kit::Disc(), ui_style::kDisc, ui_style::WidgetStyle());
    icons::Pause(&pause->object(), Box::Centred({0, 0}, {130, 130}), ui_style::kPaper);
    auto* page = node->AddComponent<GamePage>();
    page->pauseButton = pause;
    page->EventText =
        kit::Words("EventText", node, Box::At({0.5f, 0.5f}, {0, 420}, {1000, 260}), "", 96, ui_style::kPaper);
    // Each step up is about two semitones, since 2 to the power of 2/12 is 1.12 and of 4/12 is
    // 1.26, so the three swishes climb like notes of a scale.
    const float pitches[] = {1.0f, 1.12f, 1.26f};
    for (int k = 0; k < 3; ++k) {
        // The three sources share one clip, but pitch belongs to the source, so each swish has its
        // own. Separate sources also let one ring out while the next starts. They are stored from
        // the lowest pitch to the highest.
        auto* swish =
            sounds::Source(Object::Create("Swish" + std::to_string(k), node), sounds::Swish(), 0.7f);
        swish->SetPitch(pitches[k]);
        page->swishSounds.emplace_back(swish);
    }
    page->additionalSwishSound = sounds::Source(Object::Create("Fire", node), sounds::Fire(), 0.7f);
    return page;
}

// Both parts are anchored to the bottom edge, so they keep their height above it on tall screens.
// The hint ends at 490 and the text starts at 465, which leaves 25 units between them.
void BuildTutorial(Object* area) {
    Object* node = kit::Fill("Tutorial", area);
    node->AddComponent<TutorialPage>();
    Object* hand = kit::Node("Hint", node, Box::At({0.5f, 0}, {0, 560}, {140, 140}));
    kit::Paint(hand, kit::Disc(), engine::Color{1, 1, 1, 0.35f});
    Object* dot = kit::Node("Dot", hand, Box::At({0.5f, 0.5f}, {0, 0}, {70, 70}));
    kit::Paint(dot, kit::Disc(), ui_style::kPaper);
    kit::Words("Text", node, Box::At({0.5f, 0}, {0, 420}, {1000, 90}), "TAP TO FLAP", 60, ui_style::kPaper);
}

// Needs a game page whose pauseButton is already set, as it is dereferenced without a check.
void BuildPause(Object* area, GamePage* game) {
    Object* node = kit::Fill("PauseScreen", area);
    ui_style::Shade(node);
    auto* page = node->AddComponent<PausePage>();
    kit::Words("Title", node, Box::At({0.5f, 0.5f}, {0, 120}, {1000, 160}), "PAUSED", 130, ui_style::kPaper);
    kit::Words("Hint", node, Box::At({0.5f, 0.5f}, {0, -40}, {1000, 80}), "TAP TO RESUME", 54, art::kTextDim);
    Object* sound = SoundToggle(node, Box::At({1, 1}, {-100, -100}, {130, 130}));
    // The page gets the rectangles of two buttons: the sound toggle, which is its own child, and
    // the pause button, which stays on the game screen.
    page->soundButton = sound->GetComponent<engine::ui::RectTransform>();
    page->pauseButton = game->pauseButton->object().GetComponent<engine::ui::RectTransform>();
}

// The page is added before the card because both buttons capture it in their callbacks. It sits on
// the screen's root node, above the buttons in the same tree.
void BuildContinue(Object* area) {
    Object* node = kit::Fill("ContinueScreen", area);
    ui_style::Shade(node);
    auto* page = node->AddComponent<ContinuePage>();
    Object* card = kit::Card("Card", node, Box::At({0.5f, 0.5f}, {0, 40}, {840, 720}), 60, ui_style::kPaper,
                             ui_style::WidgetStyle());
    kit::Words("Title", card, Box::At({0.5f, 1}, {0, -110}, {800, 100}), "SECOND CHANCE?", 70,
               ui_style::kInk);
    kit::Words("Text", card, Box::At({0.5f, 1}, {0, -230}, {760, 120}),
               "Watch a video and fly on\nfrom the hoop you missed", 44,
               engine::Color{0.12f, 0.23f, 0.34f, 0.8f});
    // Measured from the card's bottom, this button covers 180 to 340 and the decline button 50 to
    // 150, so 30 units part the two choices.
    Object* video = kit::Node("Continue", card, Box::At({0.5f, 0}, {0, 260}, {560, 160}));
    kit::Paint(video, kit::Rounded({560, 160}, 80), art::kAccent, true);
    kit::Clickable(video, ui_style::WidgetStyle(), [page] { page->TryContinue(); });
    icons::Play(video, Box::At({0, 0.5f}, {100, 0}, {80, 80}), ui_style::kPaper);
    // Moved 40 units right of the centre to leave room for the play icon on the left.
    kit::Words("Label", video, Box::At({0.5f, 0.5f}, {40, 0}, {380, 100}), "CONTINUE", 56, ui_style::kPaper);
    Object* decline = kit::Node("NoThanks", card, Box::At({0.5f, 0}, {0, 100}, {500, 100}));
    // Nearly transparent, so declining looks like plain text but has an image as large as the
    // button.
    kit::Paint(decline, kit::Rounded({500, 100}, 50), engine::Color{1, 1, 1, 0.001f}, true);
    kit::Clickable(decline, ui_style::WidgetStyle(), [page] { page->Abort(); });
    kit::Words("Label", decline, Box::At({0.5f, 0.5f}, {0, 0}, {500, 90}), "NO THANKS", 46,
               engine::Color{0.12f, 0.23f, 0.34f, 0.6f});
}

}  // namespace

// The order matters twice: the game page must exist before the pause screen, and pause and
// continue become the last children of the area.
void BuildPlayOverlay(Object* area) {
    BuildScore(area);
    BuildTutorial(area);
    GamePage* game = BuildGame(area);
    BuildPause(area, game);
    BuildContinue(area);
}

}  // namespace skyhoop::screens_build

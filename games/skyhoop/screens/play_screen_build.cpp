/*
 * Builds the play overlay and the score registry in code instead of loading them from a scene.
 * BuildPlayScreen adds PlayScreen to the canvas and stores in its fields the objects it later
 * fills, shows or hides. The score display, the menu and the offer are separate nodes so that each
 * can be switched as a whole. BuildScoreRegistry supplies the GameCenterButton that PlayScreen
 * reads its scores from.
 */
#include "games/skyhoop/screens/play_screen_build.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/score.h"
#include "games/skyhoop/scene/art.h"
#include "games/skyhoop/screens/play_screen.h"
#include "launcher/services/views/glyphs.h"
#include "launcher/services/main_all.h"
#include "launcher/services/views/ui_kit.h"

namespace skyhoop {
namespace {

namespace kit = launcher::kit;
using engine::Object;

constexpr int kColumns = 6;
constexpr float kChallengeSide = 128;
constexpr float kChallengeGap = 24;

engine::ui::Text* Words(Object* parent, const std::string& name, const kit::Box& box, const std::string& text,
                        int size, engine::Color color) {
    Object* o = kit::Node(name, parent, box);
    engine::ui::Text* t = kit::Label(o, text, size, true, color);
    // PlayScreen ignores presses over UI, so words that caught them would block taps meant for the
    // sky, such as one on TAP TO PLAY.
    t->SetRaycastTarget(false);
    return t;
}

void BuildChallengeButtons(Object* menu, int count) {
    Object* grid = kit::Node("Challenges", menu, kit::Box::At({0.5f, 0}, {0, 330}, {1000, 320}));
    Words(grid, "Title", kit::Box::At({0.5f, 1}, {0, 10}, {900, 70}), "CHALLENGES", 44, art::kTextDim);
    for (int k = 0; k < count; ++k) {
        int row = k / kColumns, column = k % kColumns;
        // Centres the six columns: the step is 128 plus 24, 152, so column 0 lies at -380 and
        // column 5 at 380.
        float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kChallengeSide + kChallengeGap);
        // Rows go downwards by the same step: row 0 at 60, row 1 at -92. Two rows fit in the
        // grid's height of 320.
        float y = 60 - static_cast<float>(row) * (kChallengeSide + kChallengeGap);
        Object* button = kit::Node(std::to_string(k + 1), grid,
                                   kit::Box::At({0.5f, 0.5f}, {x, y}, {kChallengeSide, kChallengeSide}));
        kit::Paint(button, kit::Rounded({kChallengeSide, kChallengeSide}, 30), Challenge::whiteColor);
        // The click does nothing by itself; a course is started through Challenge::onSelect, which
        // PlayScreen sets.
        kit::Clickable(button, [] {});
        Object* number = kit::Fill("Number", button);
        // The number and the pin let presses through to the button beneath them.
        kit::Label(number, std::to_string(k + 1), 56, true, Challenge::difficultyColors[0])
            ->SetRaycastTarget(false);
        Object* pin = kit::Node("New", button, kit::Box::At({1, 1}, {-12, -12}, {30, 30}));
        kit::Paint(pin, kit::Disc(), art::kAccent)->SetRaycastTarget(false);
        // Added last, so the button's picture, number and pin are already there when the component
        // is created.
        auto* challenge = button->AddComponent<Challenge>();
        // Four challenges share a difficulty: the first four get 0, the next four 1, and all later
        // ones 2.
        challenge->difficulty = static_cast<Challenge::Difficulty>(std::min(2, k / 4));
    }
}

}  // namespace

void BuildPlayScreen(int challengeCount) {
    Object* canvas = kit::Canvas("Canvas", 10);
    Object* area = kit::SafeArea(canvas);
    auto* screen = canvas->AddComponent<PlayScreen>();
    Object* hud = kit::Fill("Hud", area);
    screen->hud = hud;
    screen->scoreText =
        Words(hud, "Score", kit::Box::At({0.5f, 1}, {0, -170}, {800, 180}), "0", 150, art::kText);
    // This text and the hint hang on the area, not on the score display, so hiding that does not
    // hide them; PlayScreen empties them instead.
    screen->eventText =
        Words(area, "EventText", kit::Box::At({0.5f, 0.5f}, {0, 380}, {1000, 260}), "", 84, art::kText);
    screen->hintText = Words(area, "Hint", kit::Box::At({0.5f, 0}, {0, 640}, {1000, 90}), "", 52, art::kText);

    Object* menu = kit::Fill("Menu", area);
    screen->menu = menu;
    Words(menu, "Title", kit::Box::At({0.5f, 1}, {0, -420}, {1000, 200}), "SKYHOOP", 150, art::kText);
    Words(menu, "Tagline", kit::Box::At({0.5f, 1}, {0, -540}, {1000, 80}), "TAP TO PLAY", 56, art::kAccent);
    // Left empty here; PlayScreen::ShowScores writes both scores into it.
    screen->bestText =
        Words(menu, "Best", kit::Box::At({0.5f, 1}, {0, -630}, {1000, 70}), "", 46, art::kTextDim);
    BuildChallengeButtons(menu, challengeCount);

    // Built shown like the other nodes; PlayScreen decides when it is visible.
    Object* offer = kit::Node("ContinueOffer", area, kit::Box::At({0.5f, 0.5f}, {0, 0}, {620, 170}));
    screen->continueOffer = offer;
    kit::WordButton("Continue", offer, kit::Box::At({0.5f, 0.5f}, {0, 0}, {560, 150}), "CONTINUE",
                    art::kAccent, [] {
                        if (PlayScreen* s = PlayScreen::i()) s->AskForContinue();
                    });

    // Lies outside both the menu and the score display, so it stays in place when either is
    // hidden. Its press goes to the launcher and not to PlayScreen.
    Object* back = kit::Node("BackMM", area, kit::Box::At({0, 1}, {100, -100}, {120, 120}));
    kit::Paint(back, kit::Disc(), engine::Color{0, 0, 0, 0.25f});
    kit::Clickable(back, [] { launcher::MainAll::BackMM(); });
    launcher::glyphs::Back(back, kit::Box::At({0.5f, 0.5f}, {0, 0}, {80, 80}), art::kText);
}

// Gives GameCenterButton a small node on a canvas of its own, apart from the play overlay. Without
// an instance of it, PlayScreen::ShowScores returns early and the score line stays empty.
void BuildScoreRegistry() {
    Object* canvas = kit::Canvas("ScoreRegistry", 0);
    Object* node = kit::Node("GameCenter", canvas, kit::Box::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
    kit::Paint(node, kit::Disc(), engine::Color::White());
    kit::Clickable(node, [] {});
    node->AddComponent<GameCenterButton>();
}

}  // namespace skyhoop

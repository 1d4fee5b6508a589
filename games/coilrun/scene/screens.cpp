/*
 * Builds the canvas and its layers: an invisible tap area at the bottom, the cover, play and
 * game-over screens above it, then the back button and the pop-ups. Which group shows is chosen by
 * index through activators made by Switch; controllers on the parent objects set the index from
 * game state, countdown or menu. Those controllers sit on a holder that stays outside the switched
 * groups, so hiding a group does not hide its controller. Later siblings lie over earlier ones, so
 * the order of the build calls decides what covers what and what takes a press first.
 */
#include "games/coilrun/scene/screens.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/screen_cover.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_kit.h"
#include "games/coilrun/framework/game/activator_controller_game_state.h"
#include "games/coilrun/framework/game/game.h"
#include "games/coilrun/framework/game/game_screen_button.h"
#include "games/coilrun/framework/rate/rate_pop_up.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"
#include "games/coilrun/framework/simple_game/continue_offer.h"
#include "games/coilrun/framework/simple_game/counters.h"
#include "games/coilrun/framework/simple_game/options_menu.h"
#include "games/coilrun/scene/art.h"
#include "games/coilrun/view/sound_snake.h"
#include "games/coilrun/view/sound_switch.h"
#include "launcher/services/views/menu_layout.h"
#include "launcher/services/views/widget_style.h"
#include "toolkit/activationkit/activator.h"

namespace coilrun::scene {
namespace {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
namespace sg = GameFramework::SimpleGame;
using engine::Object;
using kit::Box;

// The canvas size in which the offsets and sizes below are given; anchors are fractions of the
// parent.
constexpr glm::vec2 kReference{1080.0f, 1920.0f};

// The look shared by the buttons, built once on first use: dark text, which suits the amber faces,
// and the launcher's tap sound. It is returned as const, so a button that needs another colour
// changes a copy.
const kit::Style& Style() {
    static const kit::Style style = [] {
        kit::Style s;
        s.text = art::kBlockInk;
        s.pressSound = launcher::PlayTap;
        return s;
    }();
    return style;
}

// Anchored to both corners of the parent with no offset and no extra size, so the node covers its
// parent and follows it when it resizes.
Box FillBox() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// An activator showing one of `groups` (index 0 first); each group is one object.
ActivationKit::Activator* Switch(Object* on, std::initializer_list<Object*> groups) {
    auto* activator = on->AddComponent<ActivationKit::Activator>();
    for (Object* group : groups) {
        ActivationKit::ActivationGroup g;
        // A null entry still adds a group, just an empty one. With {nullptr, panel}, index 0 shows
        // nothing and index 1 shows the panel; leaving the null out would move the panel to index
        // 0.
        if (group) g.objects.emplace_back(group);
        activator->activationGroups.push_back(std::move(g));
    }
    return activator;
}

// A dim layer that takes the presses, so nothing under a pop-up reacts. The pop-up lies over the
// screen on purpose, and its dim reaches the screen's edges, the notch's strips too.
void Dim(Object* parent) {
    parent->AddComponent<engine::ui::DeliberateOverlay>();
    // Call this before building the pop-up's card, so that the card lies over the dim. The node's
    // name matters: BuildOptions finds it by "Dim" to make it close the menu.
    Object* dim = kit::Node("Dim", parent, FillBox());
    dim->AddComponent<engine::ui::ScreenCover>();
    // The last argument makes the layer take presses; BuildGameOver leaves it out for its
    // backdrop.
    kit::Paint(dim, kit::Rounded({8, 8}, 0), art::kDim, true);
}

void BuildCover(Object* cover) {
    kit::Words("Title", cover, Box::At({0.5f, 0.76f}, {0, 0}, {900, 190}), "COILRUN", 150, art::kAccent);
    kit::Words("Tagline", cover, Box::At({0.5f, 0.76f}, {0, -130}, {900, 60}), "Break the blocks. Keep your balls.", 40,
               art::kSoftInk, false);
    Object* best = kit::Node("Best", cover, Box::At({0.5f, 0.62f}, {0, 0}, {600, 80}));
    icons::Star(best, Box::At({0.5f, 0.5f}, {-120, 0}, {56, 56}), art::kAccent);
    auto* bestCounter = best->AddComponent<sg::BestScoreCounter>();
    bestCounter->textComponent = kit::Words("BestScore", best, Box::At({0.5f, 0.5f}, {40, 0}, {260, 80}), "0", 60, art::kInk);
    // This sits on the cover, not on the row it switches. On the row itself it would go inactive
    // along with it and could not bring it back once a best score exists. Here it is applied again
    // whenever the cover is enabled.
    auto* onlyWithBest = cover->AddComponent<sg::ActivateOnlyWhenHaveABestScore>();
    onlyWithBest->activationRoot = best;

    Object* hint = kit::Node("Hint", cover, Box::At({0.5f, 0.44f}, {0, 0}, {800, 220}));
    icons::Stroke(hint, {-160, 40}, {160, 40}, 10, art::kSoftInk);
    kit::Picture("Finger", hint, Box::At({0.5f, 0.5f}, {0, 40}, {70, 70}), kit::Disc(), art::kAccent);
    kit::Words("DragToSteer", hint, Box::At({0.5f, 0.5f}, {0, -50}, {800, 60}), "DRAG TO STEER", 48, art::kInk);
    kit::Words("TapToPlay", hint, Box::At({0.5f, 0.5f}, {0, -110}, {800, 50}), "tap to play", 36, art::kSoftInk, false);

    // Above the launcher's banner.
    const float aboveBanner = launcher::menu_layout::kBannerHeight * launcher::UnitsOn(kReference) + 40;
    // Pinned to the bottom left corner. The height is the banner's, converted to the units of the
    // reference canvas, plus a margin of 40.
    Object* money = kit::Node("Money", cover, Box::Pinned({0, 0}, {40, aboveBanner}, {300, 70}));
    kit::Picture("Coin", money, Box::At({0, 0.5f}, {35, 0}, {56, 56}), kit::Disc(), art::kAccent);
    money->AddComponent<sg::MoneyCounter>()->textComponent =
        kit::Words("MoneyText", money, Box::At({0, 0.5f}, {170, 0}, {200, 70}), "0", 44, art::kInk, true,
                   engine::TextAnchor::MiddleLeft);
}

void BuildPlay(Object* play) {
    // hideZeroScore keeps its default of false, so a play starts with a visible 0.
    auto* counter = play->AddComponent<sg::ScoreCounter>();
    // Below the promotion panel's band at the top right.
    counter->textComponent = kit::Words("Score", play, Box::At({0.5f, 1}, {0, -250}, {400, 150}), "0", 120, art::kInk);
}

void BuildGameOver(Object* over) {
    // The rows stay in view, dimmed, under the result; presses go through to the tap area.
    Object* backdrop = kit::Node("Backdrop", over, FillBox());
    // As with the pop-ups' dim, the cover mark lets the backdrop reach past the safe area to the
    // screen's edges.
    backdrop->AddComponent<engine::ui::ScreenCover>();
    kit::Paint(backdrop, kit::Rounded({8, 8}, 0), art::kDim);
    kit::Words("GameOverTitle", over, Box::At({0.5f, 0.74f}, {0, 0}, {900, 120}), "GAME OVER", 96, art::kInk);
    // The same counter class as in play. The score is kept until the next load, so this shows the
    // final result.
    auto* score = over->AddComponent<sg::ScoreCounter>();
    score->textComponent = kit::Words("FinalScore", over, Box::At({0.5f, 0.62f}, {0, 0}, {600, 200}), "0", 180, art::kAccent);
    Object* best = kit::Node("Best", over, Box::At({0.5f, 0.52f}, {0, 0}, {600, 70}));
    icons::Star(best, Box::At({0.5f, 0.5f}, {-110, 0}, {50, 50}), art::kAccent);
    // No switch hides this row, unlike the one on the cover, so it reads 0 when no best score is
    // stored.
    best->AddComponent<sg::BestScoreCounter>()->textComponent =
        kit::Words("BestScore", best, Box::At({0.5f, 0.5f}, {40, 0}, {240, 70}), "0", 52, art::kInk);
    Object* again = kit::Node("TapToRestart", over, Box::At({0.5f, 0.3f}, {0, 0}, {800, 160}));
    icons::Retry(again, Box::At({0.5f, 0.5f}, {0, 40}, {90, 90}), art::kInk);
    kit::Words("TapToRestartText", again, Box::At({0.5f, 0.5f}, {0, -50}, {800, 60}), "tap to play again", 40,
               art::kSoftInk, false);
}

void BuildContinue(Object* safe) {
    // The holder stays active and carries the controller, which has to hear the countdown start
    // while the offer itself is hidden.
    Object* holder = kit::Node("Continue", safe, FillBox());
    Object* offer = kit::Node("ContinueOffer", holder, FillBox());
    Dim(offer);
    Object* card = kit::Card("Card", offer, Box::Centred({0, 60}, {820, 760}), 48, art::kCard, Style());
    kit::Words("ContinueTitle", card, Box::At({0.5f, 1}, {0, -100}, {760, 90}), "CONTINUE?", 80, art::kInk);
    auto* countdown = card->AddComponent<sg::CountdownCounter>();
    // The "5" is a starting text; CountdownCounter replaces it on its first update with a manager
    // present.
    countdown->textComponent = kit::Words("Countdown", card, Box::At({0.5f, 0.5f}, {0, 60}, {300, 220}), "5", 200, art::kAccent);
    engine::ui::Button* watch = kit::WordButton("ContinueButton", card, Box::At({0.5f, 0}, {0, 230}, {560, 150}),
                                                "CONTINUE", art::kAccent, Style());
    watch->object().AddComponent<sg::ContinueButton>();
    // The icon hangs on the button's face, at its left edge, rather than on the card, so it
    // belongs to the button.
    icons::Play(&kit::FaceOf(*watch), Box::At({0, 0.5f}, {70, 0}, {56, 56}), art::kBlockInk);
    // A child of the offer, not of the card, since it stands below it: the card's lower edge is at
    // 60 - 380 = -320 and this button's upper edge at -440 + 55 = -385. The lambda called on the
    // spot copies the shared style and lightens the text, because this face has the card's dark
    // colour.
    kit::WordButton("NoThanks", offer, Box::At({0.5f, 0.5f}, {0, -440}, {420, 110}), "NO THANKS", art::kCard, [] {
        kit::Style s = Style();
        s.text = art::kSoftInk;
        return s;
    }(), [] {
        // The press just stops the countdown. Hiding the offer is left to the controller on the
        // holder, which acts when the countdown event reports false.
        if (auto* manager = sg::ContinueManager::Instance()) manager->StopCountdown();
    });
    // Index 0 is the empty group and index 1 the offer, matching what ActivatorController_Continue
    // selects for a stopped and a running countdown.
    holder->AddComponent<sg::ActivatorController_Continue>()->activator = Switch(holder, {nullptr, offer});
}

void BuildRate(Object* safe) {
    namespace rate = sg::Rate;
    Object* holder = kit::Node("Rate", safe, FillBox());
    Object* panel = kit::Node("RatePopUp", holder, FillBox());
    Dim(panel);
    Object* card = kit::Card("Card", panel, Box::Centred({0, 0}, {900, 640}), 48, art::kCard, Style());
    kit::Words("RateTitle", card, Box::At({0.5f, 1}, {0, -110}, {820, 80}), "ENJOYING COILRUN?", 64, art::kInk);
    kit::Words("RateText", card, Box::At({0.5f, 1}, {0, -190}, {820, 60}), "Tap a star to rate it", 40, art::kSoftInk, false);
    // The pop-up component lives on the holder, outside the panel it shows, so it stays active
    // while the panel is hidden. The opener, the stars and the close button all point to this one
    // component.
    auto* popUp = holder->AddComponent<rate::RatePopUp>();
    popUp->activator = Switch(holder, {nullptr, panel});
    holder->AddComponent<rate::OpenRatePopUp>()->popUp = popUp;

    Object* row = kit::Node("Stars", card, Box::At({0.5f, 0.5f}, {0, -60}, {800, 150}));
    auto* stars = row->AddComponent<rate::Stars>();
    stars->popUp = popUp;
    for (int i = 0; i < 5; ++i) {
        // The offsets run -320, -160, 0, 160, 320, so the row is centred; stars 140 wide at steps
        // of 160 leave gaps of 20.
        Object* node = kit::Node("Star" + std::to_string(i + 1), row, Box::At({0.5f, 0.5f}, {-320.0f + 160.0f * i, 0}, {140, 140}));
        // The faint star is the one that takes presses. The lit star on top fills the same box and
        // takes none, so it does not get in the way.
        kit::Paint(node, icons::StarShape(), art::kInk.WithAlpha(0.25f), true);
        auto* lit = kit::Paint(kit::Node("Lit", node, FillBox()), icons::StarShape(), art::kAccent);
        auto* toggle = node->AddComponent<engine::ui::Toggle>();
        toggle->SetCheckGraphic(lit);
        // Starts unlit without raising the change event, so building the row cannot pass for a
        // player's choice.
        toggle->SetIsOnWithoutNotify(false);
        auto* star = node->AddComponent<rate::Star>();
        auto* button = node->AddComponent<rate::SelectStarButton>();
        // Star, button and row are linked by hand, and each must be set: the star knows its row
        // and its button, and the button knows its star.
        star->stars = stars;
        star->selectStarButton = button;
        button->star = star;
        // Appended from left to right, so the position in the list is the star's number less one:
        // "Star4" is entry 3.
        stars->stars.emplace_back(star);
    }
    engine::ui::Button* close = kit::ShapeButton("CloseRate", card, Box::At({1, 1}, {-70, -70}, {90, 90}), kit::Disc(),
                                                 art::kLane, Style());
    icons::Close(&kit::FaceOf(*close), Box::Centred({0, 0}, {44, 44}), art::kInk);
    close->object().AddComponent<rate::CloseRatePopUp>()->popUp = popUp;
}

void BuildOptions(Object* safe) {
    Object* holder = kit::Node("Options", safe, FillBox());
    Object* panel = kit::Node("OptionsPanel", holder, FillBox());
    Dim(panel);
    // Pinned to the top left at -180, below the round options button, whose lower edge is at -40 -
    // 96 = -136.
    Object* card = kit::Card("Card", panel, Box::Pinned({0, 1}, {40, -180}, {520, 300}), 40, art::kCard, Style());
    kit::Words("OptionsTitle", card, Box::At({0.5f, 1}, {0, -60}, {480, 60}), "OPTIONS", 48, art::kInk);
    Object* soundOn = nullptr;
    Object* soundOff = nullptr;
    engine::ui::Button* sound = kit::WordButton("SoundToggle", card, Box::At({0.5f, 0}, {0, 90}, {420, 120}), "SOUND",
                                                art::kAccent, Style());
    // Both icons share one box on the button's face, so exactly one may be active at a time; the
    // stored setting picks the first and the click listener swaps them.
    soundOn = icons::SoundOn(&kit::FaceOf(*sound), Box::At({0, 0.5f}, {60, 0}, {56, 56}), art::kBlockInk);
    soundOff = icons::SoundOff(&kit::FaceOf(*sound), Box::At({0, 0.5f}, {60, 0}, {56, 56}), art::kBlockInk);
    const bool stored = SoundSwitch::StoredOn();
    soundOn->SetActive(stored);
    soundOff->SetActive(!stored);
    // The icons are held as Refs and tested before use, as the listener runs long after this
    // function has returned.
    sound->Clicked().AddListener(*sound, [on = engine::Ref<Object>(soundOn), off = engine::Ref<Object>(soundOff)] {
        SoundSnake* board = SoundSnake::Instance();
        if (!board) return;
        // The board's flag is the state; the store and the icons follow it. From on, a press sets
        // the flag to false, stores false, hides the "on" icon and shows the "off" one. Without a
        // board nothing changes, so the icons cannot drift from the sound.
        board->SoundSfx = !board->SoundSfx;
        SoundSwitch::Store(board->SoundSfx);
        if (on) on->SetActive(board->SoundSfx);
        if (off) off->SetActive(!board->SoundSfx);
    });
    auto* menu = holder->AddComponent<sg::OptionsMenu>();
    menu->activator = Switch(holder, {nullptr, panel});
    // A press on the dim outside the card closes the menu.
    kit::Clickable(&panel->transform().Find("Dim")->object(), Style(), [m = engine::Ref<sg::OptionsMenu>(menu)] {
        // Close skips a menu that is already closed, so a repeated press does no harm.
        if (m) m->Close();
    });

    // Built after the menu's holder and outside it, so it stays visible and lies over the open
    // menu's dim; a second press on it closes the menu. It stands 24 to the right of the back
    // button, which ends at 40 + 96 = 136.
    engine::ui::Button* open = kit::ShapeButton("OptionsButton", safe, Box::Pinned({0, 1}, {160, -40}, {96, 96}),
                                                kit::Disc(), art::kCard, Style());
    kit::Words("Dots", &kit::FaceOf(*open), Box::Centred({0, 8}, {90, 60}), "...", 48, art::kInk);
    open->object().AddComponent<sg::OpenOptionsMenu>()->optionsMenu = menu;
}

}  // namespace

void BuildScreens() {
    Object* canvas = kit::Canvas("Canvas", kReference, 10);
    Object* safe = kit::SafeArea(canvas);

    // Under everything: a press anywhere starts the game, and restarts it after a game over.
    Object* tapArea = kit::Node("TapArea", safe, FillBox());
    // Alpha 0 makes the area invisible, and the last argument still lets it take presses. Being
    // the first child, it gets those that nothing above it takes.
    kit::Paint(tapArea, kit::Rounded({8, 8}, 0), engine::Color::White().WithAlpha(0), true);
    tapArea->AddComponent<GameFramework::GameScreenButton>()->handleRestart = true;

    Object* states = kit::Node("States", safe, FillBox());
    Object* cover = kit::Node("Cover", states, FillBox());
    Object* play = kit::Node("Play", states, FillBox());
    Object* over = kit::Node("GameOver", states, FillBox());
    BuildCover(cover);
    BuildPlay(play);
    BuildGameOver(over);
    // The order gives the indices the state controller selects by: 0 cover, 1 play, 2 game over.
    // Adding a screen in the middle would shift those after it.
    states->AddComponent<GameFramework::ActivatorController_GameState>()->activator = Switch(states, {cover, play, over});

    // Outside the states, so it shows in each of them, but built before the pop-ups, so an open
    // pop-up's dim covers it.
    engine::ui::Button* back = kit::ShapeButton("BackMM", safe, Box::Pinned({0, 1}, {40, -40}, {96, 96}), kit::Disc(),
                                                art::kCard, Style(), [] { GameFramework::Game::BackMM(); });
    icons::Back(&kit::FaceOf(*back), Box::Centred({0, 0}, {48, 48}), art::kInk);
    // The pop-ups come last to lie over the screens and the tap area; among them the rate pop-up
    // is on top, then the continue offer, then the options.
    BuildOptions(safe);
    BuildContinue(safe);
    BuildRate(safe);
}

}  // namespace coilrun::scene

/*
 * Builds the menu node with the main menu and the challenge grid side by side under it. BuildMenu
 * makes the page components, fills in the texts and the play button they refer to, and leaves the
 * challenge button and the new-best badge to two helpers. The badge's confetti hangs on the camera
 * instead of the menu, so the object tagged MainCamera should exist before this runs.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/skyhoop/scene/art.h"
#include "games/skyhoop/scene/screens_build.h"
#include "games/skyhoop/scene/sounds.h"
#include "games/skyhoop/scene/ui_style.h"
#include "games/skyhoop/screens/best_score_animation.h"
#include "games/skyhoop/screens/challenges_menu_button.h"
#include "games/skyhoop/screens/main_menu_page.h"
#include "games/skyhoop/screens/menu_page.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_ads.h"

namespace skyhoop::screens_build {
namespace {

using engine::Object;
namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;
using kit::Box;

// The card carries two click listeners: one opens the grid, the other tells the card's own
// component that it was pressed. The component also gets the progress fill, the pin and its count,
// so those are built first.
void BuildChallengesButton(Object* main) {
    Object* card = kit::Card("Challenges", main, Box::At({0.5f, 0}, {0, 520}, {640, 150}), 75,
                             ui_style::kPaper, ui_style::WidgetStyle());
    // The promotion panel would cover the grid.
    kit::Clickable(card, ui_style::WidgetStyle(), [] {
        // The promotions are hidden before the page opens. Either lookup may give null, and the
        // other step still runs.
        if (launcher::MyAds* promo = launcher::MyAds::Instance()) promo->HideAll();
        if (MenuPage* menu = MenuPage::i()) menu->OpenChallengesPage();
    });
    kit::Words("Label", card, Box::At({0.5f, 0.5f}, {0, 18}, {600, 70}), "CHALLENGES", 50, ui_style::kInk);
    Object* track = kit::Node("Track", card, Box::At({0.5f, 0.5f}, {0, -38}, {420, 16}));
    kit::Paint(track, kit::Rounded({420, 16}, 8), engine::Color{0.12f, 0.23f, 0.34f, 0.15f});
    Object* bar = kit::Fill("Bar", track);
    engine::ui::Image* fill = kit::Paint(bar, kit::Rounded({420, 16}, 8), art::kAccent);
    // The bar keeps the track's full size and shows a share of itself: at half fill, 210 of its
    // 420 units are seen. Progress is thus a fill amount and not a width, which keeps the rounded
    // shape from being squeezed.
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    // Centred 20 units in from the corner with a half size of 35, the pin reaches 15 units past
    // the card's edges.
    Object* pin = kit::Node("Pin", card, Box::At({1, 1}, {-20, -20}, {70, 70}));
    kit::Paint(pin, kit::Disc(), art::kFire);
    engine::ui::Text* count =
        kit::Words("Count", pin, Box::At({0.5f, 0.5f}, {0, 0}, {70, 70}), "", 38, ui_style::kPaper);
    // The pin starts hidden with an empty count, so no blank disc shows before there is something
    // to count.
    pin->SetActive(false);
    auto* button = card->AddComponent<ChallengesMenuButton>();
    button->progressionBar = fill;
    button->pin = pin->GetComponent<engine::ui::Image>();
    button->pinCount = count;
    // This listener is added late because it needs the component made just above. It finds the
    // button that Clickable put on the card, so that call has to come first.
    card->GetComponent<engine::ui::Button>()->Clicked().AddListener(*button,
                                                                    [button] { button->SetChecked(); });
}

// Builds the badge with its sound and gives its animation the best-score text and three confetti
// bursts. The text is the main menu's own label, not a copy.
void BuildCelebration(Object* main, engine::ui::Text* bestText) {
    Object* badge = kit::Node("NewBest", main, Box::At({0.5f, 1}, {0, -700}, {420, 110}));
    badge->AddComponent<engine::ui::CanvasGroup>();
    kit::Paint(badge, kit::Rounded({420, 110}, 55), art::kFire);
    kit::Words("Label", badge, Box::At({0.5f, 0.5f}, {0, 0}, {400, 100}), "NEW BEST!", 58, ui_style::kPaper);
    sounds::Source(badge, sounds::Success(), 0.8f);
    auto* celebration = badge->AddComponent<BestScoreAnimation>();
    celebration->bestScoreText = bestText;
    // Confetti drawn over the menu, popping in turn. They ride on the camera, which rests wherever
    // the run ended.
    // They crown the badge, clear of the title.
    const engine::Color colours[] = {art::kBall, art::kAccent, engine::Color::FromHex(0x7DE0FF)};
    const glm::vec2 places[] = {{-3.2f, 3.4f}, {0, 5}, {3.2f, 3.4f}};
    // Without a camera the bursts get no parent, and their places count from the world's origin.
    Object* view = engine::FindWithTag("MainCamera");
    glm::vec3 origin = view ? view->transform().Position() : glm::vec3(0);
    for (int k = 0; k < 3; ++k) {
        Object* burst = Object::Create("Confetti" + std::to_string(k), view);
        // The camera's position is added because this is a world position: with the camera at (5,
        // 2), the first burst is at (1.8, 5.4). Depth is set to 0 and not taken from the camera,
        // which keeps the burst from sitting at the camera's own depth.
        burst->transform().SetPosition({origin.x + places[k].x, origin.y + places[k].y, 0});
        // The values follow the order of Burst's fields: 28 particles, speed 6, size 0.35,
        // lifetime 0.9, gravity -6. Adding a field in the middle of Burst would shift them. The
        // list keeps the order left, top, right.
        celebration->particles.emplace_back(
            art::AddBurst(burst, art::Burst{colours[k], 28, 6, 0.35f, 0.9f, -6}));
    }
}

}  // namespace

void BuildMenu(Object* area, int challengeCount) {
    Object* menuNode = kit::Fill("Menu", area);
    menuNode->AddComponent<MenuPage>();

    // The main menu and the grid are separate children of the menu node, so one can be hidden
    // while the other shows.
    Object* main = kit::Fill("MainMenu", menuNode);
    auto* page = main->AddComponent<MainMenuPage>();
    kit::Words("Title", main, Box::At({0.5f, 1}, {0, -330}, {1000, 200}), "SKYHOOP", 170, ui_style::kPaper);
    engine::ui::Text* best =
        kit::Words("Best", main, Box::At({0.5f, 1}, {0, -520}, {900, 80}), "", 60, ui_style::kPaper);
    // The best score is written in colour.
    best->SetRichText(true);
    page->bestScoreText = best;
    page->lastScoreText =
        kit::Words("Last", main, Box::At({0.5f, 1}, {0, -600}, {900, 70}), "", 46, art::kTextDim);
    Object* play = kit::Node("Play", main, Box::At({0.5f, 0.5f}, {0, -60}, {300, 300}));
    kit::Paint(play, kit::Disc(), art::kAccent, true);
    // No callback is given here; the page receives the button itself.
    page->playButton = kit::Clickable(play, ui_style::WidgetStyle());
    icons::Play(play, Box::At({0.5f, 0.5f}, {14, 0}, {150, 150}), ui_style::kPaper);
    // The disc ends at -210 and this label starts at -230, so moving or resizing one means
    // checking the gap of 20 units.
    kit::Words("PlayLabel", main, Box::At({0.5f, 0.5f}, {0, -270}, {600, 80}), "TAP TO PLAY", 48,
               ui_style::kPaper);
    BuildChallengesButton(main);
    SoundToggle(main, Box::At({1, 1}, {-100, -100}, {130, 130}));
    Object* back =
        &kit::FlatButton("BackMM", main, Box::At({0, 1}, {100, -100}, {130, 130}), kit::Disc(),
                         ui_style::kDisc, ui_style::WidgetStyle(), [] { launcher::MainAll::BackMM(); })
             ->object();
    icons::Back(back, Box::At({0.5f, 0.5f}, {0, 0}, {80, 80}), ui_style::kPaper);
    // Reads bestScoreText back from the page, so the field has to be set before this call.
    BuildCelebration(main, page->bestScoreText.get());

    BuildChallengeGrid(menuNode, challengeCount);
}

}  // namespace skyhoop::screens_build

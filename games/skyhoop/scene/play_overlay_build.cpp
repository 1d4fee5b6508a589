#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/skyhoop/scene/art.h"
#include "games/skyhoop/scene/screens_build.h"
#include "games/skyhoop/scene/sounds.h"
#include "games/skyhoop/scene/ui_parts.h"
#include "games/skyhoop/screens/continue_page.h"
#include "games/skyhoop/screens/game_page.h"
#include "games/skyhoop/screens/pause_page.h"
#include "games/skyhoop/screens/score_page.h"
#include "games/skyhoop/screens/tutorial_page.h"
#include "launcher/services/views/glyphs.h"

namespace skyhoop::screens_build {
namespace {

using engine::Object;
using ui_parts::kit::Box;
namespace kit = ui_parts::kit;

void BuildScore(Object* area) {
    Object* node = kit::Fill("Score", area);
    auto* page = node->AddComponent<ScorePage>();
    sounds::Source(node, sounds::Crash(), 0.5f);
    page->score =
        ui_parts::Words(node, "Value", Box::At({0.5f, 1}, {0, -240}, {800, 200}), "0", 170, ui_parts::kPaper);
    Object* cross = kit::Node("Cross", node, Box::At({0.5f, 1}, {0, -240}, {190, 190}));
    kit::Paint(cross, kit::Disc(), art::kFire)->SetRaycastTarget(false);
    launcher::glyphs::Cross(cross, Box::At({0.5f, 0.5f}, {0, 0}, {100, 100}), ui_parts::kPaper);
    page->cross = cross->GetComponent<engine::ui::Image>();
    cross->SetActive(false);
}

GamePage* BuildGame(Object* area) {
    Object* node = kit::Fill("Game", area);
    sounds::Source(node, sounds::Whistle(), 0.5f);
    Object* pause = ui_parts::RoundButton("Pause", node, Box::At({0, 1}, {100, -100}, {130, 130}), [] {});
    ui_parts::PauseIcon(pause, 130, ui_parts::kPaper);
    auto* page = node->AddComponent<GamePage>();
    page->pauseButton = pause->GetComponent<engine::ui::Button>();
    page->EventText = ui_parts::Words(node, "EventText", Box::At({0.5f, 0.5f}, {0, 420}, {1000, 260}), "", 96,
                                      ui_parts::kPaper);
    const float pitches[] = {1.0f, 1.12f, 1.26f};
    for (int k = 0; k < 3; ++k) {
        auto* swish =
            sounds::Source(Object::Create("Swish" + std::to_string(k), node), sounds::Swish(), 0.7f);
        swish->SetPitch(pitches[k]);
        page->swishSounds.emplace_back(swish);
    }
    page->additionalSwishSound = sounds::Source(Object::Create("Fire", node), sounds::Fire(), 0.7f);
    return page;
}

void BuildTutorial(Object* area) {
    Object* node = kit::Fill("Tutorial", area);
    node->AddComponent<TutorialPage>();
    Object* hand = kit::Node("Hint", node, Box::At({0.5f, 0}, {0, 560}, {140, 140}));
    kit::Paint(hand, kit::Disc(), engine::Color{1, 1, 1, 0.35f})->SetRaycastTarget(false);
    Object* dot = kit::Node("Dot", hand, Box::At({0.5f, 0.5f}, {0, 0}, {70, 70}));
    kit::Paint(dot, kit::Disc(), ui_parts::kPaper)->SetRaycastTarget(false);
    ui_parts::Words(node, "Text", Box::At({0.5f, 0}, {0, 420}, {1000, 90}), "TAP TO FLAP", 60,
                    ui_parts::kPaper);
}

void BuildPause(Object* area, GamePage* game) {
    Object* node = kit::Fill("PauseScreen", area);
    kit::Paint(node, kit::Rounded({10, 10}, 0), ui_parts::kShade);
    auto* page = node->AddComponent<PausePage>();
    ui_parts::Words(node, "Title", Box::At({0.5f, 0.5f}, {0, 120}, {1000, 160}), "PAUSED", 130,
                    ui_parts::kPaper);
    ui_parts::Words(node, "Hint", Box::At({0.5f, 0.5f}, {0, -40}, {1000, 80}), "TAP TO RESUME", 54,
                    art::kTextDim);
    Object* sound = ui_parts::SoundToggle(node, Box::At({1, 1}, {-100, -100}, {130, 130}));
    page->soundButton = sound->GetComponent<engine::ui::RectTransform>();
    page->pauseButton = game->pauseButton->object().GetComponent<engine::ui::RectTransform>();
}

void BuildContinue(Object* area) {
    Object* node = kit::Fill("ContinueScreen", area);
    kit::Paint(node, kit::Rounded({10, 10}, 0), ui_parts::kShade);
    auto* page = node->AddComponent<ContinuePage>();
    Object* card = kit::Card("Card", node, Box::At({0.5f, 0.5f}, {0, 40}, {840, 720}), 60, ui_parts::kPaper);
    ui_parts::Words(card, "Title", Box::At({0.5f, 1}, {0, -110}, {800, 100}), "SECOND CHANCE?", 70,
                    ui_parts::kInk);
    ui_parts::Words(card, "Text", Box::At({0.5f, 1}, {0, -230}, {760, 120}),
                    "Watch a video and fly on\nfrom the hoop you missed", 44,
                    engine::Color{0.12f, 0.23f, 0.34f, 0.8f});
    Object* video = kit::Node("Continue", card, Box::At({0.5f, 0}, {0, 260}, {560, 160}));
    kit::Paint(video, kit::Rounded({560, 160}, 80), art::kAccent);
    kit::Clickable(video, [page] { page->TryContinue(); });
    launcher::glyphs::Play(video, Box::At({0, 0.5f}, {100, 0}, {80, 80}), ui_parts::kPaper);
    ui_parts::Words(video, "Label", Box::At({0.5f, 0.5f}, {40, 0}, {380, 100}), "CONTINUE", 56,
                    ui_parts::kPaper);
    Object* decline = kit::Node("NoThanks", card, Box::At({0.5f, 0}, {0, 100}, {500, 100}));
    kit::Paint(decline, kit::Rounded({500, 100}, 50), engine::Color{1, 1, 1, 0.001f});
    kit::Clickable(decline, [page] { page->Abort(); });
    ui_parts::Words(decline, "Label", Box::At({0.5f, 0.5f}, {0, 0}, {500, 90}), "NO THANKS", 46,
                    engine::Color{0.12f, 0.23f, 0.34f, 0.6f});
}

}  // namespace

void BuildPlayOverlay(Object* area) {
    BuildScore(area);
    BuildTutorial(area);
    GamePage* game = BuildGame(area);
    BuildPause(area, game);
    BuildContinue(area);
}

}  // namespace skyhoop::screens_build

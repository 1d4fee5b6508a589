/*
 * Takes one load of the scene from its title to a running play. init resets the time scale and
 * physics step, fits the camera and canvas to the screen, then waits for onStartClicked or, with
 * fastStart set, goes straight to startGame. startGame prepares the score before it starts the
 * spawner.
 */
#include "games/floatara/play/floatara_game_controller.h"

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_scaler.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/util/movements.h"
#include "games/floatara/util/quillo_utils.h"
#include "launcher/services/ads_all.h"

namespace floatara {

float FloataraGameController::ViewHalfHeight() {
    float aspect = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // The width is fixed and the height follows the screen: 1080 by 1920 gives 1.778 * 7.5 * 0.5,
    // about 6.67 units.
    return aspect * kViewWidth * 0.5f;
}

void FloataraGameController::init() {
    // contiuned survives the reload made by contiuneGame, so a continued play begins without the
    // start background.
    if (contiuned && startBackground) startBackground->SetActive(false);
    running = false;
    engine::Time::SetFixedDeltaTime(QuilloUtils::defaultTimescale);
    engine::Time::SetTimeScale(kPlayTimeScale);
    ClaimInstance(engine::kNewestWins);
    float aspect = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetOrthographicSize(ViewHalfHeight());
    if (canvas)
        if (auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>()) {
            float width = scaler->ReferenceResolution().x;
            // Keeps the canvas at the screen's aspect: a reference width of 1080 on a 9:16 screen
            // gives a height of 1920.
            scaler->SetReferenceResolution({width, width * aspect});
        }
    if (!HasSections()) {
        if (GameUIController* ui = GameUIController::Instance()) ui->showNoSections();
        return;
    }
    if (fastStart) {
        if (GameUIController* ui = GameUIController::Instance()) ui->hideUI();
        if (ScoreController* score = ScoreController::Instance()) score->enableScore();
        startGame();
    }
}

void FloataraGameController::onStartClicked() {
    if (GameUIController* ui = GameUIController::Instance()) ui->disableUI();
    // The delayed call may outlive this scene, so it holds a weak reference and checks it.
    engine::Ref<FloataraGameController> self(this);
    if (Movements* movements = Movements::Instance())
        movements->executeWithDelay(
            [self] {
                // Runs 0.4 s after the click, 0.2 s beyond the panels' fade.
                if (self) self->startGame();
            },
            fadeTime + 0.2f);
    if (startButton) engine::Destroy(startButton.get());
}

bool FloataraGameController::HasSections() {
    Spawner* spawner = Spawner::Instance();
    return spawner && !spawner->levels.empty();
}

void FloataraGameController::startGame() {
    // Nothing would fall and the score would climb for ever.
    if (!HasSections()) return;
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->RequestVideo();
    if (ping) engine::Destroy(ping.get());
    running = true;
    if (touch)
        if (Movements* movements = Movements::Instance()) movements->startFadeIn(touch.get(), 0.2f, 1.0f);
    // On a new play startScore resets the spawner's static counters, so it has to run before the
    // spawner starts.
    if (ScoreController* score = ScoreController::Instance()) score->startScore();
    if (Spawner* spawner = Spawner::Instance()) spawner->start();
    PrefsManager::increaseAttempt();
    if (touch && player) {
        // The shield starts 3 units above the balloon and at rest, whatever speed it had picked up
        // before.
        glm::vec3 at = player->transform().Position() + glm::vec3(0, kShieldAboveBalloon, 0);
        touch->transform().SetPosition(at);
        if (auto* body = touch->GetComponent<engine::Body2D>()) body->SetVelocity({0, 0});
    }
}

}  // namespace floatara

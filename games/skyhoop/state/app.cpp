/*
 * Sets up the objects that outlive scene loads, opens the game scene and tracks the state of the
 * run from the bus events. A new run or a continue goes through ApplyChallenge, which takes the
 * physics from the current challenge or, without one, from the parameter table.
 */
#include "games/skyhoop/state/app.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "engine/time/time.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/data.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/pages/translator.h"
#include "games/skyhoop/state/parameters.h"

namespace skyhoop {

void App::OnCreate() {
    Singleton<App>::OnCreate();
    object().SetName(kObjectName);
    engine::DontDestroyOnLoad(&object());
    Translator::Load();
    engine::Object* data = engine::Object::Create(kDataObjectName);
    data->AddComponent<Data>();
    engine::DontDestroyOnLoad(data);
    engine::Object* stats = engine::Object::Create(kStatsObjectName);
    stats->AddComponent<Stats>();
    engine::DontDestroyOnLoad(stats);
    // Data and Stats exist by now, so the game scene can count on them when it loads.
    StartRoutine(OpenGameScene());
}

engine::Routine App::OpenGameScene() {
    // Waiting for the end of the frame lets the current frame finish before the scene is replaced.
    co_await engine::WaitEndOfFrame();
    engine::SceneManager::LoadScene(kGameScene);
}

void App::LaunchGame(const std::string& /*forcedABTest*/) {
    StartRoutine(OpenGameScene());
}

App::State App::GetState() {
    App* app = i();
    return app ? app->state : State::Menu;
}

void App::ApplyChallenge() {
    float gravity;
    if (Challenge* challenge = currentChallenge.get()) {
        engine::Time::SetTimeScale(challenge->timeScale);
        gravity = challenge->gravity;
    } else {
        // This throws if the table holds no gravity, so Parameters must have been created before
        // the first endless run.
        gravity = Parameters::SampleParameter(Parameters::kGravity);
    }
    engine::Physics2D::SetGravity({0, gravity});
}

void App::OnNewGame(Challenge* challenge) {
    state = State::WaitForStart;
    // The challenge must be stored before ApplyChallenge, which reads it from the field.
    currentChallenge = challenge;
    if (challenge) challenge->Reset();
    ApplyChallenge();
}

void App::OnStartGame() {
    state = State::Playing;
}
void App::OnPause() {
    state = State::Pause;
}
void App::OnUnpause() {
    state = State::Playing;
}

void App::OnGameOver(GameOverType /*type*/) {
    state = State::GameOver;
    engine::Time::SetTimeScale(1);
}

void App::OnContinue() {
    state = State::WaitForStart;
    // Game over has put the time scale back to 1, so a challenge's own scale has to be set again.
    ApplyChallenge();
}

void App::OnBackToMenu() {
    state = State::Menu;
}

}  // namespace skyhoop

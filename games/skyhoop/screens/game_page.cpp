/*
 * Turns the game's events and the player's taps into the overlay of a run. Taps on the sky become
 * StartGame or Flap depending on the App state, and the pause button is shown only while play is
 * running. Success and Fail lead to TryBackToMenu, at once or after a delay, while CanContinue
 * waits for the answer given elsewhere. OnNewGame resets what the last run left behind, and
 * OnBackToMenu drops calls still pending.
 */
#include "games/skyhoop/screens/game_page.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/pages/text_traduction.h"
#include "games/skyhoop/pages/translator.h"
#include "games/skyhoop/state/app.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_ads.h"

namespace skyhoop {

void GamePage::OnCreate() {
    Page<GamePage>::OnCreate();
    RegisterMethod("TryBackToMenu", [this] { TryBackToMenu(); });
    whistleSound = object().GetComponent<engine::AudioSource>();
    if (pauseButton) {
        pauseButton->Clicked().AddListener(*this, [] { Neuron::Pause(); });
        engine::Object& o = pauseButton->object();
        pauseButtonGroup = o.GetComponent<engine::ui::CanvasGroup>();
        // ShowPauseButton works through this group alone, so a button without one is given one
        // here.
        if (!pauseButtonGroup) pauseButtonGroup = o.AddComponent<engine::ui::CanvasGroup>();
    }
    ShowPauseButton(false);
    if (EventText) EventText->SetText("");
    // The slot is static and PlayScreen fills it too, so the one created last receives the texts.
    // The page is looked up at each call, and without one the text is dropped.
    FinishLine::showEventText = [](const std::string& text, engine::Color color) {
        if (GamePage* page = GamePage::i()) page->PlayEventText(text, color);
    };
}

// A tap on the sky, not on a button, while the overlay is up.
void GamePage::OnUpdate() {
    AnimateEventText();
    // Presses over UI stop here, so pressing the pause button does not also flap the ball.
    if (!engine::Input::PointerDown() || !visible || engine::ui::EventSystem::IsPointerOverUI()) return;
    Wingball* ball = Wingball::i();
    switch (App::GetState()) {
        case App::State::WaitForStart:
            Neuron::StartGame();
            if (ball) ball->Flap();
            break;
        case App::State::Playing:
            if (ball) ball->Flap();
            break;
        default:
            break;
    }
}

void GamePage::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    isLastChance = false;
    // A delayed return to the menu left from the last run would otherwise end this one.
    CancelInvoke();
    if (whistleSound) whistleSound->Play();
    ShowPauseButton(false);
    Show();
}

void GamePage::OnStartGame() {
    ShowPauseButton(true);
}
void GamePage::OnUnpause() {
    ShowPauseButton(true);
}
void GamePage::OnPause() {
    ShowPauseButton(false);
}

void GamePage::OnContinue() {
    // Read in OnGameOver: once the run has been continued, its next Fail waits before returning to
    // the menu.
    isLastChance = true;
    ShowPauseButton(true);
}

void GamePage::OnPassHoop(int swish) {
    // A swish of 2 takes the first colour and sound, 3 the second, and 4 or more the third plus
    // the additional sound. A swish of 6 therefore reads x6 in the third colour.
    if (swish < 2) return;
    std::string word = Translator::Translate(kComboWord);
    if (swish == 2) {
        PlayEventText(word + "\nx2", xXColors[0]);
        PlaySwish(0);
    } else if (swish == 3) {
        PlayEventText(word + "\nx3", xXColors[1]);
        PlaySwish(1);
    } else {
        PlayEventText(word + "\nx" + std::to_string(swish), xXColors[2]);
        if (additionalSwishSound) additionalSwishSound->Play();
        PlaySwish(2);
    }
}

void GamePage::PlaySwish(int index) {
    // The scene may supply fewer than three sounds or leave one unset; that step is then silent.
    if (index < static_cast<int>(swishSounds.size()) && swishSounds[index]) swishSounds[index]->Play();
}

void GamePage::PlayEventText(const std::string& text, engine::Color color) {
    if (!EventText) return;
    EventText->SetText(Upper(text));
    EventText->SetColor(color);
    eventAge = 0;
    // Sets the large scale at once, so the new text is not drawn first at the size the old one had
    // reached.
    AnimateEventText();
}

// The text pops in large, settles, and clears after a moment; a new text starts it over.
void GamePage::AnimateEventText() {
    // A negative age means no text is running.
    if (!EventText || eventAge < 0) return;
    // The scale starts at 1.35, is 1.175 after 0.075 seconds, and stays at 1 from 0.15 seconds on.
    float scale = 1 + 0.35f * std::max(0.0f, 1 - eventAge / kEventPopSeconds);
    EventText->transform().SetLocalScale({scale, scale, 1});
    if (eventAge > kEventShowSeconds) {
        EventText->SetText("");
        eventAge = -1;
        return;
    }
    // Unscaled time lets the text run out even when game time is slowed or stopped.
    eventAge += engine::Time::UnscaledDeltaTime();
}

void GamePage::ChangexXColor(int i, engine::Color c) {
    if (i >= 0 && i < static_cast<int>(xXColors.size())) xXColors[i] = c;
}

const std::string& GamePage::ShownEventText() const {
    static const std::string none;
    return EventText ? EventText->GetText() : none;
}

engine::Color GamePage::EventColor() const {
    return EventText ? EventText->GetColor() : engine::Color{};
}

bool GamePage::PauseButtonShown() const {
    return pauseButtonGroup && pauseButtonGroup->BlocksRaycasts();
}

void GamePage::ShowPauseButton(bool shown) {
    if (!pauseButtonGroup) return;
    pauseButtonGroup->SetAlpha(shown ? 1.0f : 0.0f);
    pauseButtonGroup->SetInteractable(shown);
    // Alpha alone would leave an unseen button that still catches presses meant for the sky.
    // PauseButtonShown reads this flag back.
    pauseButtonGroup->SetBlocksRaycasts(shown);
}

void GamePage::OnGameOver(GameOverType type) {
    ShowPauseButton(false);
    switch (type) {
        case GameOverType::Success:
            Invoke("TryBackToMenu", kWinDelay);
            break;
        case GameOverType::CanContinue:
            break;
        case GameOverType::Fail: {
            Challenge* challenge = currentChallenge.get();
            HoopSpawner* spawner = HoopSpawner::i();
            // With no continue used, an endless run returns at once, and so does a challenge that
            // allows continuing and has a current hoop. Other failures stay on screen for
            // kLastFailDelay.
            bool atOnce = !isLastChance &&
                          (!challenge || (challenge->hasContinue && spawner && spawner->GetCurrentHoop()));
            if (atOnce)
                TryBackToMenu();
            else
                Invoke("TryBackToMenu", kLastFailDelay);
            break;
        }
    }
}

void GamePage::TryBackToMenu() {
    // The game goes back to the menu first, so the interstitial and the promotion panel are
    // requested after the run has been closed.
    Neuron::BackToMenu();
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->ShowInterstitial();
    if (launcher::MyAds* promo = launcher::MyAds::Instance())
        promo->ShowDelay(launcher::MyAds::kShowMidleRight);
}

void GamePage::OnBackToMenu() {
    CancelInvoke();
    Hide();
}

}  // namespace skyhoop

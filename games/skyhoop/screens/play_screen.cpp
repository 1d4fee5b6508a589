/*
 * Runs a whole game from one overlay: OnUpdate reads the App state to decide what a tap means, and
 * the game's events show or hide the menu, the score display and the continue offer. After a loss,
 * OnGameOver schedules OfferContinue or Decline; Decline reports Fail, and Fail leads to
 * TryBackToMenu. Delayed calls are cancelled on a new game, on a continue and on the return to the
 * menu, so none of them reaches into the next phase.
 */
#include "games/skyhoop/screens/play_screen.h"

#include <cctype>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/challenges/challenge_parser.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/score.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/state/app.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_tip_view.h"

namespace skyhoop {
namespace {

constexpr float kEventShowSeconds = 0.9f;

std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void Show(engine::Object* o, bool shown) {
    // Like SetText below, accepts null, so a scene setting left empty is skipped.
    if (o) o->SetActive(shown);
}

void SetText(engine::ui::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

void PlayScreen::OnCreate() {
    Singleton<PlayScreen>::OnCreate();
    // OnGameOver schedules these three by name, so the strings there must match.
    RegisterMethod("TryBackToMenu", [this] { TryBackToMenu(); });
    RegisterMethod("OfferContinue", [this] { OfferContinue(); });
    RegisterMethod("Decline", [this] { Decline(); });
    Challenge::onSelect = [](Challenge& challenge) {
        // A challenge can be chosen only from the menu; during a run the selection is ignored.
        if (App::GetState() != App::State::Menu) return;
        if (launcher::MyAds* promo = launcher::MyAds::Instance()) promo->HideAll();
        challenge.SetTried();
        Neuron::NewGame(&challenge);
    };
    FinishLine::showEventText = [](const std::string& text, engine::Color color) {
        if (PlayScreen* screen = PlayScreen::i()) screen->PlayEventText(text, color);
    };
    GameCenterButton::onMenuScoresChanged = [] {
        if (PlayScreen* screen = PlayScreen::i()) screen->ShowScores();
    };
    Show(continueOffer.get(), false);
    Show(hud.get(), false);
    SetText(eventText.get(), "");
}

void PlayScreen::OnStart() {
    // The challenges are loaded here and not in OnCreate, which has already set the selection
    // callback by then.
    ChallengeParser::LoadChallenges();
    ShowScores();
}

void PlayScreen::ShowScores() {
    GameCenterButton* scores = GameCenterButton::i();
    if (!scores) return;
    SetText(bestText.get(), "BEST " + std::to_string(scores->GetScore(GameCenterButton::kBestScore)) +
                                "   LAST " + std::to_string(scores->GetScore(GameCenterButton::kLastScore)));
}

void PlayScreen::OnUpdate() {
    if (Stats* stats = Stats::i()) SetText(scoreText.get(), std::to_string(stats->score));
    // Unscaled time is used, so the text disappears even when game time stands still.
    if (eventText && !eventText->GetText().empty() &&
        engine::Time::UnscaledTime() - eventTime > kEventShowSeconds)
        eventText->SetText("");
    // A press over UI goes no further, so pressing a challenge button or the continue button is
    // not also taken as a tap on the sky.
    if (!engine::Input::PointerDown() || engine::ui::EventSystem::IsPointerOverUI()) return;
    Wingball* ball = Wingball::i();
    switch (App::GetState()) {
        case App::State::Menu:
            if (launcher::MyAds* promo = launcher::MyAds::Instance()) promo->HideAll();
            Neuron::NewGame(nullptr);
            break;
        case App::State::WaitForStart:
            Neuron::StartGame();
            if (ball) ball->Flap();
            break;
        case App::State::Playing:
            if (ball) ball->Flap();
            break;
        case App::State::GameOver:
            // A tap beside the offer turns it down. Before the offer opens, taps after a loss do
            // nothing.
            if (offering) Decline();
            break;
        default:
            break;
    }
}

void PlayScreen::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    isLastChance = false;
    offering = false;
    // A return to the menu or an offer scheduled by the last run would otherwise fire during this
    // one.
    CancelInvoke();
    Show(menu.get(), false);
    Show(hud.get(), true);
    Show(continueOffer.get(), false);
    SetText(hintText.get(), "TAP TO FLY");
    SetText(eventText.get(), challenge ? Upper(challenge->description) : "");
    // A start time in the future keeps the challenge's description up longer: 1.5 plus 0.9
    // seconds, 2.4 in all. An endless run has an empty text here.
    eventTime = engine::Time::UnscaledTime() + 1.5f;
}

void PlayScreen::OnStartGame() {
    SetText(hintText.get(), "");
}

void PlayScreen::OnPassHoop(int swish) {
    if (swish < 2) return;
    std::string text = std::string(kComboWord) + "\nx" + std::to_string(swish);
    // A swish of 2 uses colour 0, 3 uses colour 1, and 4 or more uses colour 2. A swish of 7 still
    // reads x7, since only the index is capped.
    PlayEventText(text, xXColors[std::min(swish, 4) - 2]);
}

void PlayScreen::PlayEventText(const std::string& text, engine::Color color) {
    if (!eventText) return;
    eventText->SetText(Upper(text));
    eventText->SetColor(color);
    eventTime = engine::Time::UnscaledTime();
}

const std::string& PlayScreen::EventText() const {
    static const std::string none;
    return eventText ? eventText->GetText() : none;
}

engine::Color PlayScreen::EventColor() const {
    return eventText ? eventText->GetColor() : engine::Color{};
}

void PlayScreen::OnGameOver(GameOverType type) {
    // Runs for each kind of game over, so the Fail that follows a declined offer finds it closed.
    offering = false;
    Show(continueOffer.get(), false);
    Challenge* challenge = currentChallenge.get();
    switch (type) {
        case GameOverType::Success:
            Invoke("TryBackToMenu", kWinDelay);
            break;
        case GameOverType::CanContinue:
            // Without a chance left the run ends by itself: Decline comes after 1 second and
            // reports Fail, and a run already continued then waits 2 more before the menu, 3 in
            // all.
            if (!isLastChance && (!challenge || challenge->hasContinue))
                Invoke("OfferContinue", kOfferDelay);
            else
                Invoke("Decline", kOfferDelay);
            break;
        case GameOverType::Fail: {
            HoopSpawner* spawner = HoopSpawner::i();
            // The short way back needs an unused continue; a challenge must also allow continuing
            // and have a current hoop.
            bool soon = !isLastChance &&
                        (!challenge || (challenge->hasContinue && spawner && spawner->GetCurrentHoop()));
            if (soon)
                TryBackToMenu();
            else
                Invoke("TryBackToMenu", kLastFailDelay);
            break;
        }
    }
}

void PlayScreen::OfferContinue() {
    // The offer was scheduled a second earlier, and the game may have left GameOver since.
    if (App::GetState() != App::State::GameOver) return;
    offering = true;
    Show(continueOffer.get(), true);
    SetText(hintText.get(), "TAP TO END THE RUN");
}

void PlayScreen::AskForContinue() {
    launcher::AdsAll* ads = launcher::AdsAll::Instance();
    if (ads && ads->CheckVideoAvailable())
        ads->ShowVideo();
    else
        launcher::MyTipView::ShowTips(kNoVideo);
}

void PlayScreen::Decline() {
    // Keeps a late call from reporting a loss for a run that has already moved on.
    if (App::GetState() != App::State::GameOver) return;
    offering = false;
    Show(continueOffer.get(), false);
    SetText(hintText.get(), "");
    Neuron::GameOver(GameOverType::Fail);
}

void PlayScreen::VideoRW() {
    // A reward arriving after the return to the menu or during play changes nothing.
    if (App::GetState() == App::State::GameOver) Neuron::Continue();
}

void PlayScreen::OnContinue() {
    isLastChance = true;
    offering = false;
    // Drops a pending Decline or return to the menu, which would otherwise end the resumed run.
    CancelInvoke();
    Show(continueOffer.get(), false);
    SetText(hintText.get(), "TAP TO FLY");
}

void PlayScreen::TryBackToMenu() {
    // A second call finds the state already at Menu and stops, so one return does not ask for the
    // interstitial twice.
    if (App::GetState() == App::State::Menu) return;
    Neuron::BackToMenu();
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->ShowInterstitial();
    if (launcher::MyAds* promo = launcher::MyAds::Instance())
        promo->ShowDelay(launcher::MyAds::kShowMidleRight);
}

void PlayScreen::OnBackToMenu() {
    // The menu can also be reached while a delayed call is waiting, so whatever is pending goes.
    CancelInvoke();
    offering = false;
    Show(continueOffer.get(), false);
    Show(menu.get(), true);
    Show(hud.get(), false);
    SetText(hintText.get(), "");
    ShowScores();
}

}  // namespace skyhoop

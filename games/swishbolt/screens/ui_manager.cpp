/*
 * Switches the game between its home, play, pause, offer and end screens and animates the changes.
 * The Show, Set, Game and Challenge methods display a state, while the CALLBACK methods answer
 * buttons and often pass the request on to the game manager. Both work through one shared set of
 * references, whose entries may be empty. A game runs from GameStart to GameOver, GameQuit or
 * ChallengeEnd, and these lead back to CALLBACK_BUTTON_RestartGame, which restores the home state.
 * End screens also get there by themselves, through one shared timeout sequence.
 */
#include "games/swishbolt/screens/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/challenge_hooks.h"
#include "games/swishbolt/screens/custom_button.h"
#include "games/swishbolt/screens/text_thick.h"
#include "games/swishbolt/screens/ui_words.h"
#include "games/swishbolt/sound/sound_ids.h"
#include "games/swishbolt/util/delay.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_tip_view.h"

namespace swishbolt {
namespace {

constexpr float kScorePunch = 1.5f;
constexpr float kScorePlusFontSize = 30;
// These two rises and the shake strength are in scene units, as they act on scene transforms; the
// end title and settings heights further down are canvas units.
constexpr float kScorePlusRise = 1.5f;
constexpr float kPerfectRise = 2.5f;
constexpr float kFloatSeconds = 0.5f;
constexpr float kFlashSeconds = 2.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.7f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
// Centres the title above the top edge of the 640-unit reference, which lies at 320, so it drops
// into view.
constexpr float kEndTitleStartY = 360;
constexpr float kEndTitleY = 130;
// Button i opens at -45 - 40 * i: the first at -45, the second at -85.
constexpr float kSettingsFirstY = -45;
constexpr float kSettingsStepY = -40;
constexpr engine::Color kTimerBlue{0.22f, 0.62f, 1.0f, 1};
constexpr engine::Color kTimerRed{1.0f, 0.26f, 0.26f, 1};

using engine::SetActive;
using engine::ui::FadeGraphic;
using engine::ui::FadeGroup;
using engine::ui::MoveAnchoredY;
using engine::ui::SetAnchoredY;

engine::ui::RectTransform* RectOf(engine::Object* o) {
    return o ? engine::ui::FindRect(*o) : nullptr;
}
template <class T>
engine::ui::RectTransform* RectOf(const engine::Ref<T>& ref) {
    return RectOf(engine::ObjectOf(ref));
}

void SetButtonEnabled(engine::Object* screen, bool enabled) {
    if (!screen) return;
    // Takes the first button found below the screen and searches inactive children too, so the
    // lock works whether or not the screen is showing.
    if (auto* button = screen->GetComponentInChildren<engine::ui::Button>(true))
        button->SetInteractable(enabled);
}

std::string Format2(const std::string& pattern, const std::string& a, const std::string& b) {
    std::string out = pattern;
    // The search resumes after the inserted value, so a value that holds its own token can't loop
    // forever. A {1} inside the first value would still be filled by the second pass.
    auto put = [&out](const std::string& token, const std::string& value) {
        for (std::size_t at = out.find(token); at != std::string::npos;
             at = out.find(token, at + value.size()))
            out.replace(at, token.size(), value);
    };
    put("{0}", a);
    put("{1}", b);
    return out;
}

GameManager* Manager() {
    return GameManager::Instance();
}

}  // namespace

void UIManager::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    EditorReferences& r = references;
    // Puts the end, pause and offer screens away and parks the timer bar, which leaves home in
    // view. The offer's input also stays locked until its prompt unlocks it.
    SetActive(r.timeOutContainer, false);
    SetActive(r.gameOverObject, false);
    SetActive(r.challengeSuccessObject, false);
    SetActive(r.challengeFailedObject, false);
    if (auto* group = r.scoreContainer.get()) group->SetAlpha(0);
    if (auto* rect = RectOf(r.timerBarContainer.get())) SetAnchoredY(*rect, HiddenTimerY());
    SetActive(r.pauseObject, false);
    SetActive(r.pauseButton, false);
    SetActive(r.rewardedVideoObject, false);
    if (auto* group = r.rewardedCanvasGroup.get()) group->SetInteractable(false);
}

// Heights count from the canvas centre. With the bar 22 high, a canvas of 780 gives 390 + 22 =
// 412; kHiddenTimerY is the floor, and also the answer when no canvas is found.
float UIManager::HiddenTimerY() const {
    engine::ui::RectTransform* rect = RectOf(references.timerBarContainer.get());
    engine::ui::RectTransform* canvas = rect ? rect->ParentRect() : nullptr;
    if (!canvas) return kHiddenTimerY;
    // A full bar height past the edge clears the bar and its shadow.
    return std::max(kHiddenTimerY, canvas->Size().y * 0.5f + rect->Size().y);
}

void UIManager::OnLateUpdate() {
    // The canvas takes the window's shape: a hidden bar follows the top edge when that moves.
    if (isInGame_ || timerSlide_.IsActive()) return;
    // Reached only outside a game and with no slide running; otherwise this would fight the moves
    // begun by GameStart and by the restart.
    if (auto* rect = RectOf(references.timerBarContainer.get())) {
        float hidden = HiddenTimerY();
        if (rect->AnchoredPosition().y != hidden) SetAnchoredY(*rect, hidden);
    }
}

void UIManager::OnDestroy() {
    ReleaseInstance();
}

void UIManager::OnStart() {
    EditorReferences& r = references;
    if (ChallengeScreen* list = ChallengeList()) list->InitChallengeUI();
    RefreshChallengeButtons();
    if (auto* t = r.timeOutText.get()) t->SetText("TIME OUT");
    if (auto* t = r.timeOutGameOverText.get())
        t->SetText(Format2("{0}...\n<size=30>{1}</size>", Words("GAME TIME OUT"), Words("GAME_SCORE")));
    if (auto* t = r.challengeTitleText.get()) t->SetText(Words("CHALLENGES TITLE"));
    if (auto* t = r.challengeOkText.get()) t->SetText("OK");
    bestScorePosition_ = 120;
    SetBestScoreY(bestScorePosition_);
}

ChallengeScreen* UIManager::ChallengeList() const {
    engine::Object* o = references.challengeObject.get();
    return o ? o->GetComponent<ChallengeScreen>() : nullptr;
}

void UIManager::RefreshChallengeButtons() {
    float share = ChallengeProgress::CompletedShare();
    for (HomeScreen& home : references.homeScreens)
        if (CustomFilledButton* b = home.challengeHomeButton.get()) b->SetFillAmount(share);
}

void UIManager::SetBestScoreY(float y) {
    if (auto* rect = RectOf(references.bestScoreText)) SetAnchoredY(*rect, y);
}

// A group's own active flag is the open state; it stays set until the closing slide ends.
bool UIManager::IsSettingsOpen() const {
    for (const HomeScreen& home : references.homeScreens)
        if (engine::Object* group = home.settingsButtons.get(); group && group->ActiveSelf()) return true;
    return false;
}

void UIManager::SetScore(int s) {
    std::string text = std::to_string(s);
    for (auto* ref : {&references.scoreText1, &references.scoreText2, &references.scoreText3})
        if (engine::ui::Text* t = ref->get()) t->SetText(text);
    engine::ui::CanvasGroup* group = references.scoreContainer.get();
    if (!group) return;
    engine::Transform& t = group->transform();
    // A second score within 0.2 s would otherwise leave two tweens pulling on the same scale. The
    // jump to 1.5 then eases back to 1.
    engine::Tweens::Kill(&t);
    t.SetLocalScale({kScorePunch, kScorePunch, 1});
    engine::TransformTweens::Scale(t, glm::vec3(1, 1, 1), 0.2f).SetEase(engine::Ease::InBack);
}

void UIManager::SetBestScore(int s) {
    if (engine::ui::Text* t = references.bestScoreText.get())
        t->SetText(Format2("<size=20>{0}</size> {1}", Words("BEST SCORE"), std::to_string(s)));
}

void UIManager::SetTimer(float currentTime, float maxTime) {
    // A zero or negative maxTime gives an empty bar instead of a division by zero. Otherwise 3 s
    // left of 12 gives 0.25, a quarter of the track.
    float share = maxTime > 0 ? currentTime / maxTime : 0.0f;
    if (engine::ui::RectTransform* bar = references.timerBar.get()) bar->SetAnchorMax({share, 1});
    engine::ui::Image* image = references.timerImage.get();
    if (!image) return;
    bool danger = currentTime < maxTime * kDangerShare;
    image->SetSprite(danger ? references.timerSpriteDanger : references.timerSpriteNormal);
    image->SetColor(danger ? kTimerRed : kTimerBlue);
}

void UIManager::ShowTimeOut(bool state) {
    SetActive(references.timeOutContainer, state);
}

void UIManager::SetChainPerfect(int chain) {
    engine::ui::Text* t = references.chainPerfectText.get();
    if (!t) return;
    t->object().SetActive(chain != 0);
    if (chain != 0) t->SetText(Format2("{0} x{1}", Words("GAME PERFECT"), std::to_string(chain)));
}

// Copies the template beside itself, lets the copy rise and destroys it on arrival. Returns null
// when there is no template or no copy, so callers that style the text must test the result first.
engine::Object* UIManager::MakeFloatingText(const glm::vec3& position, const std::string& text, float rise) {
    engine::Object* model = references.perfectTextTemplate.get();
    if (!model) return nullptr;
    engine::Object* o = engine::Instantiate(*model, position, glm::quat(1, 0, 0, 0), model->Parent());
    if (!o) return nullptr;
    if (auto* mesh = o->GetComponent<engine::TextMesh>()) mesh->SetText(text);
    o->SetActive(true);
    perfectStrings_.emplace_back(o);
    // The callback holds references, not pointers, since a restart may destroy the text, and the
    // manager itself may go, before the half second is over. The entry leaves the list before its
    // object is destroyed.
    engine::Ref<engine::Object> ref(o);
    engine::Ref<UIManager> self(this);
    engine::TransformTweens::MoveY(o->transform(), position.y + rise, kFloatSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([ref, self] {
            engine::Object* done = ref.get();
            if (!done) return;
            if (UIManager* ui = self.get()) std::erase(ui->perfectStrings_, ref);
            engine::Destroy(done);
        });
    return o;
}

void UIManager::ShowScorePlus(const glm::vec3& position, int value) {
    engine::Object* o = MakeFloatingText(position, "+" + std::to_string(value), kScorePlusRise);
    if (!o) return;
    if (auto* mesh = o->GetComponent<engine::TextMesh>())
        mesh->SetFontSize(static_cast<int>(kScorePlusFontSize));
}

void UIManager::ShowPerfect(const glm::vec3& position, int multiplier, bool burning) {
    InventoryManager* inventory = InventoryManager::Instance();
    BallParameters* skin = inventory ? inventory->CurrentBallParameters() : nullptr;
    // The first match wins: a multiplier of 1 or less, then 2, then burning, and after that the
    // skin's own strings. Those are drawn from index 3 up, so more than three entries are needed
    // for the range not to be empty.
    std::string praise;
    if (multiplier <= 1)
        praise = "SWISH!";
    else if (multiplier == 2)
        praise = "DOUBLE SWISH!";
    else if (burning)
        praise = "ON FIRE!";
    else if (skin && skin->PerfectStrings.size() > 3)
        praise =
            skin->PerfectStrings[engine::Random::Range(3, static_cast<int>(skin->PerfectStrings.size()))];
    else
        praise = "PERFECT!";
    // Shifts the text one unit towards the middle: a throw at x = 2 puts it at x = 1.
    glm::vec3 at = position + glm::vec3(position.x > 0 ? -1.0f : 1.0f, 0, 0);
    // The amount shown is 2 to the power of the multiplier: 1 gives +2 and 3 gives +8. The
    // multiplier must not be negative, as the shift would be undefined.
    MakeFloatingText(at, Format2("{0}\n+{1}", praise, std::to_string(1 << multiplier)), kPerfectRise);
}

void UIManager::FlashScreen(const engine::Color& color) {
    engine::ui::Image* flash = references.backgroundFlash.get();
    if (!flash) return;
    // A fade still running would go on lowering the new colour's alpha, so it is stopped first.
    engine::Tweens::Kill(flash);
    flash->SetColor(color);
    FadeGraphic(*flash, 0, kFlashSeconds);
}

void UIManager::ShakeScreen() {
    engine::Camera* camera = references.mainCamera.get();
    if (!camera) return;
    engine::Transform& t = camera->transform();
    // Completes the running shake instead of just stopping it, so the camera is back at rest
    // before the next shake takes its position as the base.
    engine::Tweens::Kill(&t, true);
    engine::TransformTweens::ShakePosition(t, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness,
                                           true);
}

void UIManager::GameStart() {
    EditorReferences& r = references;
    isInGame_ = true;
    SetActive(r.bestScoreText, false);
    if (engine::ui::CanvasGroup* group = r.scoreContainer.get()) {
        engine::Ref<engine::Object> home = r.homeObject;
        // Home stays up during the 0.3 s fade and is hidden when the fade completes, so hiding it
        // depends on the score group being there.
        FadeGroup(*group, 1, 0.3f).OnComplete([home] { SetActive(home, false); });
    }
    if (auto* rect = RectOf(r.timerBarContainer.get())) {
        engine::Ref<engine::Object> pause = r.pauseButton;
        // The kept handle tells OnLateUpdate to leave the bar alone while it slides. The pause
        // button appears once the bar is in place, after 0.5 s.
        timerSlide_ =
            MoveAnchoredY(*rect, kShownTimerY, 0.5f).OnComplete([pause] { SetActive(pause, true); });
    }
}

void UIManager::ShowEndScreen(engine::Object* screen, engine::Object* title) {
    if (screen) screen->SetActive(true);
    if (auto* rect = RectOf(title)) {
        SetAnchoredY(*rect, kEndTitleStartY);
        MoveAnchoredY(*rect, kEndTitleY, 0.2f);
    }
}

void UIManager::GameOver() {
    EditorReferences& r = references;
    SetActive(r.gameOverObject, true);
    SetBestScoreY(kGameOverBestY);
    SetActive(r.bestScoreText, true);
    SetActive(r.pauseButton, false);
    SetActive(r.pauseObject, false);
    if (engine::ui::CanvasGroup* group = r.scoreContainer.get()) {
        engine::TransformTweens::Scale(group->transform(), glm::vec3(kScorePunch, kScorePunch, 1), 0.2f);
        if (auto* rect = RectOf(&group->object())) MoveAnchoredY(*rect, kGameOverScoreY, 0.2f).SetDelay(0.1f);
    }
    if (auto* rect = RectOf(r.gameOverText.get())) MoveAnchoredY(*rect, kGameOverTitleY, 0.2f);
    ScheduleEndScreenTimeout(r.gameOverObject.get(), 3.0f, &UIManager::CALLBACK_BUTTON_RestartGame);
}

// Locks the screen's button for a second, so taps meant for the game don't dismiss the result,
// then calls moveOn after waitSeconds more: 1 + 3 = 4 s for game over, 1 + 9 = 10 s for a
// challenge.
void UIManager::ScheduleEndScreenTimeout(engine::Object* screen, float waitSeconds,
                                         void (UIManager::*moveOn)()) {
    SetButtonEnabled(screen, false);
    endSequence_.Kill();
    engine::Ref<engine::Object> screenRef(screen);
    engine::Sequence s = engine::Tweens::NewSequence();
    // SetLink ties the sequence to this component, which the second callback relies on because it
    // holds a plain this.
    s.AppendInterval(1.0f)
        .AppendCallback([screenRef] { SetButtonEnabled(screenRef.get(), true); })
        .AppendInterval(waitSeconds)
        .AppendCallback([this, moveOn] { (this->*moveOn)(); })
        .SetTarget(this)
        .SetLink(*this);
    endSequence_ = s;
}

void UIManager::ClearBackgroundFlash() {
    if (engine::ui::Image* flash = references.backgroundFlash.get()) {
        engine::Tweens::Kill(flash);
        flash->SetColor(engine::Color::White().WithAlpha(0));
    }
}

// Skips the end screen: it clears what play left visible, then shares the restart path with the
// other endings.
void UIManager::GameQuit() {
    EditorReferences& r = references;
    ClearBackgroundFlash();
    SetActive(r.pauseButton, false);
    SetActive(r.pauseObject, false);
    SetActive(r.bestScoreText, true);
    CALLBACK_BUTTON_RestartGame();
}

void UIManager::CALLBACK_BUTTON_RestartGame() {
    EditorReferences& r = references;
    isInGame_ = false;
    // Stops the timeout first, because this call may come from a tap before it fires; left
    // running, it would restart again over the next game.
    endSequence_.Kill();
    if (GameManager* manager = Manager()) manager->OnExitGameMode();
    // Finishes pending tweens before the states below are set. GameStart's fade hides home on
    // completion, so finishing it later would hide the home screen just shown.
    engine::Tweens::CompleteAll();
    SetActive(r.homeObject, true);
    if (auto* group = r.homeCanvasGroup.get()) group->SetInteractable(true);
    SetBestScoreY(bestScorePosition_);
    SetActive(r.gameOverObject, false);
    SetActive(r.challengeSuccessObject, false);
    SetActive(r.challengeFailedObject, false);
    if (auto* rect = RectOf(r.timerBarContainer.get()))
        timerSlide_ = MoveAnchoredY(*rect, HiddenTimerY(), 0.5f);
    if (engine::ui::CanvasGroup* group = r.scoreContainer.get()) {
        group->SetAlpha(0);
        engine::TransformTweens::Scale(group->transform(), glm::vec3(1, 1, 1), 0.2f);
        if (auto* rect = RectOf(&group->object())) MoveAnchoredY(*rect, kScoreY, 0.2f);
    }
    if (auto* rect = RectOf(r.gameOverText.get())) MoveAnchoredY(*rect, kHiddenGameOverTitleY, 0.2f);
    // Texts still rising would otherwise float on over the home screen. References whose object is
    // already gone are skipped.
    for (auto& text : perfectStrings_)
        if (engine::Object* o = text.get()) engine::Destroy(o);
    perfectStrings_.clear();
    SetButtonEnabled(r.gameOverObject.get(), false);
}

void UIManager::CALLBACK_BUTTON_StartDefaultGame() {
    PlaySfx(Sfx::Click);
    if (launcher::MyAds* panel = launcher::MyAds::Instance()) panel->HideAll();
    if (GameManager* manager = Manager()) manager->StartDefaultGame();
    // Home is still visible during GameStart's fade, so its input goes off to keep a second tap
    // from starting another game.
    if (auto* group = references.homeCanvasGroup.get()) group->SetInteractable(false);
}

void UIManager::CALLBACK_BUTTON_PauseGame() {
    PlaySfx(Sfx::Click);
    SetActive(references.pauseButton, false);
    SetActive(references.pauseObject, true);
    if (GameManager* manager = Manager()) manager->PauseAllElements();
}

void UIManager::CALLBACK_BUTTON_UnpauseGame() {
    PlaySfx(Sfx::Click);
    SetActive(references.pauseButton, true);
    SetActive(references.pauseObject, false);
    if (GameManager* manager = Manager()) manager->ResumeAllElements();
}

void UIManager::CALLBACK_BUTTON_QuitGame() {
    PlaySfx(Sfx::Click);
    GameManager* manager = Manager();
    // Resumes before leaving, so the exit doesn't begin with elements still paused.
    if (manager) manager->ResumeAllElements();
    SetActive(references.pauseObject, false);
    if (manager) manager->GameExit();
}

void UIManager::CALLBACK_BUTTON_ToggleSettingsButtons() {
    PlaySfx(Sfx::Click);
    for (HomeScreen& home : references.homeScreens) {
        engine::Object* group = home.settingsButtons.get();
        if (!group) continue;
        bool closing = group->ActiveSelf();
        if (!closing) group->SetActive(true);
        engine::Ref<engine::Object> groupRef(group);
        int i = 0;
        for (auto& child : group->Children()) {
            engine::ui::RectTransform* rect = RectOf(child.get());
            if (!rect) continue;
            // A quick second tap may find the earlier slide still running; it is stopped so that
            // two moves don't pull on the same button.
            engine::Tweens::Kill(rect);
            // The index advances only for children with a rectangle, so skipped ones leave no gap
            // in the column.
            float open = kSettingsFirstY + kSettingsStepY * static_cast<float>(i++);
            if (closing) {
                SetAnchoredY(*rect, open);
                MoveAnchoredY(*rect, 0, 0.2f).OnComplete([groupRef] { SetActive(groupRef, false); });
            } else {
                rect->SetAnchoredPosition({0, 0});
                MoveAnchoredY(*rect, open, 0.2f);
            }
        }
    }
}

void UIManager::CALLBACK_BUTTON_ShowChallenges() {
    PlaySfx(Sfx::Click);
    engine::Object* panel = references.challengeObject.get();
    if (panel) {
        panel->SetActive(true);
        if (auto* rect = RectOf(panel)) {
            SetAnchoredY(*rect, kHiddenChallengeY);
            MoveAnchoredY(*rect, 0, 0.2f);
        }
    }
    if (ChallengeScreen* list = ChallengeList()) list->RefreshUI();
    SetActive(references.homeObject, false);
    SetActive(references.bestScoreText, false);
}

void UIManager::CALLBACK_BUTTON_HideChallenges() {
    PlaySfx(Sfx::Click);
    ChallengeStart();
    SetActive(references.homeObject, true);
    SetActive(references.bestScoreText, true);
}

// Puts the challenge panel away: it slides out in 0.1 s and is switched off on arrival, or at once
// when it has no rectangle. Closing the list from its button uses the same path.
void UIManager::ChallengeStart() {
    engine::Object* panel = references.challengeObject.get();
    if (!panel) return;
    engine::Ref<engine::Object> ref(panel);
    if (auto* rect = RectOf(panel))
        MoveAnchoredY(*rect, kHiddenChallengeY, 0.1f).OnComplete([ref] { SetActive(ref, false); });
    else
        panel->SetActive(false);
}

void UIManager::CALLBACK_BUTTON_RestartGameAfterChallenge() {
    // The order matters: the restart shows home, and opening the list hides it again. Reversed,
    // home would end up shown along with the list.
    CALLBACK_BUTTON_RestartGame();
    CALLBACK_BUTTON_ShowChallenges();
}

void UIManager::ChallengeEnd(bool success) {
    EditorReferences& r = references;
    SetActive(r.pauseButton, false);
    if (auto* group = r.scoreContainer.get()) group->SetAlpha(0);
    engine::Object* screen = success ? r.challengeSuccessObject.get() : r.challengeFailedObject.get();
    TextThick* title = success ? r.challengeSuccessText.get() : r.challengeFailedText.get();
    ShowEndScreen(screen, title ? &title->object() : nullptr);
    if (success)
        RefreshChallengeButtons();
    else if (ChallengeScreen* list = ChallengeList())
        list->ShowPopUpRetry();
    ClearBackgroundFlash();
    ScheduleEndScreenTimeout(screen, 9.0f, &UIManager::CALLBACK_BUTTON_RestartGameAfterChallenge);
}

void UIManager::ShowRewardedVideoPrompt() {
    EditorReferences& r = references;
    r.RewardTimer = r.RewardTime;
    SetActive(r.rewardedVideoObject, true);
    // Marks the offer as open. VideoRW pays only while this is set; declining or a first payment
    // clears it.
    r.WaitingReward = true;
    SetActive(r.pauseButton, false);
    if (auto* group = r.rewardedCanvasGroup.get()) group->SetInteractable(false);
    if (engine::Object* yes = r.rewardedYesButtonTransform.get()) {
        engine::Transform& t = yes->transform();
        engine::Tweens::Kill(&t);
        t.SetLocalScale({0, 0, 1});
        engine::TransformTweens::Scale(t, glm::vec3(1, 1, 1), 0.2f).SetEase(engine::Ease::OutBack);
    }
    engine::Ref<engine::ui::CanvasGroup> group = r.rewardedCanvasGroup;
    // Keeps the answers locked for kOfferInputDelay, so a tap meant for the game doesn't accept or
    // decline by accident.
    Delay(kOfferInputDelay, this, *this, [group] {
        if (auto* g = group.get()) g->SetInteractable(true);
    });
}

void UIManager::CALLBACK_BUTTON_OnAcceptRewardedVideo() {
    PlaySfx(Sfx::Click);
    // Accepting just asks for the video and leaves the offer open: the game goes on when VideoRW
    // is called. With no video ready the player sees a tip and can still decline.
    launcher::AdsAll* ads = launcher::AdsAll::Instance();
    if (ads && ads->CheckVideoAvailable())
        ads->ShowVideo();
    else
        launcher::MyTipView::ShowTips(kNoVideoMessage);
}

void UIManager::CALLBACK_BUTTON_OnDeclineRewardedVideo() {
    PlaySfx(Sfx::Click);
    // Locks both answers before the manager acts, so that a second tap finds nothing to press.
    if (auto* group = references.rewardedCanvasGroup.get()) group->SetInteractable(false);
    if (GameManager* manager = Manager()) manager->OnDeclineRewardedVideo();
    SetActive(references.rewardedVideoObject, false);
    references.WaitingReward = false;
}

void UIManager::VideoRW() {
    EditorReferences& r = references;
    // Turns away a reward that arrives after declining, or a second one for the same offer, which
    // would otherwise continue the game twice.
    if (!r.WaitingReward) {
        engine::Log::Warning("UIManager: a rewarded video paid while no continue was offered; ignored");
        return;
    }
    r.WaitingReward = false;
    PlaySfx(Sfx::Continue);
    if (GameManager* manager = Manager()) manager->OnAcceptRewardedVideo();
    SetActive(r.pauseButton, true);
    engine::Ref<engine::Object> offer = r.rewardedVideoObject;
    if (engine::Object* yes = r.rewardedYesButtonTransform.get())
        engine::TransformTweens::Scale(yes->transform(), glm::vec3(0, 0, 1), 0.2f)
            .SetEase(engine::Ease::InBack)
            .OnComplete([offer] { SetActive(offer, false); });
    else
        SetActive(offer, false);
}

void UIManager::CALLBACK_BUTTON_HideSkins() {
    InventoryManager* inventory = InventoryManager::Instance();
    // Closes only when the skin in use is the one in currentSkinId_; otherwise the call does
    // nothing.
    if (inventory && inventory->CurrentBallId() == currentSkinId_) CloseSkins();
}

void UIManager::CloseSkins() {
    SetActive(references.homeObject, true);
    SetActive(references.bestScoreText, true);
}

void UIManager::UpdateHomeBall() {
    InventoryManager* inventory = InventoryManager::Instance();
    BallParameters* skin = inventory ? inventory->CurrentBallParameters() : nullptr;
    if (!skin) return;
    for (HomeScreen& home : references.homeScreens) {
        engine::Object* holder = home.ballImage.get();
        if (!holder) continue;
        engine::ui::RectTransform* box = RectOf(holder);
        float diameter = box ? std::min(box->Size().x, box->Size().y) : 100.0f;
        // Inactive images are included, as an earlier skin with fewer layers may have switched
        // some off.
        std::vector<engine::ui::Image*> layers = holder->GetComponentsInChildren<engine::ui::Image>(true);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            engine::ui::Image* image = layers[i];
            bool used = i < skin->art.size() && skin->art[i].sprite;
            image->object().SetActive(used);
            if (!used) continue;
            // Art is drawn for a ball one unit across.
            const BallArtLayer& layer = skin->art[i];
            image->SetSprite(layer.sprite);
            image->SetColor(layer.color);
            engine::ui::RectTransform& rect = image->GetRectTransform();
            // An image fills its rectangle with the sprite's box, which need not be centred on its pivot.
            engine::Rect box = layer.sprite->LocalBounds();
            glm::vec2 centre(box.x + box.width / 2, box.y + box.height / 2);
            // Ball units become canvas units through the diameter: on the 110-unit ball a sprite
            // one unit wide becomes 110, and an offset of 0.1 with a centred box moves it by 11.
            rect.SetSizeDelta(layer.sprite->Size() * diameter);
            rect.SetAnchoredPosition((layer.offset + centre) * diameter);
            image->transform().SetLocalEulerAngles({0, 0, layer.rotation});
        }
    }
}

}  // namespace swishbolt

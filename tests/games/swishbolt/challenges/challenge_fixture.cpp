/*
 * Sets up a headless world with the launcher's services and the Swishbolt scene, then lets tests
 * play challenges in it step by step. Time moves only through Step, which freezes the balls before
 * each frame, so physics never scores or drops a ball by itself. Baskets, ground touches and
 * answers to the continue offer are instead handed straight to the game manager or the mode. The
 * query methods read the results back from the scene and the game's singletons, which exist once
 * the constructor has loaded the scene.
 */
#include "challenge_fixture.h"

#include "../swishbolt_test_scene.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/templates.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/challenges/challenge_setup.h"
#include "games/swishbolt/modes/challenge_mode_base.h"
#include "games/swishbolt/modes/mode_names.h"
#include "games/swishbolt/rules/ball.h"
#include "games/swishbolt/rules/game_manager.h"
#include "games/swishbolt/rules/hoop.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/swishbolt.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_network.h"
#include "launcher/services/my_tip_view.h"

namespace swishbolt::test {

// The scene is registered before it is loaded by name, and its builder adds the challenges after
// the base scene is in place.
ChallengeGameTest::ChallengeGameTest() {
    ResetHeadlessWorld(1234);
    engine::SceneList::Add("Swishbolt", [] {
        BuildScene();
        AddChallenges();
    });
    rt_.Start("Boot");
    services_ = engine::Object::Create("Services");
    // Loading Swishbolt replaces the boot scene, and the services have to survive that. The toast
    // is their child, so it is kept with them.
    engine::DontDestroyOnLoad(services_);
    services_->AddComponent<launcher::AdsNetwork>();
    services_->AddComponent<launcher::AdsAll>();
    auto* toast = services_->AddComponent<launcher::MyTipView>();
    toast->SetLabel(engine::Object::Create("Toast", services_)->AddComponent<engine::ui::Text>());
    Step();
    engine::SceneManager::LoadScene("Swishbolt");
    // The load, the scene's first frame (modes, pools, the list screen), and the hoops' first frame.
    Step(3);
}

// Input and prefs are reached through static calls and outlast the fixture, so they are reset here
// to keep one test's state from the next.
ChallengeGameTest::~ChallengeGameTest() {
    engine::Input::Reset();
    engine::Prefs::Use(nullptr);
}

// The balls are looked up afresh on each call, because a mode can bring in new ones between
// frames.
void ChallengeGameTest::HoldBallsStill() {
    for (Ball* ball : engine::FindObjectsOfType<Ball>())
        if (engine::Body2D* body = ball->references.rigid2d.get()) body->SetSimulated(false);
}

void ChallengeGameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        HoldBallsStill();
        rt_.Step(kDt);
    }
}

void ChallengeGameTest::RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient of 29.999 gives 30 frames and not 29.
    Step(static_cast<int>(seconds / kDt + 0.5f));
}

// Press and release go into separate frames, so the game sees the touch held before it ends.
void ChallengeGameTest::TapField() {
    glm::vec2 at = FieldTapPoint();
    engine::Input::PushTouch(0, engine::TouchAction::Down, at.x, at.y);
    Step();
    engine::Input::PushTouch(0, engine::TouchAction::Up, at.x, at.y);
    Step();
}

// A frame runs even when no button was found; the result tells the two cases apart.
bool ChallengeGameTest::Click(const std::string& name) {
    bool clicked = engine::ui::ClickButtonByPath(name);
    Step();
    return clicked;
}

// Overwrites the first challenge in the list instead of adding one, so its previous settings are
// lost. The special ball is cleared to keep that challenge's own ball out of the test. The
// returned pointer still belongs to the manager.
SwishboltChallenge* ChallengeGameTest::StartChallenge(const ChallengeSetup& setup) {
    SwishboltChallenge* c = Challenges().Challenges().front().get();
    c->modeName = setup.mode;
    c->gameModeTemplate = engine::Templates::Find(ModeTemplatePath(setup.mode));
    c->objective = setup.objective;
    c->time = setup.time;
    c->useNormalGameTimer = setup.normalTimer;
    c->resetOnContinue = setup.resetOnContinue;
    c->specialBallId.clear();
    Challenges().LoadChallenge(c);
    // Gives the start of the challenge time to finish before the test acts.
    RunSeconds(0.8f);
    return c;
}

// A failed assertion returns only from this helper, so the calling test goes on. The half second
// afterwards lets the mode respond to the basket.
void ChallengeGameTest::Basket(bool swish) {
    ChallengeModeBase* mode = Mode();
    ASSERT_TRUE(mode);
    ASSERT_TRUE(mode->CurrentHoop());
    Manager().OnBallEnterHoop(mode->CurrentBall(), mode->CurrentHoop(), swish);
    RunSeconds(0.5f);
}

// Without a challenge mode or a ball this only runs a frame.
void ChallengeGameTest::TouchGround() {
    if (ChallengeModeBase* mode = Mode())
        if (mode->CurrentBall()) mode->OnTouchGround(mode->CurrentBall());
    Step();
}

// Answers the offer directly, so no video has to be played.
void ChallengeGameTest::AcceptContinue() {
    Manager().OnAcceptRewardedVideo();
    Step();
}

void ChallengeGameTest::DeclineContinue() {
    Manager().OnDeclineRewardedVideo();
    Step();
}

ChallengeManager& ChallengeGameTest::Challenges() const {
    return *ChallengeManager::Instance();
}
GameManager& ChallengeGameTest::Manager() const {
    return *GameManager::Instance();
}
UIManager& ChallengeGameTest::Ui() const {
    return *UIManager::Instance();
}
HoopsManager& ChallengeGameTest::Hoops() const {
    return *HoopsManager::Instance();
}
// Null when the running mode is not a challenge mode, or when there is none.
ChallengeModeBase* ChallengeGameTest::Mode() const {
    return dynamic_cast<ChallengeModeBase*>(Manager().CurrentGameMode());
}

// Hoops stay in their pools when not in use, so being active is not enough. The half unit taken
// off kHoopOutX leaves out a hoop waiting at the edge, even if slightly off its exact place.
int ChallengeGameTest::HoopsOnCourt() const {
    int out = 0;
    for (const auto* pool : {&Hoops().LeftPool(), &Hoops().RightPool()})
        for (const auto& h : *pool)
            if (h && h->object().ActiveSelf() &&
                std::abs(h->transform().Position().x) < ChallengeModeBase::kHoopOutX - 0.5f)
                ++out;
    return out;
}

// Counts inactive balls too, but not those already marked for destruction, which can still be
// found until they are removed.
int ChallengeGameTest::BallsInScene() const {
    int n = 0;
    for (Ball* ball : engine::FindObjectsOfType<Ball>(true))
        if (!ball->object().IsDestroyRequested()) ++n;
    return n;
}

engine::Object* ChallengeGameTest::Find(const std::string& path) const {
    return FindInScene(rt_, path);
}

bool ChallengeGameTest::IsShown(const std::string& path) const {
    return IsShownInScene(rt_, path);
}

bool ChallengeGameTest::TimerBarShown() const {
    engine::Object* bar = Ui().references.timerBarContainer.get();
    return bar && bar->ActiveSelf();
}

}  // namespace swishbolt::test

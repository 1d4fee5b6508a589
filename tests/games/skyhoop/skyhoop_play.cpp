#include "skyhoop_play.h"

#include <cmath>

#include "games/game_test_scene.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/course/hoop.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/screens/challenges_page.h"
#include "games/skyhoop/skyhoop.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/state/parameters.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/physics_settings.h"

namespace skyhoop::test {
namespace {

// How far past the ring's centre the pilot aims to touch the rim.
constexpr float kRimAim = 0.45f;

}  // namespace

SkyhoopPlay::SkyhoopPlay() {
    games_test::ResetHeadlessWorld(5);
    launcher::PhysicsSettings::ApplyDefaults();
    CleanUpStatics();
    Challenge::SetMirrorView(false);
    engine::SceneList::Add("LoadingBackMM", [] {});
    RegisterScenes();
    RegisterWithLauncher();
    rt_.Start("Boot");
    games_test::AddLauncherServices();
    Step();
}

SkyhoopPlay::~SkyhoopPlay() {
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    launcher::PhysicsSettings::ApplyDefaults();
    CleanUpStatics();
}

void SkyhoopPlay::Enter() {
    launcher::MainAll::PlaySkyhoop();
    // The load of "Launch", the game state's end-of-frame switch to "Main", its first frames.
    for (int i = 0; i < 10 && engine::SceneManager::ActiveSceneName() != kMainScene; ++i) Step();
    Step(2);
}

void SkyhoopPlay::Step(int frames) {
    rt_.RunFrames(frames, kDt);
}

void SkyhoopPlay::RunSeconds(float seconds) {
    Step(static_cast<int>(seconds / kDt + 0.5f));
}

void SkyhoopPlay::Tap() {
    float x = engine::Screen::Width() * 0.5f, y = engine::Screen::Height() * 0.6f;
    engine::Input::PushTouch(0, engine::TouchAction::Down, x, y);
    Step();
    engine::Input::PushTouch(0, engine::TouchAction::Up, x, y);
    Step();
}

bool SkyhoopPlay::Click(const std::string& name) {
    bool clicked = engine::ui::ClickButtonByPath(name);
    Step();
    return clicked;
}

void SkyhoopPlay::StartEndless() {
    ASSERT_TRUE(Click("MainMenu/Play"));
    Tap();
}

void SkyhoopPlay::StartChallenge(int number) {
    OpenChallenge(number);
    ASSERT_TRUE(Click("Card/Play"));
    Tap();
}

void SkyhoopPlay::OpenChallenge(int number) {
    if (!ChallengesPage::i()->IsVisible()) {
        ASSERT_TRUE(Click("MainMenu/Challenges"));
    }
    ASSERT_TRUE(Click("Grid/" + std::to_string(number)));
    Step(10);
}

bool SkyhoopPlay::PilotWantsFlap() const {
    Wingball& ball = Ball();
    IHoop* hoop = Spawner().GetCurrentHoop();
    glm::vec3 p = ball.transform().Position();
    glm::vec2 v = ball.Body()->Velocity();
    float gravity = engine::Physics2D::Gravity().y;
    // The ring, which slides on the moving kinds; with no hoop left, keep level until the finish.
    glm::vec3 ring = p + glm::vec3(5, -p.y, 0);
    if (auto* parts = dynamic_cast<HoopParts*>(hoop)) ring = parts->hoop->transform().Position();
    Challenge* challenge = App::i()->CurrentChallenge();
    float flap = challenge ? challenge->flapForce : Parameters::SampleParameter(Parameters::kFlapForce);
    if (challenge && challenge->flapCentered && p.y < 0) flap = -flap;
    // Under a gravity that pulls up (below the middle line of a centred course) the sky is read
    // upside down, so that "falling" is always toward negative y.
    float s = gravity > 0 ? -1.0f : 1.0f;
    float py = s * p.y, vy = s * v.y, targetY = s * ring.y, g = s * gravity, lift = s * flap;
    float targetX = ring.x;
    // Once an exact swish count is reached, clip the far rim so the rest are no swishes.
    if (challenge && challenge->IsEqualSwish() && challenge->IsSwishChallenge() &&
        FinishLine::i()->GetSwishes() >= challenge->GetSwishesNeeded())
        targetX += kRimAim;
    // Come to rest on a rim: only a flap moves it on.
    if (std::abs(v.x) < 0.05f && std::abs(v.y) < 0.05f && lift > 0) return true;
    // Over the ring, drop through it; never flap on the way up.
    if (targetX - p.x < 0.6f || vy > 0) return false;
    // A flap that would push the ball toward the fall does not help.
    if (lift <= 0) return false;
    // Where the ball comes down through the ring's height, with a flap now or without.
    auto crossing = [&](float vy0) {
        float a = 0.5f * g, b = vy0, c = py - targetY;
        float disc = b * b - 4 * a * c;
        if (disc < 0) return -1e6f;
        return p.x + v.x * (-b - std::sqrt(disc)) / (2 * a);
    };
    float without = crossing(vy), with = crossing(lift);
    bool aboutToDropBelow = py < targetY + 0.3f;
    if (without >= targetX - 0.5f) return false;  // it comes down through the ring as it is
    if (with >= targetX - 0.2f) return std::abs(with - targetX) < std::abs(without - targetX);
    return aboutToDropBelow;
}

int SkyhoopPlay::Fly(int passes, float maxSeconds) {
    int start = Statistics().GetLastHoopsPassed();
    int frames = static_cast<int>(maxSeconds / kDt);
    bool held = false;
    float x = engine::Screen::Width() * 0.5f, y = engine::Screen::Height() * 0.6f;
    for (int i = 0; i < frames; ++i) {
        if (App::GetState() != App::State::Playing) break;
        if (Statistics().GetLastHoopsPassed() - start >= passes) break;
        if (held) {
            engine::Input::PushTouch(0, engine::TouchAction::Up, x, y);
            held = false;
        } else if (PilotWantsFlap()) {
            engine::Input::PushTouch(0, engine::TouchAction::Down, x, y);
            held = true;
        }
        Step();
    }
    if (held) {
        engine::Input::PushTouch(0, engine::TouchAction::Up, x, y);
        Step();
    }
    return Statistics().GetLastHoopsPassed() - start;
}

void SkyhoopPlay::Crash(float maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kDt) && App::GetState() == App::State::Playing; ++i)
        Step();
}

Wingball& SkyhoopPlay::Ball() const {
    return *Wingball::i();
}
Stats& SkyhoopPlay::Statistics() const {
    return *Stats::i();
}
HoopSpawner& SkyhoopPlay::Spawner() const {
    return *HoopSpawner::i();
}
Challenge& SkyhoopPlay::ChallengeNumber(int number) const {
    return *Challenge::Get("Challenge " + std::to_string(number));
}

engine::Object* SkyhoopPlay::Find(const std::string& path) const {
    return games_test::FindInScene(rt_, path);
}

bool SkyhoopPlay::IsShown(const std::string& path) const {
    return games_test::IsShownInScene(rt_, path);
}

std::string SkyhoopPlay::TextOf(const std::string& path) const {
    engine::Object* o = Find(path);
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace skyhoop::test

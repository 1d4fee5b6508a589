#include "skyhoop_play.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/game_test_scene.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/course/finish_line.h"
#include "games/skyhoop/course/hoop.h"
#include "games/skyhoop/course/hoop_kinds.h"
#include "games/skyhoop/course/hoop_spawner.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/screens/challenges_page.h"
#include "games/skyhoop/skyhoop.h"
#include "games/skyhoop/state/app.h"
#include "games/skyhoop/state/parameters.h"
#include "games/skyhoop/view/game_camera.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/physics_settings.h"

namespace skyhoop::test {
namespace {

constexpr float kBallRadius = 0.45f;
// How far the pilot keeps the ball from a rim it should not touch, and how far into the far rim it
// comes down when it wants a touched pass.
constexpr float kRimMargin = 0.05f;
constexpr float kRimTouch = 0.1f;
// How far ahead the pilot looks (seconds of physics time), and how many frames it would wait for a tap.
constexpr float kLookAhead = 3;
constexpr int kLongestWait = 60;

struct Flight {
    glm::vec2 p, v;
};

// The rules of flight: gravity (pulling toward the middle line on centred courses), the flap that
// replaces the velocity, the ground and the ceiling.
struct Sky {
    float gravity = -40, forward = 4, lift = 12, step = 0.02f;
    float ground = -1e6f, ceiling = 1e6f;
    bool gravityCentered = false, flapCentered = false;

    float GravityAt(float y) const { return gravityCentered && y < 0 ? -gravity : gravity; }
    Flight Flapped(Flight f) const { return {f.p, {forward, flapCentered && f.p.y < 0 ? -lift : lift}}; }
    void Step(Flight& f) const {
        f.v.y += GravityAt(f.p.y) * step;
        f.p += f.v * step;
    }
    bool Crashes(const Flight& f) const {
        return f.p.y - kBallRadius < ground || f.p.y + kBallRadius > ceiling;
    }
};

// The live hoop as the pilot reads it: its ring's centre, up and across directions and rims, and,
// for a sliding hoop, how the ring travels.
struct Ring {
    glm::vec2 centre{0.0f}, up{0, 1}, across{1, 0};
    std::vector<glm::vec2> rims;  // offsets from the centre
    float rimRadius = 0.14f, halfOpening = 1;
    glm::vec2 axis{0.0f};
    float coordinate = 0, bound = 0, speed = 0;

    template <class T>
    void Slides(const MovingHoop<T>& hoop, glm::vec2 along, float local) {
        axis = along;
        coordinate = local;
        bound = hoop.bound;
        speed = hoop.factor;
    }
    void Step(float dt) {
        if (speed == 0) return;
        float q = coordinate + speed * dt;
        centre += axis * (q - coordinate);
        coordinate = q;
        if ((speed > 0 && coordinate > bound) || (speed <= 0 && coordinate < -bound)) speed = -speed;
    }
    float RimGap(glm::vec2 p) const {
        float gap = 1e6f;
        for (glm::vec2 rim : rims)
            gap = std::min(gap, glm::length(p - centre - rim) - kBallRadius - rimRadius);
        return gap;
    }
};

// What a stretch of free flight leads to: the ball comes down through the opening (how far from
// the aimed point across the ring), or it fails (a rim it should not touch, the ground or the
// ceiling, the ring from below, or nothing within the look-ahead).
struct Outcome {
    bool passes = false;
    float miss = 0;
};

Outcome FlyFreely(Flight f, Ring ring, const Sky& sky, float aim, bool touch) {
    float side = glm::dot(f.p - ring.centre, ring.up);
    for (float t = 0; t < kLookAhead; t += sky.step) {
        sky.Step(f);
        ring.Step(sky.step);
        if (sky.Crashes(f)) return {};
        if (!touch && ring.RimGap(f.p) < kRimMargin) return {};
        float now = glm::dot(f.p - ring.centre, ring.up);
        float across = glm::dot(f.p - ring.centre, ring.across);
        bool inside = std::abs(across) < ring.halfOpening;
        if (side > 0 && now <= 0) {
            if (!inside) return {};
            return {true, std::abs(across - aim)};
        }
        if (side <= 0 && now > 0 && std::abs(across) < ring.halfOpening + kBallRadius) return {};
        side = now;
    }
    return {};
}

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
    TapAt({0.5f, 0.6f});
}

void SkyhoopPlay::TapAt(glm::vec2 share) {
    float x = engine::Screen::Width() * share.x, y = engine::Screen::Height() * share.y;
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
    Flight now{glm::vec2(ball.transform().Position()), ball.Body()->Velocity()};
    Challenge* challenge = App::i()->CurrentChallenge();
    Sky sky;
    sky.step = engine::Time::FixedDeltaTime();
    sky.gravity =
        challenge && challenge->gravityCentered ? challenge->gravity : engine::Physics2D::Gravity().y;
    sky.gravityCentered = challenge && challenge->gravityCentered;
    sky.flapCentered = challenge && challenge->flapCentered;
    sky.lift = challenge ? challenge->flapForce : Parameters::SampleParameter(Parameters::kFlapForce);
    sky.forward = challenge ? challenge->scrollSpeed : Parameters::SampleParameter(Parameters::kScrollSpeed);
    if (GameCamera* camera = GameCamera::i()) {
        sky.ground = camera->ground->transform().Position().y;
        sky.ceiling = camera->ceiling->transform().Position().y;
    }
    // "Down" is where gravity pulls the ball now.
    float down = sky.GravityAt(now.p.y) < 0 ? -1.0f : 1.0f;
    bool falling = now.v.y * down > 0;

    // Come to rest on a rim: only a flap moves it on.
    if (glm::length(now.v) < 0.07f) return true;
    IHoop* hoop = Spawner().GetCurrentHoop();
    auto* parts = dynamic_cast<HoopParts*>(hoop);
    // With no hoop left, keep level until the finish.
    if (!parts) return falling && now.p.y * -down < 0.3f;

    Ring ring;
    engine::Transform& t = parts->hoop->transform();
    ring.centre = glm::vec2(t.Position());
    ring.up = glm::vec2(t.Up());
    ring.across = glm::vec2(t.Right());
    for (const auto& rim : parts->rims)
        ring.rims.push_back(glm::vec2(rim->transform().Position()) - ring.centre);
    if (auto* collider = parts->rims[0]->GetComponent<engine::CircleCollider2D>())
        ring.rimRadius = collider->Radius();
    ring.halfOpening = parts->OpeningWidth() / 2;
    if (auto* lateral = dynamic_cast<LateralHoop*>(hoop))
        ring.Slides(*lateral, glm::vec2(lateral->slider->transform().Right()), lateral->GetMovingParameter());
    else if (auto* vertical = dynamic_cast<VerticalHoop*>(hoop))
        ring.Slides(*vertical, glm::vec2(vertical->slider->transform().Up()), vertical->GetMovingParameter());
    float aim = 0;
    // Once an exact swish count is reached, clip the far rim so the rest are no swishes.
    bool touch = challenge && challenge->IsEqualSwish() && challenge->IsSwishChallenge() &&
                 FinishLine::i()->GetSwishes() >= challenge->GetSwishesNeeded();
    if (touch) aim = ring.halfOpening - kBallRadius + kRimTouch;

    // Going through the ring: let it drop out underneath.
    glm::vec2 fromRing = now.p - ring.centre;
    float height = glm::dot(fromRing, ring.up);
    if (std::abs(glm::dot(fromRing, ring.across)) < ring.halfOpening + kBallRadius && height < 0.3f &&
        height > -1.5f)
        return false;
    // As it flies, it comes down through the ring: leave it.
    if (FlyFreely(now, ring, sky, aim, touch).passes) return false;

    // The tap, now or a few frames on, that brings it down through the ring closest to the aim. A tap
    // acts after the frame's physics, so one now flaps from where the ball is a frame on.
    int frameSteps = std::max(1, static_cast<int>(std::lround(kDt * engine::Time::TimeScale() / sky.step)));
    int best = 0;
    float bestMiss = 1e6f;
    Flight waiting = now;
    Ring ringThen = ring;
    for (int k = 1; k <= kLongestWait; ++k) {
        for (int i = 0; i < frameSteps; ++i) {
            sky.Step(waiting);
            ringThen.Step(sky.step);
        }
        if (sky.Crashes(waiting) || (!touch && ringThen.RimGap(waiting.p) < kRimMargin)) break;
        Outcome o = FlyFreely(sky.Flapped(waiting), ringThen, sky, aim, touch);
        if (o.passes && o.miss < bestMiss) {
            best = k;
            bestMiss = o.miss;
        }
    }
    if (best > 0) return best == 1;
    // No single tap makes it: climb while at or below the ring's height, and never on the way up.
    return falling && (now.p.y - ring.centre.y) * -down < 0.3f;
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

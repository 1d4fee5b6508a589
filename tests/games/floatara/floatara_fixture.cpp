/*
 * Runs Floatara headless for the tests: it advances the world in frames of kDt, feeds in clicks
 * and touches, and reads positions, texts and visibility back from the scene. Each touch helper
 * steps one frame after its event, so the game handles it before the next. FloataraTest enters
 * through the launcher and has a pilot, in which GuardFor asks GuardPoint each frame where the
 * shield should go and moves the finger there; FloataraWorldTest starts without launcher or game
 * scenes. Much of the game's state is static, so both fixtures reset it before and after a test.
 */
#include "floatara_fixture.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "games/game_test_scene.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "engine/ui/click_button.h"
#include "engine/ui/text.h"
#include "games/floatara/floatara.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/player_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/screens/iphone_x_scaler.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_tip_view.h"

namespace floatara::test {

// Statics outlive a scene, so a score or a running flag left by one test would leak into the next.
// Not all starting values are zero: level is -1, rewarded is true and scale is 1. The physics and
// clock settings are reset too, as tests change them. A new game static needs a line here.
void ResetGameStatics() {
    FloataraGameController::fadeTime = 0.2f;
    FloataraGameController::running = false;
    FloataraGameController::fastStart = false;
    FloataraGameController::contiuned = false;
    FloataraGameController::rewarded = true;
    FloataraGameController::level = -1;
    GameUIController::restarted = false;
    ScoreController::score = 0;
    Spawner::lastIndex = 0;
    Spawner::nextIndex = 0;
    Spawner::levelCount = 0;
    Spawner::doneLevels = {};
    IphoneXScaler::scale = 1;
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Time::SetTimeScale(1);
    engine::Physics2D::ResetSettings();
}

FloataraTest::FloataraTest() {
    games_test::ResetHeadlessWorld(3);
    ResetGameStatics();
    // Scenes and launcher entry are registered before the runtime starts; the launcher's services
    // follow and get a frame before the game is opened through them.
    RegisterScenes();
    RegisterWithLauncher();
    rt_.Start("Boot");

    services_ = games_test::AddLauncherServices();
    Step();
    launcher::MainAll::PlayFloatara();
    Step(2);
}

FloataraTest::~FloataraTest() {
    // Drops a finger that a failed test may have left on the screen.
    engine::Input::Reset();
    ResetGameStatics();
}

void FloataraTest::Step(int frames) {
    rt_.RunFrames(frames, kDt);
}

void FloataraTest::RunGameSeconds(float seconds) {
    // Counts game time, so the number of frames depends on the time scale. The 1e-6 keeps rounding
    // in the summed clock from costing an extra frame, and the frame cap ends the loop if the
    // clock stands still.
    double end = engine::Time::State().time + seconds;
    for (int i = 0; i < 100000 && engine::Time::State().time < end - 1e-6; ++i) Step();
}

bool FloataraTest::Click(const std::string& name) {
    bool clicked = engine::ui::ClickButtonByPath(name);
    Step();
    return clicked;
}

void FloataraTest::StartPlay() {
    // A failed assertion leaves this helper alone, not the test that called it, so the test goes
    // on.
    ASSERT_TRUE(Click("StartButton"));
    RunGameSeconds(0.45f);
    ASSERT_TRUE(FloataraGameController::running);
}

void FloataraTest::HitBalloon() {
    engine::Object* balloon = Find("Player");
    ASSERT_NE(balloon, nullptr);
    engine::Object* enemy = engine::Object::Create("Obstacle");
    enemy->SetTag("Enemy");
    // Far from the balloon, so that physics does not report a contact of its own beside the one
    // handed over below.
    enemy->transform().SetPosition({50, 50, 0});
    engine::Collision2D collision;
    collision.own = balloon->GetComponent<engine::Collider2D>();
    collision.other = enemy->AddComponent<engine::BoxCollider2D>();
    // Calls the handler directly, so the hit does not depend on a simulated collision. The
    // obstacle has to exist until it returns, and no frame is run here.
    balloon->GetComponent<PlayerController>()->OnCollisionEnter2D(collision);
    engine::Destroy(enemy);
}

void FloataraTest::Ads(const std::string& word) {
    launcher::AdsPump::Script(word);
    Step();
}

void FloataraTest::TapAt(glm::vec2 share) {
    // Shares run from 0 to 1: (0.5, 0.46) on a 450 by 800 screen is the point (225, 368). Down and
    // Up take a frame each, so a tap lasts two.
    glm::vec2 at{share.x * engine::Screen::Width(), share.y * engine::Screen::Height()};
    Down(at);
    Up(at);
}

glm::vec2 FloataraTest::ScreenOf(glm::vec3 world) const {
    glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void FloataraTest::Down(glm::vec2 screen) {
    engine::Input::PushTouch(0, engine::TouchAction::Down, screen.x, screen.y);
    Step();
}
void FloataraTest::Move(glm::vec2 screen) {
    engine::Input::PushTouch(0, engine::TouchAction::Move, screen.x, screen.y);
    Step();
}
void FloataraTest::Up(glm::vec2 screen) {
    engine::Input::PushTouch(0, engine::TouchAction::Up, screen.x, screen.y);
    Step();
}

namespace {

constexpr float kBalloonRadius = 0.5f;
constexpr float kShieldRadius = 0.65f;
// How far ahead the pilot reads the obstacles' fall, how early it wants to meet one, and how fast a
// finger moves (world units per second of real time: two screen widths).
constexpr float kLookAhead = 2.0f;
constexpr float kMeetEarly = 0.6f;
constexpr float kFingerSpeed = 15;

// How far an obstacle reaches from its centre.
float Reach(const engine::Object& o) {
    // The larger axis counts, so the reach of a stretched obstacle is not taken too small.
    float scale = std::max(o.transform().LossyScale().x, o.transform().LossyScale().y);
    if (auto* circle = o.GetComponent<engine::CircleCollider2D>()) return circle->Radius() * scale;
    // Half the diagonal, which covers the box however it is turned: 3 by 4 gives 2.5.
    if (auto* box = o.GetComponent<engine::BoxCollider2D>()) return 0.5f * glm::length(box->Size()) * scale;
    if (auto* polygon = o.GetComponent<engine::PolygonCollider2D>()) {
        float reach = 0;
        for (glm::vec2 p : polygon->Points()) reach = std::max(reach, glm::length(p));
        return reach * scale;
    }
    return 0.5f * scale;
}

}  // namespace

// The obstacle that would reach the balloon first is met early: from its inner side the shield
// sweeps through it and flings it out to its own side; from anywhere else it first goes round,
// below it, to that inner side. With nothing coming it waits above the balloon.
glm::vec2 FloataraTest::GuardPoint() {
    // Not a plain query: target_ and sweeping_ carry over from call to call, so that a manoeuvre
    // begun in one frame is continued in the next.
    glm::vec2 balloon(BalloonAt()), shield(ShieldAt());
    glm::vec2 gravity = engine::Physics2D::Gravity();
    struct Threat {
        engine::Object* object = nullptr;
        glm::vec2 p{0.0f}, v{0.0f}, a{0.0f};
        float reach = 0, time = 1e6f;
        // Motion under constant acceleration: falling from rest at 10 units/s², an obstacle is 5
        // units lower after one second.
        glm::vec2 At(float t) const { return p + v * t + 0.5f * a * t * t; }
    } first;
    for (engine::Object* o : engine::FindObjectsWithTag("Enemy")) {
        auto* body = o->GetComponent<engine::Body2D>();
        if (!body) continue;
        Threat t{o, glm::vec2(o->transform().Position()), body->Velocity(), gravity * body->GravityScale(),
                 Reach(*o)};
        // Samples the path every 0.05 s and stops at the best time so far, so a later obstacle in
        // the list takes over only if it arrives sooner.
        for (float time = 0; time < kLookAhead && time < first.time; time += 0.05f) {
            // With a reach of 0.5 the threat counts from a distance of 0.5 + 0.5 + 0.3 = 1.3
            // between the centres.
            if (glm::distance(t.At(time), balloon) < t.reach + kBalloonRadius + 0.3f) {
                t.time = time;
                first = t;
                break;
            }
        }
    }
    // A new target starts with the way round; keeping the old sweep would drive the shield at it
    // from an arbitrary side.
    if (first.object != target_) sweeping_ = false;
    target_ = first.object;
    if (!target_) return {balloon.x, balloon.y + 2.2f};
    // Due in 1.5 s, it is met where it will be in 0.9 s; due in less than 0.6 s, where it is now.
    glm::vec2 at = first.At(std::max(0.0f, first.time - kMeetEarly));
    // The side it is flung to, 1 for right. Within 0.05 of the balloon's x the side could flip
    // from frame to frame, so its sideways speed decides there.
    float push = at.x > balloon.x + 0.05f   ? 1.0f
                 : at.x < balloon.x - 0.05f ? -1.0f
                                            : (first.v.x >= 0 ? 1.0f : -1.0f);
    float standoff = first.reach + kShieldRadius + 0.25f;
    // With a reach of 0.5 the standoff is 1.4, so an obstacle pushed right is approached from 1.4
    // to its left and 0.84 below.
    glm::vec2 staging = at + glm::vec2(-push * standoff, -0.6f * standoff);
    if (!sweeping_ && glm::distance(shield, staging) < 0.5f) sweeping_ = true;
    // The sweep ends once the shield is past the centre by half the reach. It cannot end in the
    // call that starts it, as the shield is then still on the inner side.
    if (sweeping_ && (shield.x - at.x) * push > 0.5f * first.reach) sweeping_ = false;
    if (sweeping_) return at + glm::vec2(push * (first.reach + 1.2f), 0.6f);
    return staging;
}

float FloataraTest::GuardFor(float seconds) {
    glm::vec2 finger = ScreenOf(ShieldAt());
    Down(finger);
    double start = engine::Time::State().time;
    // Follows the finger, not the shield, so a shield that lags behind does not slow the pilot's
    // hand.
    glm::vec2 world(ShieldAt());
    while (FloataraGameController::running && engine::Time::State().time < start + seconds) {
        glm::vec2 to = GuardPoint(), step = to - world;
        float most = kFingerSpeed * kDt;
        // Shortened only when longer than a frame's travel, which also keeps a step of length zero
        // away from normalize.
        if (glm::length(step) > most) step = glm::normalize(step) * most;
        world += step;
        finger = ScreenOf(glm::vec3(world, 0));
        Move(finger);
    }
    Up(finger);
    // Game seconds the balloon lasted, or about `seconds` if it was still up at the end.
    return static_cast<float>(engine::Time::State().time - start);
}

engine::Object* FloataraTest::Find(const std::string& path) const {
    return games_test::FindInScene(rt_, path);
}

bool FloataraTest::IsShown(const std::string& path) const {
    return games_test::IsShownInScene(rt_, path);
}

std::string FloataraTest::TextOf(const std::string& path) const {
    engine::Object* o = Find(path);
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    // A missing object or text thus differs from a text that is present but empty.
    return text ? text->GetText() : std::string("<none>");
}

glm::vec3 FloataraTest::BalloonAt() const {
    // Needs the play scene to be loaded, since the object found is used at once.
    return Find("Player")->transform().Position();
}

glm::vec3 FloataraTest::ShieldAt() const {
    return Find("Shield")->transform().Position();
}

}  // namespace floatara::test

namespace floatara::test {

FloataraWorldTest::FloataraWorldTest() {
    games_test::ResetHeadlessWorld(5);
    ResetGameStatics();
    rt_.Start("Boot");
}

FloataraWorldTest::~FloataraWorldTest() {
    engine::Input::Reset();
    // Also undoes the time step and time scale that a derived fixture sets in its constructor.
    ResetGameStatics();
}

void FloataraWorldTest::RunGameSeconds(float seconds) {
    double end = engine::Time::State().time + seconds;
    for (int i = 0; i < 100000 && engine::Time::State().time < end - 1e-6; ++i) Step();
}

}  // namespace floatara::test

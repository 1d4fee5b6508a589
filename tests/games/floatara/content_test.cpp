// The authored sections: every file reads cleanly, every section's obstacles come into view, fall
// past the balloon's height and are gone once they leave, and a balloon nobody guards does not last.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "floatara_fixture.h"
#include "games/floatara/obstacles/level9.h"
#include "games/floatara/obstacles/repeater.h"
#include "games/floatara/obstacles/rope.h"
#include "games/floatara/obstacles/start_values.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/scene/section_builder.h"

namespace floatara::test {
namespace {

using engine::Object;

// WCAG's contrast of two opaque colours, from 1 (none) to 21.
float Contrast(engine::Color a, engine::Color b) {
    // Each channel is made linear before weighting. The weights add up to 1, so white gives 1 and
    // black 0.
    auto luminance = [](engine::Color c) {
        auto channel = [](float v) {
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    float la = luminance(a), lb = luminance(b);
    // The brighter colour is divided by the darker, so the order of the arguments does not matter:
    // black and white give 1.05 / 0.05 = 21 either way.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A colour drawn at its alpha over an opaque one.
engine::Color Over(engine::Color top, engine::Color under) {
    // White at alpha 0.5 over black comes out as 0.5 grey. The result is opaque, as Contrast
    // needs, since that never looks at alpha.
    float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

// The view at 9:16 with the game's framing: 7.5 units wide.
constexpr float kHalfWidth = 3.75f;
// About 6.67 units, so sections placed at y = 9 start above the view.
constexpr float kHalfHeight = 3.75f * 800.0f / 450.0f;
constexpr float kBalloonY = -3.5f;

TEST(SectionFilesTest, TwentyFiveSectionsReadWithoutAComplaint) {
    // Created before the sections are loaded, so that it is there to catch what the loader logs.
    engine::LogCapture log;
    auto sections = LoadSections();
    ASSERT_EQ(sections.size(), 25u);
    for (const auto& s : sections) {
        // A section needs at least one source of obstacles: placed ones, repeaters or rain.
        EXPECT_FALSE(s->obstacles.empty() && s->repeaters.empty() && s->rains.empty()) << s->name;
        EXPECT_NEAR(s->height, 29.4f, 0.01f) << s->name << ": one period of fall";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(SectionFilesTest, TheSectionsUseEveryObstacleBehaviour) {
    // Each flag is raised by the first section that uses the behaviour and stays up. One still
    // down at the end means that running the authored sections does not exercise that behaviour at
    // all.
    bool start = false, random = false, repeat = false, rain = false, spin = false, swing = false,
         slide = false, gravity = false, mass = false, lunge = false;
    for (const auto& s : LoadSections()) {
        repeat |= !s->repeaters.empty();
        rain |= !s->rains.empty();
        for (const ObstacleSpec& o : s->obstacles) {
            start = true;
            random |= o.randomizer;
            spin |= o.angularVelocity != 0;
            swing |= o.pivot.has_value();
            slide |= o.velocity.x != 0;
            gravity |= o.gravityScale != 0;
            mass |= o.massHeight != 0;
            lunge |= o.additionalVelocity != glm::vec2(0);
        }
    }
    for (bool used : {start, random, repeat, rain, spin, swing, slide, gravity, mass, lunge})
        EXPECT_TRUE(used);
}

// Runs the authored sections without the rest of the game. The tests instantiate a section from
// its registered template and name it by its index in levels_, passing that index down as the
// setName message.
class SectionRunTest : public FloataraWorldTest {
protected:
    // The base constructor has already reset the clock settings, so these values must be set after
    // it. The base destructor resets them again for the next test.
    SectionRunTest() {
        engine::Time::SetFixedDeltaTime(0.01f);
        engine::Time::SetTimeScale(1.2f);
        levels_ = RegisterSectionTemplates(LoadSections());
    }
    // One entry per section: its data and the template that builds it.
    std::vector<SectionLevel> levels_;
};

TEST_F(SectionRunTest, EveryObstacleEntersTheViewAndIsGoneAfterLeavingIt) {
    for (size_t i = 0; i < levels_.size(); ++i) {
        SCOPED_TRACE("section " + std::to_string(i));
        Object* section = engine::Instantiate(*levels_[i].build, {0, 9, 0}, glm::quat(1, 0, 0, 0));
        section->BroadcastMessage("setName", std::to_string(i));
        section->SetName(std::to_string(i));
        // Turns false once the object is destroyed, which a plain pointer could not show.
        engine::Ref<Object> root(section);
        struct Seen {
            engine::Ref<Object> ref;
            bool inView = false;
            bool passedBalloon = false;
            bool isSquare = false;
        };
        // The pointer serves as a key for identity; whether the obstacle still lives is asked of
        // the ref, as the object may be gone by the end.
        std::map<Object*, Seen> seen;
        // 2400 frames of 1/30 s are 80 s of real time, or 96 s of game time at the scale of 1.2.
        for (int frame = 0; frame < 80 * 30; ++frame) {
            rt_.Step(1 / 30.0f);
            for (Object* o : engine::FindObjectsWithTag("Enemy")) {
                Seen& s = seen[o];
                // A new entry has an empty ref, so the name is read at first sight, while the
                // object is certain to exist.
                if (!s.ref) {
                    s.ref = o;
                    s.isSquare = o->Name() == "Level9";
                }
                glm::vec3 p = o->transform().Position();
                // Both flags stay set once raised, so an obstacle may pass through the view and
                // leave it in between without losing its mark.
                if (std::abs(p.x) < kHalfWidth && std::abs(p.y) < kHalfHeight) s.inView = true;
                if (p.y < kBalloonY) s.passedBalloon = true;
            }
        }
        // Without this, a section that produced nothing would pass the loop below.
        EXPECT_FALSE(seen.empty());
        for (auto& [o, s] : seen) {
            // Falling squares spread wider than the view on purpose; the others are aimed into it.
            if (!s.isSquare) {
                EXPECT_TRUE(s.inView) << "an obstacle never came into view";
            }
            EXPECT_TRUE(s.passedBalloon) << "an obstacle never came down to the balloon";
            EXPECT_FALSE(s.ref) << "an obstacle outlived its fall";
        }
        EXPECT_FALSE(root) << "the section is destroyed with its background";
    }
}

TEST_F(SectionRunTest, ARopeRunsFromItsPinToItsBlockAsTheBlockSwings) {
    Object* section = engine::Instantiate(*levels_[6].build, {0, 9, 0}, glm::quat(1, 0, 0, 0));
    std::vector<engine::Transform*> ropes;
    std::vector<float> startAngles;
    // Picks out the pivots by name and keeps each one's rope with its starting angle, both lists
    // in the same order, so that index k below means the same rope.
    for (int i = 0; i < section->transform().ChildCount(); ++i) {
        engine::Transform* child = section->transform().GetChild(i);
        if (child->object().Name() != "Pivot") continue;
        ropes.push_back(child->Find("Rope"));
        startAngles.push_back(ropes.back()->EulerAngles().z);
    }
    ASSERT_EQ(ropes.size(), 2u);
    float turned = 0;
    for (int frame = 0; frame < 90; ++frame) {
        rt_.Step(1 / 30.0f);
        for (size_t k = 0; k < ropes.size(); ++k) {
            engine::Transform* rope = ropes[k];
            Rope* follow = rope->object().GetComponent<Rope>();
            ASSERT_NE(follow, nullptr);
            // The rope hangs under its pivot, so the parent's position is the pin; the other end
            // comes from the block that the Rope component follows.
            glm::vec2 pin(rope->Parent()->Position()), block(follow->block->transform().Position());
            glm::vec2 up(rope->Up());
            // The rope is stretched by its y scale: a drawn length of 2 at a scale of 1.5 covers 3
            // units.
            float length = follow->drawnLength * rope->LocalScale().y;
            EXPECT_NEAR(glm::distance(glm::vec2(rope->Position()), (pin + block) * 0.5f), 0, 1e-3f);
            // Both vectors have length 1, so a dot product within 0.001 of 1 means that they point
            // the same way to about 2.6 degrees. Pointing backwards would give -1.
            EXPECT_NEAR(glm::dot(up, glm::normalize(block - pin)), 1, 1e-3f) << "along the arm";
            EXPECT_NEAR(length, glm::distance(pin, block), 1e-3f);
            // Without the wrap, a rope turning from 359 to 1 degree would count as 358 degrees
            // instead of 2.
            turned = std::max(turned, std::abs(engine::WrapAngle(rope->EulerAngles().z - startAngles[k])));
        }
    }
    // The checks above would also hold for ropes that never moved, so a real swing is demanded as
    // well.
    EXPECT_GT(turned, 30) << "the blocks swung, and their ropes with them";
    engine::Destroy(section);
    Step();
}

TEST_F(SectionRunTest, RepeatersAndRainGiveTheirObstaclesTheSectionsIndex) {
    for (size_t i = 0; i < levels_.size(); ++i) {
        const SectionTemplate& s = *levels_[i].section;
        // Sections without a repeater are passed over, including those that have rain alone.
        if (s.repeaters.empty()) continue;
        Object* section = engine::Instantiate(*levels_[i].build, {0, 9, 0}, glm::quat(1, 0, 0, 0));
        section->BroadcastMessage("setName", std::to_string(i));
        for (Repeater* r : section->GetComponentsInChildren<Repeater>()) EXPECT_NE(r->templ, nullptr);
        // Looked at before a frame has run, so the names must come from instantiation and the
        // message, not from a later update.
        for (StartValues* v : section->GetComponentsInChildren<StartValues>())
            EXPECT_EQ(v->object().Name(), std::to_string(i));
        engine::Destroy(section);
        Step();
    }
}

// The figures above the play read on every section colour, the captions under them a step lower
// as secondary text should, and the balloon keeps an edge that stands out from all of them.
TEST_F(FloataraTest, TheFiguresAndTheBalloonStandOutOnEverySectionColour) {
    StartPlay();
    RunGameSeconds(0.3f);  // the figures have faded in
    const std::string top = "Canvas/SafeArea/UIGroup/TopContainer/";
    struct Case {
        std::string path;
        float least;
    };
    // The least contrast allowed: 3 for the figures, 2 for the captions.
    const std::vector<Case> cases{{top + "Score/Score", 3},
                                  {top + "Level/LVL", 3},
                                  {top + "Score/Distance", 2},
                                  {top + "Level/Level", 2}};
    engine::Object* outline = Find("Player/Outline");
    ASSERT_NE(outline, nullptr) << "the balloon has an edge";
    engine::Color edge = outline->GetComponent<engine::SpriteRenderer>()->GetColor();
    for (const SectionLevel& level : Spawner::Instance()->levels) {
        // Both ends of the background's gradient are tried, as a text may read on one and fade
        // into the other.
        for (engine::Color behind : {level.section->back, level.section->grad}) {
            for (const Case& c : cases) {
                engine::Color text = Find(c.path)->GetComponent<engine::ui::Text>()->GetColor();
                // The text is blended over the background at its own alpha first; its plain colour
                // would overstate the contrast of a half-transparent text.
                EXPECT_GE(Contrast(Over(text, behind), behind), c.least)
                    << c.path << " on " << level.section->name;
            }
            EXPECT_GE(Contrast(edge, behind), 3) << "the balloon on " << level.section->name;
        }
    }
}

// The start button sits where the shield waits: a tap there starts the play, a drag parks the
// shield in a bottom corner, and from then on nobody touches the screen.
TEST_F(FloataraTest, ABalloonNobodyGuardsDiesWithinTwoSections) {
    TapAt({0.5f, 0.46f});
    RunGameSeconds(0.45f);
    ASSERT_TRUE(FloataraGameController::running);
    // Taken before the shield is parked, so the time spent on the drag counts towards the two
    // periods.
    double start = engine::Time::State().time;
    glm::vec2 finger = ScreenOf(ShieldAt());
    Down(finger);
    glm::vec2 corner = ScreenOf(glm::vec3(3, -6.2f, 0));
    // Ten moves of one frame each carry the shield along the way instead of making it jump. The
    // corner at (3, -6.2) is still inside the view's half size of 3.75 by 6.67.
    for (int i = 1; i <= 10; ++i) Move(finger + (corner - finger) * (static_cast<float>(i) / 10));
    Up(corner);
    RunGameSeconds(1);
    // A shield left near the balloon could still guard it, and the rest of the test would then say
    // nothing.
    ASSERT_GT(glm::distance(ShieldAt(), BalloonAt()), 3) << "the shield is out of the way";
    // The time limit ends the loop even if the balloon survives; both expectations below then
    // fail.
    while (FloataraGameController::running && engine::Time::State().time < start + 2 * Spawner::kPeriod)
        Step();
    EXPECT_FALSE(FloataraGameController::running);
    EXPECT_LT(engine::Time::State().time - start, 2 * Spawner::kPeriod);
}

}  // namespace
}  // namespace floatara::test

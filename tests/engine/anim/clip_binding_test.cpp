// Clips bound to an object tree: transform axes, carried-over Euler angles, the active flag,
// registered component properties, blending weights, events, and what is missing.

#include <any>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/clip_binding.h"
#include "engine/anim/property_registry.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using ::testing::ElementsAre;

// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. For unit quaternions the dot product is the cosine of half the angle between them,
// which makes 0.99999 a tolerance of about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.99999f;
}

class ClipBindingTest : public CoreTest {
protected:
    // Every test gets a fresh clip, because gtest builds a new fixture for each one. The name
    // matters too: the warning about an event without a receiver quotes it.
    std::shared_ptr<AnimationClip> clip_ = AnimationClip::Create("Test");
};

TEST_F(ClipBindingTest, TransformCurvesWriteOnlyTheirOwnAxes) {
    Object* o = Object::Create("Target");
    o->transform().SetLocalPosition({5, 6, 7});
    o->transform().SetLocalScale({2, 2, 2});
    // Halfway between 0 and 2 the curve gives x = 1, while y and z have no curve and must keep
    // their 6 and 7.
    clip_->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2));
    clip_->SetCurve("", "localScale.y", AnimationCurve::Linear(0, 1, 1, 3));
    ClipBinding binding(*o, clip_);
    binding.Apply(0.5f);
    EXPECT_EQ(o->transform().LocalPosition(), glm::vec3(1, 6, 7));
    EXPECT_EQ(o->transform().LocalScale(), glm::vec3(2, 2, 2));
}

TEST_F(ClipBindingTest, EulerAnglesItWroteCarryOverSoASpinKeepsTheOtherAxes) {
    Object* o = Object::Create("Spinner");
    o->transform().SetLocalEulerAngles({30, 0, 0});
    clip_->SetCurve("", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 360));
    ClipBinding binding(*o, clip_);
    // Rotations are compared instead of angles, because one rotation has several Euler triples.
    // That is also why the binding has to remember the angles it wrote: once z passes 90 degrees,
    // as at t = 0.45 where it is 162, converting the rotation back to angles need not return x =
    // 30, and the spin would then tilt the other axes.
    for (float t : {0.2f, 0.45f, 0.6f, 0.8f, 0.95f}) {
        binding.Apply(t);
        EXPECT_TRUE(SameRotation(o->transform().LocalRotation(), EulerToQuat({30, 0, 360 * t})))
            << "at " << t;
    }
    // A write from elsewhere is read back the next time.
    o->transform().SetLocalEulerAngles({0, 45, 0});
    // At a quarter of the turn z is 90, and x and y must now be the 0 and 45 set from outside, not
    // the 30 and 0 remembered from the loop above.
    binding.Apply(0.25f);
    EXPECT_TRUE(SameRotation(o->transform().LocalRotation(), EulerToQuat({0, 45, 90})));
}

TEST_F(ClipBindingTest, ActiveFlagOfAChildFollowsItsStepCurve) {
    Object* root = Object::Create("Root");
    Object* grand = Object::Create("Grand", Object::Create("Child", root));
    // The path starts below the bound object, so "Root" is not part of it. A step key holds its
    // value until the next key: 0.25 still reads the 1 from time 0, and 0.75 reads the 0 set at
    // 0.5.
    clip_->SetCurve("Child/Grand", "active", AnimationCurve::Steps({{0, 1}, {0.5f, 0}}));
    ClipBinding binding(*root, clip_);
    binding.Apply(0.25f);
    EXPECT_TRUE(grand->ActiveSelf());
    binding.Apply(0.75f);
    EXPECT_FALSE(grand->ActiveSelf());
}

TEST_F(ClipBindingTest, RendererColourAndMaterialValuesLeaveTheSharedMaterialAlone) {
    Object* o = Object::Create("Ball");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto shared = Material::Create("Glow");
    shared->SetFloat("_FireRate", 0.25f);
    shared->SetColor("_FireColor", Color(0.1f, 0.2f, 0.3f, 1));
    sprite->SetSharedMaterial(shared);
    // Alpha falls from 1 to 0, so 0.75 of the way through it is 0.25. Red has no curve and stays
    // at the renderer's 1.
    clip_->SetCurve("", "color.a", AnimationCurve::Linear(0, 1, 1, 0));
    clip_->SetCurve("", "material._FireRate", AnimationCurve::Linear(0, 0, 1, 1));
    // Just the green channel is animated, yet an override holds a whole colour. Red 0.1 and blue
    // 0.3 therefore have to be filled in from the material, or the ball would lose them.
    clip_->SetCurve("", "material._FireColor.g", AnimationCurve::Linear(0, 0, 1, 1));
    ClipBinding binding(*o, clip_);
    binding.Apply(0.75f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(sprite->Overrides().GetFloat("_FireRate"), 0.75f);
    // The other channels come from the material the renderer shows.
    EXPECT_EQ(sprite->Overrides().GetColor("_FireColor"), Color(0.1f, 0.75f, 0.3f, 1));
    // Material values go into the renderer's own overrides. Writing them to the shared material
    // would change the look of whatever else uses it.
    EXPECT_FLOAT_EQ(shared->GetFloat("_FireRate"), 0.25f);
    EXPECT_EQ(shared->GetColor("_FireColor"), Color(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(ClipBindingTest, WeightMovesValuesOnlyPartWayAndZeroWritesNothing) {
    Object* o = Object::Create("Target");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    o->transform().SetLocalPosition({4, 0, 0});
    // The arguments are start, end and value, so this curve is 0 all the way from 0 to 1.
    clip_->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, 1, 0));
    clip_->SetCurve("", "color.g", AnimationCurve::Constant(0, 1, 0));
    ClipBinding binding(*o, clip_);
    // Weight zero comes first, while x is still the 4 set above, so a write of any kind would
    // show.
    binding.Apply(0.5f, 0.0f);
    EXPECT_EQ(o->transform().LocalPosition().x, 4);
    // The blend runs from the current value towards the curve: 4 + (0 - 4) * 0.25 = 3 for x, and 1
    // + (0 - 1) * 0.25 = 0.75 for green. Applying the same weight again would move both further,
    // since each call starts from what it finds.
    binding.Apply(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.75f);
}

// A component of the kind other modules expose through the registry.
class Glow : public Component {
public:
    float level = 0;
    float channels[2] = {0, 0};
};

TEST_F(ClipBindingTest, RegisteredPropertiesAndFamiliesAreFoundOnTheFirstComponentThatHasThem) {
    PropertyRegistry::Register<Glow>(
        "glow.level", [](const Glow& g) { return g.level; }, [](Glow& g, float v) { g.level = v; });
    // A family matches by prefix and hands the remainder of the name to its callbacks, so
    // "glow.channel.1" arrives as "1". The last callback decides which remainders exist. It is
    // needed because the getter and setter map whatever is not "1" to slot 0: without it,
    // "glow.channel.7" would write its 9 into channels[0].
    PropertyRegistry::RegisterFamily<Glow>(
        "glow.channel.", [](const Glow& g, const std::string& rest) { return g.channels[rest == "1"]; },
        [](Glow& g, const std::string& rest, float v) { g.channels[rest == "1"] = v; },
        [](const std::string& rest) { return rest == "0" || rest == "1"; });
    Object* o = Object::Create("Lamp");
    // The renderer is added first so that the search has to go past a component without these
    // properties before it reaches the one that has them.
    o->AddComponent<SpriteRenderer>();
    auto* glow = o->AddComponent<Glow>();
    clip_->SetCurve("", "glow.level", AnimationCurve::Constant(0, 1, 0.5f));
    clip_->SetCurve("", "glow.channel.1", AnimationCurve::Constant(0, 1, 3));
    clip_->SetCurve("", "glow.channel.7", AnimationCurve::Constant(0, 1, 9));
    ClipBinding binding(*o, clip_);
    binding.Apply(0);
    EXPECT_EQ(glow->level, 0.5f);
    EXPECT_EQ(glow->channels[1], 3);
    // Still 0, so the refused "glow.channel.7" did not end up in the other slot.
    EXPECT_EQ(glow->channels[0], 0);
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "no animatable property 'glow.channel.7'"));
}

TEST_F(ClipBindingTest, MissingObjectsAndPropertiesAreLoggedOnceAndTheRestStillPlays) {
    Object* o = Object::Create("Target");
    // Three curves cannot be bound, each for a different reason: no such child, no component with
    // a colour, and no w axis on a position. The fourth is valid and must play regardless.
    clip_->SetCurve("Nobody", "localPosition.x", AnimationCurve::Constant(0, 1, 1));
    clip_->SetCurve("", "color.a", AnimationCurve::Constant(0, 1, 1));  // no renderer here
    clip_->SetCurve("", "localPosition.w", AnimationCurve::Constant(0, 1, 1));
    clip_->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 1, 2));
    ClipBinding binding(*o, clip_);
    binding.Apply(0);
    // The second call is there for the warning count: three bad curves give three warnings in
    // total, not three per call.
    binding.Apply(0.5f);
    EXPECT_EQ(o->transform().LocalPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(capture_.Contains("no object 'Nobody'"));
}

TEST_F(ClipBindingTest, EditingTheClipAfterBindingBindsItAgain) {
    Object* o = Object::Create("Target");
    clip_->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, 1, 1));
    ClipBinding binding(*o, clip_);
    // The binding already exists at this point, so Apply has to notice that the clip has changed.
    // A binding fixed at construction would write x = 1 and leave z at 0.
    clip_->SetCurve("", "localPosition.z", AnimationCurve::Constant(0, 1, 3));
    binding.Apply(0);
    EXPECT_EQ(o->transform().LocalPosition(), glm::vec3(1, 0, 3));
}

TEST_F(ClipBindingTest, DestroyedTargetsAreSkipped) {
    Object* root = Object::Create("Root");
    Object* child = Object::Create("Child", root);
    child->AddComponent<SpriteRenderer>();
    // One curve targets the transform and the other a component, so both kinds of target are gone
    // when the clip is applied.
    clip_->SetCurve("Child", "localPosition.x", AnimationCurve::Constant(0, 1, 1));
    clip_->SetCurve("Child", "color.a", AnimationCurve::Constant(0, 1, 0));
    ClipBinding binding(*root, clip_);
    DestroyImmediate(child);
    binding.Apply(0);  // nothing to write, nothing to crash on
    EXPECT_EQ(root->transform().ChildCount(), 0);
}

// Reduces the events to their times in the order the clip returns them, so the expectations below
// check order and repeats as well as presence.
std::vector<float> EventTimes(const AnimationClip& clip, float from, float to, bool includeFrom) {
    std::vector<float> out;
    for (const AnimationEvent& e : clip.EventsBetween(from, to, includeFrom)) out.push_back(e.time);
    return out;
}

TEST_F(ClipBindingTest, EventsArePassedOncePerCycleAndTheStartCountsOnlyWhenAsked) {
    AnimationClip clip("Events");
    // Added out of time order on purpose; the looping case below still expects them in the order
    // they are passed.
    clip.AddEvent(0.5f, "Mid");
    clip.AddEvent(0, "Start");
    clip.SetLength(1);
    // An empty range yields the event at its start when the start is included. This is how an
    // event at time 0 can fire when playback begins.
    EXPECT_THAT(EventTimes(clip, 0, 0, true), ElementsAre(0));
    // The range leaves out its start and includes its end. Consecutive ranges can then share a
    // boundary without firing an event twice: 0.5 belongs to this range and not to the next.
    EXPECT_THAT(EventTimes(clip, 0, 0.5f, false), ElementsAre(0.5f));
    EXPECT_THAT(EventTimes(clip, 0.5f, 0.9f, false), ElementsAre());
    // Once: nothing after the end.
    EXPECT_THAT(EventTimes(clip, 0.6f, 3, false), ElementsAre());
    clip.SetWrap(ClipWrap::Loop);
    // Elapsed time 0.6 to 2.5 passes the start event at 1 and 2 and the middle one at 1.5 and 2.5.
    EXPECT_THAT(EventTimes(clip, 0.6f, 2.5f, false), ElementsAre(0, 0.5f, 0, 0.5f));
    clip.SetWrap(ClipWrap::PingPong);
    // The backward leg meets the middle event, then the start one at its end.
    EXPECT_THAT(EventTimes(clip, 0.75f, 2.0f, false), ElementsAre(0.5f, 0));
}

TEST_F(ClipBindingTest, EventsCallTheMethodOnEveryComponentThatHasItWithItsArgument) {
    Object* o = Object::Create("Tile");
    std::vector<std::string> calls;
    auto* a = o->AddComponent<Glow>();
    auto* b = o->AddComponent<Glow>();
    a->RegisterMethod("Swap",
                      [&](const std::any& arg) { calls.push_back("a" + std::any_cast<std::string>(arg)); });
    b->RegisterMethod("Swap",
                      [&](const std::any& arg) { calls.push_back("b" + std::any_cast<std::string>(arg)); });
    // any_cast needs the exact stored type, so the argument is built as a std::string; a stored
    // string literal would make the receivers throw.
    clip_->AddEvent(0.2f, "Swap", std::string("!"));
    clip_->AddEvent(0.4f, "Nobody");
    ClipBinding binding(*o, clip_);
    binding.FireEvents(0, 1, false);
    // Firing the same range twice repeats the calls, but the missing receiver of "Nobody" is
    // reported just once.
    binding.FireEvents(0, 1, false);
    EXPECT_THAT(calls, ElementsAre("a!", "b!", "a!", "b!"));
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture_.Contains("'Nobody' of clip 'Test' has no receiver"));
}

TEST_F(ClipBindingTest, ClipTimeFollowsTheWrapMode) {
    AnimationClip clip;
    clip.SetLength(2);
    // With a length of 2, Once clamps to the range 0 to 2. Loop takes the remainder, so 5 gives 1
    // and 4 gives 0 instead of 2. PingPong repeats every 4 seconds and runs backwards in the
    // second half: 3 gives 4 - 3 = 1, and 4.5 is 0.5 into the next round.
    struct Case {
        ClipWrap wrap;
        float elapsed, time;
    } cases[] = {{ClipWrap::Once, 3, 2},          {ClipWrap::Once, -1, 0},
                 {ClipWrap::Loop, 5, 1},          {ClipWrap::Loop, 4, 0},
                 {ClipWrap::PingPong, 3, 1},      {ClipWrap::PingPong, 2.5f, 1.5f},
                 {ClipWrap::PingPong, 4.5f, 0.5f}};
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(clip.ClipTime(k.elapsed, k.wrap), k.time)
            << static_cast<int>(k.wrap) << " " << k.elapsed;
    // A clip without content or a set length has no cycle to wrap in, so its time stays 0 whatever
    // has elapsed.
    EXPECT_EQ(AnimationClip().ClipTime(5), 0);
}

}  // namespace
}  // namespace engine

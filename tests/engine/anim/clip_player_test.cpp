// The plain clip player: play from the start, stop and rewind, loop, the end of a clip that plays
// once, playing on enable, and several clips by name.

#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/core/object.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;

// A quarter is exact in binary, so adding up frames brings no rounding error into the expected
// times.
constexpr float kDt = 0.25f;

// localPosition.x from 0 to 4 over one second.
std::shared_ptr<AnimationClip> Slide(ClipWrap wrap = ClipWrap::Once) {
    // Four units per second at 0.25 s a frame moves x by 1 each frame, so in these tests x counts
    // the frames played.
    auto clip = AnimationClip::Create("Slide");
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 4));
    clip->SetWrap(wrap);
    return clip;
}

class ClipPlayerTest : public CoreTest {
protected:
    // The object is inactive while the player is set up, so activation finds both the clip and the
    // automatic flag in place. On an active object the component would be enabled before either
    // was set, and automatic play would have nothing to start.
    ClipPlayer* Make(std::shared_ptr<AnimationClip> clip, bool playAutomatically = false) {
        Object* o = Object::Create("Text");
        o->SetActive(false);
        auto* p = o->AddComponent<ClipPlayer>();
        p->SetPlayAutomatically(playAutomatically);
        p->SetClip(std::move(clip));
        o->SetActive(true);
        return p;
    }
    static float X(const ClipPlayer* p) { return p->object().transform().LocalPosition().x; }
};

TEST_F(ClipPlayerTest, PlaysOnceToTheEndThenStopsOnItsLastPoseAndRewinds) {
    ClipPlayer* p = Make(Slide());
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->Play());
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(X(p), 1);
    EXPECT_TRUE(p->IsPlaying("Slide"));
    // Five frames make 1.25 s, past the end at 1 s. The pose stays at 4 although the time goes
    // back to 0.
    rt_.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(X(p), 4);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->Time(), 0);
}

TEST_F(ClipPlayerTest, StopThenPlayStartsAgainFromTheBeginningWhilePlayAloneGoesOn) {
    ClipPlayer* p = Make(Slide());
    p->Play();
    rt_.RunFrames(2, kDt);
    // Playing a clip that is already running does not rewind it: the third frame reaches 3, where
    // a restart would give 1.
    p->Play();
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(X(p), 3);
    p->Stop();
    EXPECT_FLOAT_EQ(X(p), 3);  // stopping leaves the pose
    p->Play();
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(X(p), 1);
}

TEST_F(ClipPlayerTest, LoopingWrapsAroundAndTheWrapCanBeSetOnThePlayer) {
    ClipPlayer* looping = Make(Slide(ClipWrap::Loop));
    looping->Play();
    // 1.25 s into a one-second loop is 0.25, so x is 1. The normalized time is not wrapped and
    // keeps counting whole cycles.
    rt_.RunFrames(5, kDt);
    EXPECT_FLOAT_EQ(X(looping), 1);
    EXPECT_FLOAT_EQ(looping->NormalizedTime(), 1.25f);

    ClipPlayer* bouncing = Make(Slide());
    // The clip itself says Once, and the player's setting wins: 1.5 s bounces back to 0.5, where x
    // is 2.
    bouncing->SetWrap(ClipWrap::PingPong);
    bouncing->Play();
    rt_.RunFrames(6, kDt);
    EXPECT_FLOAT_EQ(X(bouncing), 2);
    EXPECT_TRUE(bouncing->IsPlaying());
}

TEST_F(ClipPlayerTest, PlaysAutomaticallyEachTimeItsObjectIsActivated) {
    ClipPlayer* p = Make(Slide(), true);
    EXPECT_TRUE(p->IsPlaying());
    rt_.RunFrames(2, kDt);
    p->object().SetActive(false);
    EXPECT_FALSE(p->IsPlaying());
    p->object().SetActive(true);
    // One frame after reactivation x is 1, not 3, so the clip started over instead of resuming.
    rt_.Step(kDt);
    EXPECT_FLOAT_EQ(X(p), 1);
}

TEST_F(ClipPlayerTest, ClipsArePlayedByNameAndUnknownNamesAreRefused) {
    ClipPlayer* p = Make(Slide());
    auto lift = AnimationClip::Create("Lift");
    lift->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 1, 7));
    p->AddClip(lift);
    EXPECT_EQ(p->ClipCount(), 2);
    EXPECT_EQ(p->Clip()->Name(), "Slide");
    EXPECT_FALSE(p->Play("Fly"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "no clip 'Fly'"));
    p->Play("Lift");
    rt_.Step(kDt);
    EXPECT_EQ(p->object().transform().LocalPosition().y, 7);
    // Stopping a clip that is not the one playing leaves the current one running.
    p->Stop("Slide");
    EXPECT_TRUE(p->IsPlaying("Lift"));
    p->Stop("Lift");
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(ClipPlayerTest, SampleWritesThePoseAtTheCurrentTimeNow) {
    ClipPlayer* p = Make(Slide());
    p->SetTime(0.5f);
    // Play is never called and no frame runs, so the 2 can only come from this call: 4 * 0.5.
    p->Sample();
    EXPECT_FLOAT_EQ(X(p), 2);
}

TEST_F(ClipPlayerTest, EventsFireWhilePlaying) {
    auto clip = Slide();
    clip->AddEvent(0.5f, "Halfway");
    ClipPlayer* p = Make(clip);
    int calls = 0;
    p->RegisterMethod("Halfway", [&] { ++calls; });
    p->Play();
    // Six frames run past the end of the clip, and the event at 0.5 must still have fired exactly
    // once.
    rt_.RunFrames(6, kDt);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine

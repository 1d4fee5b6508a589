// Timed actions and fades: game time, exact last writes, the three callback states, and the music
// fades that ride on them.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/tree/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "floatara_fixture.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/scene/sounds.h"
#include "games/floatara/screens/floatara_sound_manager.h"
#include "games/floatara/screens/music_toggle.h"
#include "games/floatara/util/movements.h"

namespace floatara::test {
namespace {

using engine::Object;

// Starts timed actions, runs frames at a fixed step and compares what the actions wrote: alphas,
// positions, callback arguments, volumes. The fixture makes one Movements component per test; a
// test starts an action through it and then has to step the runtime, since the action advances
// with game time. Expected values therefore follow from frames times step times time scale. The
// music tests reuse the fixture and go through ToggleMusic, which ties together the stored
// preference, the source's volume and the button's alpha.
class MovementsTest : public FloataraWorldTest {
protected:
    MovementsTest() { movements_ = Object::Create("Movements")->AddComponent<Movements>(); }
    // The three colour channels differ, so a fade that wrote into or swapped a channel would show.
    engine::SpriteRenderer* Sprite(float alpha) {
        auto* r = Object::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        r->SetColor(engine::Color{0.2f, 0.4f, 0.6f, alpha});
        return r;
    }
    Movements* movements_ = nullptr;
};

TEST_F(MovementsTest, ADelayedCallWaitsGameTime) {
    int calls = 0;
    engine::Time::SetTimeScale(0.2f);
    movements_->executeWithDelay([&] { ++calls; }, 0.2f);
    Step(55);  // 0.92 s of real time is 0.18 s of game time
    EXPECT_EQ(calls, 0);
    // 65 frames in all are 1.083 s of real time and 0.217 s of game time, just past the 0.2 s
    // delay.
    Step(10);
    EXPECT_EQ(calls, 1);
    // Another 0.2 s of game time, a whole further delay, so a call that repeated would be counted
    // here.
    Step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(MovementsTest, FadesWriteTheStartThenEndExactlyOnTheirTarget) {
    struct Case {
        bool in;
        float from, to;
        float dt;
    };
    // The steps land differently on the 0.2 s: at 0.07 the third frame overshoots to 0.21, at
    // 0.013 the sixteenth reaches 0.208. An end value computed from the elapsed time without a
    // clamp would miss the target.
    const Case cases[] = {{true, 0.0f, 1.0f, 1 / 60.0f},
                          {false, 1.0f, 0.2f, 1 / 60.0f},
                          {true, 0.3f, 150 / 255.0f, 0.07f},
                          {false, 0.5f, 0.0f, 0.013f}};
    for (const Case& c : cases) {
        engine::SpriteRenderer* sprite = Sprite(c.from);
        std::vector<float> alphas;
        if (c.in)
            movements_->startFadeIn(sprite, 0.2f, c.to);
        else
            movements_->startFadeOut(sprite, 0.2f, c.to);
        // No frame has run yet, so the alpha must still be the start value.
        EXPECT_FLOAT_EQ(sprite->GetColor().a, c.from) << "the first frame writes the start value";
        // Even the smallest step covers 0.52 s in 40 frames, so the last readings lie well after
        // the end and would also catch a late write.
        for (int i = 0; i < 40; ++i) {
            rt_.Step(c.dt);
            alphas.push_back(sprite->GetColor().a);
        }
        EXPECT_FLOAT_EQ(alphas.back(), c.to);
        // Neighbours may be equal, as they are once the fade is over; the 1e-6 only forgives float
        // rounding.
        for (size_t i = 1; i < alphas.size(); ++i)
            EXPECT_TRUE(c.in ? alphas[i] >= alphas[i - 1] - 1e-6f : alphas[i] <= alphas[i - 1] + 1e-6f);
        EXPECT_FLOAT_EQ(sprite->GetColor().r, 0.2f) << "colour kept";
        EXPECT_FLOAT_EQ(sprite->GetColor().b, 0.6f);
    }
}

TEST_F(MovementsTest, AFadeAtItsTargetStaysThere) {
    engine::SpriteRenderer* sprite = Sprite(1);
    movements_->startFadeIn(sprite, 0.2f, 1);
    // 20 frames are a third of a second, past the 0.2 s; reading after each one catches a dip to
    // another value and back.
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);
    }
}

TEST_F(MovementsTest, TheOfferTimeScaleStretchesAFadeAThousandfold) {
    engine::Time::SetTimeScale(0.001f);
    engine::SpriteRenderer* sprite = Sprite(1);
    movements_->startFadeOut(sprite, 0.2f, 0);
    // 6000 frames at this scale are 0.1 s of game time, half of the fade, hence an alpha near 0.5.
    Step(60 * 100);  // 100 s of real time
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 0.01f);
    // 201 s of real time in all make 0.201 s of game time, just over the duration.
    Step(60 * 101);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0);
}

TEST_F(MovementsTest, ObjectFormsPickSpriteThenImageThenText) {
    Object* both = Object::Create("Both");
    auto* sprite = both->AddComponent<engine::SpriteRenderer>();
    auto* image = both->AddComponent<engine::ui::Image>();
    // The returned handle is dropped here and the fade still runs to its end.
    movements_->startFadeOut(both, 0.1f, 0);
    Object* text = Object::Create("Words");
    auto* words = text->AddComponent<engine::ui::Text>();
    movements_->startFadeOut(text, 0.1f, 0.25f);
    Object* bare = Object::Create("Bare");
    EXPECT_FALSE(movements_->startFadeOut(bare, 0.1f, 0)) << "nothing to fade";
    EXPECT_TRUE(capture_.Contains("Nothing to fade on Bare"));
    Step(20);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0);
    // One object gets one fade: the sprite is found first, so the image keeps its full alpha.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    EXPECT_FLOAT_EQ(words->GetColor().a, 0.25f);
}

TEST_F(MovementsTest, AGroupFadesWhatItsChildrenShowEachFromItsOwnAlphaUnderOneHandle) {
    Object* group = Object::Create("Group");
    // The group itself shows nothing; the star is a child and the words a grandchild, so the
    // search has to go down more than one level.
    auto* star = Object::Create("Star", group)->AddComponent<engine::ui::Image>();
    Object* row = Object::Create("Row", group);
    auto* words = Object::Create("Words", row)->AddComponent<engine::ui::Text>();
    words->SetColor(engine::Color{0, 0, 0, 0.6f});
    engine::RoutineHandle fade = movements_->startFadeOut(group, 0.2f, 0);
    ASSERT_TRUE(fade);
    RunGameSeconds(0.1f);
    // The star goes from 1 to 0, so what it has lost is the share of the fade done. With half
    // done, the words should be at 0.3, half of their own 0.6.
    float part = 1 - star->GetColor().a;
    EXPECT_GT(part, 0.3f);
    EXPECT_LT(part, 0.7f);
    EXPECT_NEAR(words->GetColor().a, 0.6f * (1 - part), 1e-5f) << "the same share of its own alpha";
    movements_->stop(fade);
    float held = star->GetColor().a;
    // Half a second, much longer than the 0.1 s that was left of the stopped fade.
    Step(30);
    EXPECT_FLOAT_EQ(star->GetColor().a, held) << "one handle stops the whole group";
    // The second fade starts from the alphas the first one left behind and still has to reach
    // zero.
    movements_->startFadeOut(group, 0.1f, 0);
    Step(20);
    EXPECT_FLOAT_EQ(star->GetColor().a, 0);
    EXPECT_FLOAT_EQ(words->GetColor().a, 0);
}

TEST_F(MovementsTest, ATimedFunctionRunsStartAndMoveFirstThenEndsOnOne) {
    std::vector<std::pair<float, MoveState>> calls;
    movements_->move([&](float t, MoveState s) { calls.emplace_back(t, s); }, 0.1f);
    Step(20);
    // Guards the indexing below: START, MOVE and END are the least a finished run can report.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(0.0f, MoveState::START));
    EXPECT_EQ(calls[1], std::make_pair(0.0f, MoveState::MOVE));
    EXPECT_EQ(calls.back(), std::make_pair(1.0f, MoveState::END));
    // Covers the calls between the first MOVE and the END; a late frame must not push the share
    // above 1.
    for (size_t i = 2; i + 1 < calls.size(); ++i) {
        EXPECT_EQ(calls[i].second, MoveState::MOVE);
        EXPECT_LE(calls[i].first, 1.0f);
    }
}

TEST_F(MovementsTest, AMoveEndsOnItsEnd) {
    Object* o = Object::Create("Mover");
    movements_->move(o, {0, 0, 0}, {2, 4, 0}, 0.3f);
    // 10 frames are 0.167 s of the 0.3 s, so the object has to be strictly between the two points;
    // y at twice x shows that it follows the straight line.
    Step(10);
    glm::vec3 p = o->transform().LocalPosition();
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, 2);
    EXPECT_NEAR(p.y, 2 * p.x, 1e-4f);
    Step(20);
    // Compared exactly: the last write has to be the end point itself and not a sum that comes
    // near it.
    EXPECT_EQ(o->transform().LocalPosition(), glm::vec3(2, 4, 0));
}

class MusicTest : public MovementsTest {
protected:
    // The preference is set first and the batch holds back the components' hooks, so the sound
    // manager starts with the setting, clip and volume already in place. The button gets the alpha
    // that matches the setting, because a toggle fades it on from there.
    void MakeMusic(bool on) {
        PrefsManager::setMusic(on);
        engine::World::Current().BeginBatch();
        Object* o = Object::Create("Music");
        source_ = o->AddComponent<engine::AudioSource>();
        source_->SetClip(sounds::MusicLoop());
        source_->SetLoop(true);
        source_->SetVolume(FloataraSoundManager::maxVolume);
        o->AddComponent<FloataraSoundManager>();
        button_ = Object::Create("MusicButton")->AddComponent<engine::ui::Image>();
        button_->SetColor(engine::Color::White().WithAlpha(on ? 1 : kMusicOffAlpha));
        engine::World::Current().EndBatch();
    }
    engine::AudioSource* source_ = nullptr;
    engine::ui::Image* button_ = nullptr;
    // Passed to every ToggleMusic call of a test, so that a second toggle can reach and stop the
    // fade of the first.
    engine::RoutineHandle fading_;
};

TEST_F(MusicTest, TheSourceStartsSilentWhenMusicIsOffAndASecondCopyGoes) {
    MakeMusic(false);
    Step();
    EXPECT_TRUE(source_->IsPlaying()) << "the music runs, silent, so a toggle fades it in where it is";
    EXPECT_FLOAT_EQ(source_->Volume(), 0);
    engine::Ref<FloataraSoundManager> first(FloataraSoundManager::Instance());
    engine::World::Current().BeginBatch();
    Object* copy = Object::Create("Music2");
    auto* copySource = copy->AddComponent<engine::AudioSource>();
    copySource->SetClip(sounds::MusicLoop());
    copy->AddComponent<FloataraSoundManager>();
    engine::World::Current().EndBatch();
    // A weak reference: it turns false when the object is destroyed, while the plain pointer must
    // not be used after the next frame.
    engine::Ref<Object> second(copy);
    EXPECT_FALSE(copySource->IsPlaying()) << "the copy never starts a second music";
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(FloataraSoundManager::Instance(), first.get());
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(MusicTest, TogglingFadesTheVolumeAndTheButtonOverPointTwoSeconds) {
    MakeMusic(true);
    ToggleMusic(&button_->object(), fading_);
    // Checked before any frame runs: the setting is stored at once and does not wait for the fade.
    EXPECT_FALSE(PrefsManager::getMusic());
    EXPECT_EQ(engine::Prefs::GetInt("music"), 0);
    RunGameSeconds(0.1f);
    // Half of the 0.2 s has passed, so the volume is around 0.25; the wide bounds leave room for a
    // frame either way.
    EXPECT_GT(source_->Volume(), 0.05f);
    EXPECT_LT(source_->Volume(), 0.45f);
    RunGameSeconds(0.15f);
    EXPECT_FLOAT_EQ(source_->Volume(), 0);
    EXPECT_FLOAT_EQ(button_->GetColor().a, kMusicOffAlpha);
    ToggleMusic(&button_->object(), fading_);
    RunGameSeconds(0.25f);
    EXPECT_TRUE(PrefsManager::getMusic());
    EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(button_->GetColor().a, 1);
}

TEST_F(MusicTest, ASecondToggleStopsTheFirstAndStartsWhereItGot) {
    MakeMusic(true);
    ToggleMusic(&button_->object(), fading_);
    RunGameSeconds(0.1f);
    float volume = source_->Volume();
    float alpha = button_->GetColor().a;
    ToggleMusic(&button_->object(), fading_);
    // One frame is a twelfth of the fade. Even over the full range that moves the volume by 0.042
    // and the alpha by 0.083, inside the tolerances below, whereas a restart from the old level
    // would be far outside.
    Step();
    EXPECT_NEAR(source_->Volume(), volume, 0.05f) << "no jump back to the old level";
    EXPECT_NEAR(button_->GetColor().a, alpha, 0.1f);
    RunGameSeconds(0.3f);
    EXPECT_FLOAT_EQ(source_->Volume(), 0.5f) << "the stopped fade-out writes nothing more";
    EXPECT_FLOAT_EQ(button_->GetColor().a, 1);
}

}  // namespace
}  // namespace floatara::test

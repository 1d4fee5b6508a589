// The sound player: one start per clip and frame, sound objects that follow their emitter and go
// once played in real time, the main camera after a load, the mixer switch, and the click sound.

#include "helper_library/audio/audio_player.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "helper_library/audio/audio_player_task.h"
#include "helper_library/audio/u_sound_manager.h"
#include "helper_library/audio/u_sound_on_click.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using engine::LogLevel;
using engine::Object;
using engine::Ref;

// Long frames keep the counts small: a clip of 0.5 s is still sounding after four frames and over
// after six.
constexpr float kDt = 0.1f;

// The length comes from the sample count alone: 0.5 s at 48000 samples a second is 24000 samples,
// all of the same level.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, std::vector<float>(static_cast<size_t>(48000 * seconds), 0.1f), 48000);
}

// The tag is what makes this the main camera. The position is away from the origin, so a sound
// placed at the camera cannot be mistaken for one left at zero.
engine::Camera* MainCamera(const std::string& name) {
    Object* holder = Object::Create(name);
    holder->SetTag("MainCamera");
    holder->transform().SetPosition({0, 1, -10});
    return holder->AddComponent<engine::Camera>();
}

class AudioPlayerTest : public engine::test::CoreTest {
protected:
    std::shared_ptr<engine::AudioClip> a_ = Clip("a", 0.5f);
    std::shared_ptr<engine::AudioClip> b_ = Clip("b", 0.5f);
};

// The emitter form refuses a clip only if it was also the last one started in this frame. In the
// second frame the order a, b, a passes because b has replaced a as the remembered clip.
TEST_F(AudioPlayerTest, TheSameClipStartsOncePerFrameButAnotherInBetweenLetsItAgain) {
    MainCamera("Camera");
    AudioPlayer* player = AudioPlayer::GetOrCreateInstance();
    EXPECT_NE(player->Play(a_), nullptr);
    EXPECT_EQ(player->Play(a_), nullptr);
    rt_.Step(kDt);
    EXPECT_NE(player->Play(a_), nullptr) << "a new frame";
    EXPECT_NE(player->Play(b_), nullptr);
    EXPECT_NE(player->Play(a_), nullptr) << "only the last clip is remembered";
    EXPECT_NE(player->Play(a_, glm::vec3(0)), nullptr) << "the point form keeps no count";
    EXPECT_NE(player->Play(a_, glm::vec3(0)), nullptr);
}

TEST_F(AudioPlayerTest, ASoundFollowsItsEmitterUnderItsClipsName) {
    engine::Camera* camera = MainCamera("Camera");
    AudioPlayer* player = AudioPlayer::GetOrCreateInstance();
    EXPECT_EQ(player->object().Name(), "(singleton) helper::AudioPlayer");
    engine::AudioSource* source = player->Play(a_);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->object().Name(), "Audio: a");
    EXPECT_EQ(source->object().Parent(), &camera->object());
    EXPECT_EQ(source->transform().Position(), camera->transform().Position());
    EXPECT_TRUE(source->IsPlaying());
    // No frame runs between this move and the check: the sound is a child of the camera, so its
    // world position changes with its parent's at once.
    camera->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(source->transform().Position(), glm::vec3(5, 0, 0));

    // The point form has no parent to follow. The arguments after the position are the volume and
    // then the pitch.
    engine::AudioSource* standing = player->Play(b_, glm::vec3(2, 3, 4), 0.5f, 2);
    EXPECT_EQ(standing->object().Parent(), nullptr);
    EXPECT_EQ(standing->transform().Position(), glm::vec3(2, 3, 4));
    EXPECT_EQ(standing->Volume(), 0.5f);
    EXPECT_EQ(standing->Pitch(), 2.0f);
}

class OneShotScales : public AudioPlayerTest, public ::testing::WithParamInterface<float> {};

// Run at full, half and zero time scale. A timer in scaled time would keep the sounds alive too
// long at 0.5 and for good at 0, so passing all three shows that the removal counts real time.
TEST_P(OneShotScales, GoOnceTheirClipHasPlayedInRealTime) {
    engine::Time::SetTimeScale(GetParam());
    MainCamera("Camera");
    AudioPlayer* player = AudioPlayer::GetOrCreateInstance();
    // Refs are held instead of the returned pointers, because the sound objects are destroyed
    // during the test and a Ref can still be tested afterwards.
    Ref<Object> emitted(&player->Play(a_)->object());
    Ref<Object> standing(&player->Play(b_, glm::vec3(0))->object());
    rt_.RunFrames(4, kDt);
    EXPECT_TRUE(emitted) << "half a second of sound outlives 0.4 s";
    EXPECT_TRUE(standing);
    rt_.RunFrames(2, kDt);
    EXPECT_FALSE(emitted) << "and is gone after 0.6 s, whatever the time scale";
    EXPECT_FALSE(standing);
    // The time scale is static state, not part of the fixture's objects, so the test puts it back
    // to normal.
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OneShotScales, ::testing::Values(1.0f, 0.5f, 0.0f));

TEST_F(AudioPlayerTest, ALoopIsNeverDestroyedByThePlayer) {
    MainCamera("Camera");
    engine::AudioSource* loop = AudioPlayer::GetOrCreateInstance()->PlayLoop(a_);
    ASSERT_NE(loop, nullptr);
    Ref<Object> holder(&loop->object());
    EXPECT_TRUE(loop->Loop());
    // 30 frames are 3 s, six times the clip's length, so a one-shot would be long gone.
    rt_.RunFrames(30, kDt);
    EXPECT_TRUE(holder);
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(AudioPlayerTest, AfterASceneLoadItPlaysAtTheNewScenesCamera) {
    engine::Camera* second = nullptr;
    engine::SceneList::Add("First", [] { MainCamera("First camera"); });
    // Filled in by the scene's build function, so `second` may be read only after the load has
    // run.
    engine::SceneList::Add("Second", [&] { second = MainCamera("Second camera"); });
    ASSERT_TRUE(rt_.Start("First"));
    // The player is created while the first camera is the main one. After the load it must not go
    // on using that camera, which belonged to the old scene.
    Ref<AudioPlayer> player(AudioPlayer::GetOrCreateInstance());
    engine::SceneManager::LoadScene("Second");
    rt_.Step(kDt);
    ASSERT_TRUE(player) << "it survives the load";
    engine::AudioSource* source = player->Play(a_);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->object().Parent(), &second->object());
}

TEST_F(AudioPlayerTest, MissingClipsAndCamerasAreLoggedAndPlayNothing) {
    engine::Camera* camera = MainCamera("Camera");
    AudioPlayer* player = AudioPlayer::GetOrCreateInstance();
    EXPECT_EQ(player->Play(nullptr), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Error! AudioClip = null"));
    EXPECT_EQ(player->Play(nullptr, glm::vec3(0)), nullptr);
    // Destruction is completed by a frame, hence the step before the next Play. The player was
    // made while the camera lived, so the emitter form reports a destroyed camera and returns null
    // instead of attaching a sound to it.
    engine::Destroy(&camera->object());
    rt_.Step(kDt);
    EXPECT_EQ(player->Play(a_), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Main Camera destroyed !!! Cannot play sound !!!"));
    EXPECT_EQ(player->PlayLoop(a_), nullptr) << "no main camera at all";
}

TEST_F(AudioPlayerTest, TheMixerSwitchMutesTheEmitterFormsOnly) {
    MainCamera("Camera");
    auto mixer = engine::AudioMixer::Create("Mixer");
    auto sound = mixer->AddGroup("Sound");
    mixer->ExposeVolume("SoundVolume", "Sound");
    Object* holder = Object::Create("Sound player");
    holder->SetActive(false);  // scene data is set before it is created
    auto* player = holder->AddComponent<AudioPlayer>();
    player->audioMixer = mixer;
    player->soundMixerGroup = sound;
    // Activation creates the component, which by then has both its mixer and its group.
    holder->SetActive(true);

    player->SetVolume(false);
    EXPECT_EQ(sound->VolumeDecibels(), -80.0f);
    engine::AudioSource* emitted = player->Play(a_);
    // The same clip in the same frame still starts here, since the point form does not take part
    // in the once-per-frame rule.
    engine::AudioSource* standing = player->Play(a_, glm::vec3(0));
    EXPECT_EQ(emitted->OutputGroup(), sound);
    EXPECT_EQ(standing->OutputGroup(), nullptr) << "the point form goes to the default output";
    player->SetVolume(true);
    // Off is -80 dB and on is 0 dB, both set on the group. A sound that bypasses the group, like
    // the point form's, is therefore not affected by the switch.
    EXPECT_EQ(sound->VolumeDecibels(), 0.0f);
}

TEST_F(AudioPlayerTest, AClickOnARealButtonPlaysTheScenesClickSound) {
    MainCamera("Camera");
    Object::Create("Sounds")->AddComponent<USoundManager>()->buttonSound = Clip("click", 0.2f);
    Object* buttonObject = Object::Create("Play");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    buttonObject->AddComponent<USoundOnClick>();
    // A frame has to pass before the press so that the components added above have started.
    rt_.Step(kDt);
    ASSERT_TRUE(button->Press());
    // Sound objects are named after their clip, which lets the test find one without a pointer to
    // it.
    EXPECT_NE(engine::FindObject("Audio: click"), nullptr);

    // The error is there with no step in between, so the button is looked up as soon as the
    // component is created. The Button must be on the object first.
    Object::Create("Bare")->AddComponent<USoundOnClick>();
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Missing Button script on Bare"));
}

TEST_F(AudioPlayerTest, WithoutASoundManagerAClickIsLoggedAndSilent) {
    MainCamera("Camera");
    Object* buttonObject = Object::Create("Play");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    buttonObject->AddComponent<USoundOnClick>();
    rt_.Step(kDt);
    // The missing manager is noticed only at the press, when the click sound is needed; the press
    // itself goes through without a sound object being made.
    button->Press();
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Not found instance of SINGLETON object!!!"));
    EXPECT_EQ(engine::FindObject("Audio: click"), nullptr);
}

TEST_F(AudioPlayerTest, ATaskPlaysItsClipWhenItsObjectStarts) {
    MainCamera("Camera");
    // The clip is assigned after the component is added. That is early enough because the task
    // plays at its start, in the first frame, and not at creation.
    Object::Create("Jingle")->AddComponent<AudioPlayerTask>()->targetClip = Clip("jingle", 1);
    EXPECT_EQ(engine::FindObject("Audio: jingle"), nullptr);
    rt_.Step(kDt);
    EXPECT_NE(engine::FindObject("Audio: jingle"), nullptr);
    // No test code asked for a player here: the task brought it into being.
    EXPECT_TRUE(AudioPlayer::HasInstance());
}

}  // namespace
}  // namespace helper

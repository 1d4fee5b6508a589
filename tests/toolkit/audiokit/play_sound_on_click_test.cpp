/*
 * Presses buttons on an object that carries a click player and listens for the sound at the output
 * meter. The helper builds the manager with a sound named Click, then the object with the chosen
 * buttons, and adds the player last so that it finds them. A UI button and a kit button both lead
 * to the same sound.
 */
#include "toolkit/audiokit/play_sound_on_click.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "toolkit/audiokit/sound_sequence.h"

namespace AudioKit {
namespace {

using test::Tone;

class PlaySoundOnClickTest : public test::AudioKitTest {
protected:
    // A click sound known by name, played from an object that carries the given buttons.
    PlaySoundOnClick* MakeClicker(bool uiButton, bool kitButton, SoundProperty sound) {
        auto asset = std::make_shared<SoundSequenceAsset>("Click");
        asset->soundSequence.sounds[0].sound.audioClip = Tone("click", 0.5f);
        MakeManager({asset});
        engine::Object* o = engine::Object::Create("Play");
        if (uiButton) ui_ = o->AddComponent<engine::ui::Button>();
        if (kitButton) kit_ = o->AddComponent<ButtonKit::Button>();
        auto* clicker = o->AddComponent<PlaySoundOnClick>();
        // Set after the component is created, so the sound is looked up at the click.
        clicker->sound = std::move(sound);
        return clicker;
    }
    // Null unless MakeClicker was asked for that kind of button.
    engine::ui::Button* ui_ = nullptr;
    ButtonKit::Button* kit_ = nullptr;
};

TEST_F(PlaySoundOnClickTest, EitherButtonOfItsObjectPlaysTheSound) {
    MakeClicker(true, true, SoundProperty{EPropertyType::ByName, nullptr, "Click"});
    ui_->Press();
    EXPECT_NEAR(Heard(), 0.5f, 1e-4f);
    // Silences the first click, so that the zero after the kit button's press is about that press.
    defaultSource_->AudioSource()->Stop();
    kit_->Press();
    EXPECT_EQ(Heard(), 0) << "a kit button plays on its click, not on its down";
    kit_->Release();
    EXPECT_NEAR(Heard(), 0.5f, 1e-4f);
}

// An asset property without an asset is not valid. The warning joins the property's text with the
// object's name and the component's type, so the faulty object can be found in a scene.
TEST_F(PlaySoundOnClickTest, AnInvalidSoundIsNamedWithWhoPlayedIt) {
    MakeClicker(false, true, SoundProperty{EPropertyType::Asset, nullptr, {}});
    kit_->Press();
    kit_->Release();
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning,
                                  "Sound not valid : [SoundProperty] Type : Asset Sound Asset : "));
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, " Played by Play (AudioKit::PlaySoundOnClick)"));
    EXPECT_EQ(Heard(), 0);
}

TEST_F(PlaySoundOnClickTest, ADestroyedClickerPlaysNoMore) {
    PlaySoundOnClick* clicker = MakeClicker(true, false, SoundProperty{EPropertyType::ByName, nullptr, "Click"});
    // Destroys just the component. The button lives on and is still pressed, so the player must
    // have taken its listener off.
    engine::DestroyImmediate(clicker);
    ui_->Press();
    EXPECT_EQ(Heard(), 0);
}

}  // namespace
}  // namespace AudioKit

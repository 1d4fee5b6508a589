/*
 * Builds the game's sounds and checks their number, length and loudness, then loads them through
 * the cached asset lookup the sound player uses. No scene or runtime is started.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "games/swishbolt/sound/sound_ids.h"
#include "games/swishbolt/sound/sound_parameters.h"
#include "games/swishbolt/sound/sounds.h"

namespace swishbolt {
namespace {

TEST(Sounds, EverySoundIsShortAudibleAndBelowClipping) {
    SwishboltSounds sounds;
    auto clips = sounds.GetSources();
    ASSERT_EQ(clips.size(), static_cast<size_t>(Sfx::kCount));
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), 1.5f);
        EXPECT_GT(clip->Peak(), 0.2f);
        EXPECT_LE(clip->Peak(), 0.9f);
    }
}

TEST(Sounds, TheAssetIsFoundByTheSoundPlayersPath) {
    // The cache is static, so it is emptied first to force a real load, and again at the end so
    // later tests do not inherit this asset.
    SoundParameters::ForgetCached();
    SwishboltSounds::Register();
    auto loaded = SoundParameters::Get("swishbolt");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->EnumList.size(), static_cast<size_t>(Sfx::kCount));
    SoundParameters::ForgetCached();
}

}  // namespace
}  // namespace swishbolt

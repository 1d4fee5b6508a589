/*
 * Checks the built-in feedback sounds for length, level, a soft ending and reuse, then compares
 * them with each other and asks for a name that is not there.
 */
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(SoundBankTest, EveryFeedbackSoundIsShortAudibleAndBelowFullScale) {
    const std::vector<std::string> expected = {"impact", "score", "streak", "tap", "whoosh", "win"};
    // The comparison covers order too, so a new sound needs its place in this alphabetical list.
    EXPECT_EQ(SoundBank::Names(), expected);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SoundBank::Has(name));
        const auto clip = SoundBank::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), 1.5f);
        EXPECT_GT(clip->Peak(), 0.3f);
        // The upper limit leaves room below full scale for other sounds playing at the same time.
        EXPECT_LE(clip->Peak(), 0.8f);
        EXPECT_LT(std::fabs(clip->Data().back()), 0.05f);
        // Shared pointers compare by address, so this asks for the same clip object, not an equal
        // one.
        EXPECT_EQ(SoundBank::Get(name), clip);  // made once
    }
}

TEST(SoundBankTest, WinsSoundBiggerThanTaps) {
    EXPECT_GT(SoundBank::Get("win")->Length(), SoundBank::Get("score")->Length());
    EXPECT_GT(SoundBank::Get("score")->Length(), SoundBank::Get("tap")->Length());
    EXPECT_GT(SoundBank::Get("win")->Peak(), SoundBank::Get("tap")->Peak());
}

TEST(SoundBankTest, AnUnknownNameIsLoggedAndGivesNoClip) {
    LogCapture capture;
    EXPECT_FALSE(SoundBank::Has("boing"));
    EXPECT_EQ(SoundBank::Get("boing"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'boing'"));
}

}  // namespace
}  // namespace engine

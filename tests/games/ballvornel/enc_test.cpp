/*
 * Checks that Enc gives back what it sealed under the same settings, and yields no original text
 * when the salt differs, the input is malformed or the settings are gone. The two settings are
 * global, so the fixture fills them before each test and resets them after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "games/ballvornel/data/enc.h"

namespace ballvornel {
namespace {

class EncTest : public testing::Test {
protected:
    EncTest() {
        engine::Settings::Set(Enc::kPasswordSetting, "Rk21mQq2Wx44AiSq7Gwe");
        engine::Settings::Set(Enc::kSaltSetting, "s4Lt9Qe2Wm7Nb3Xc8Hj5");
    }
    ~EncTest() override { engine::Settings::Reset(); }
};

TEST_F(EncTest, ARoundTripGivesTheTextBack) {
    for (const std::string& text :
         std::vector<std::string>{"", "a", "level 12: gems 0 2", std::string(100, 'x')}) {
        std::optional<std::string> sealed = Enc::EncryptString(text);
        ASSERT_TRUE(sealed.has_value());
        EXPECT_NE(*sealed, text);
        // Comparing with an optional also fails when decryption gives no value, and the empty text
        // must come back as a present, empty string.
        EXPECT_EQ(Enc::DecryptString(*sealed), text);
    }
}

TEST_F(EncTest, AnotherSaltCannotReadIt) {
    std::optional<std::string> sealed = Enc::EncryptString("secret record");
    engine::Settings::Set(Enc::kSaltSetting, "another salt of twenty");
    engine::LogCapture log;
    std::optional<std::string> opened = Enc::DecryptString(*sealed);
    // Either no value or different text passes; only recovering the original fails.
    EXPECT_NE(opened, std::optional<std::string>("secret record"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("secret record"), std::string::npos);
}

TEST_F(EncTest, WithoutSettingsOrOnBadInputItAnswersNone) {
    engine::LogCapture log;
    EXPECT_FALSE(Enc::DecryptString("not base64!").has_value());
    EXPECT_FALSE(Enc::DecryptString("").has_value());
    // Comes after the bad-input checks, so those fail on their input and not for lack of settings.
    engine::Settings::Reset();
    EXPECT_FALSE(Enc::EncryptString("plain words").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not configured"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("plain words"), std::string::npos);
}

}  // namespace
}  // namespace ballvornel

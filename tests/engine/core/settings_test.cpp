/*
 * Exercises the static Settings store: splitting one assignment, typed reads with fallbacks,
 * loading a file, overrides, prefix queries and the change counter. Values enter through Set or
 * LoadFile and leave through the getters, where a value that was Set beats one read from a file.
 * The store is shared by the whole process, so the fixture resets it on both sides of a test and
 * gives each test a temporary directory for its files. Logging is checked as part of the
 * behaviour, with a LogCapture created just before the calls whose messages it should count.
 */
#include "engine/core/settings.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Reset();
        std::string pattern = (fs::temp_directory_path() / "arcade-settings-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable buffer, and the
        // real directory name can be copied to dir_ only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        Settings::Reset();
        fs::remove_all(dir_);
    }

    fs::path WriteFile(const std::string& text, const char* name = Settings::kFileName) {
        fs::path file = dir_ / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed to LoadFile. Binary mode keeps the line endings and
        // the byte order mark exactly as written.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path dir_;
};

struct ValidAssignment {
    const char* text;
    const char* key;
    const char* value;
};

TEST_F(SettingsTest, ParseAssignmentSplitsAtTheFirstEqualsAndTrims) {
    const ValidAssignment cases[] = {
        {"a=b", "a", "b"},
        {"  key =  value  ", "key", "value"},
        {"platform.dpi-x_2=326", "platform.dpi-x_2", "326"},
        {"url=https://example.org/?a=b#top", "url", "https://example.org/?a=b#top"},
        {"empty=", "empty", ""},
        {"spaced=two words", "spaced", "two words"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        auto parsed = ParseAssignment(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->key, c.key);
        EXPECT_EQ(parsed->value, c.value);
    }
    // An empty value is valid, so no row leaves a message, not even "empty=".
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsTest, ParseAssignmentRejectsMalformedTextWithAnError) {
    // A key must be non-empty after trimming, and blanks, semicolons and non-ASCII bytes inside it
    // are refused. The escape \xA9 ends before the y, which is no hex digit.
    for (const char* text :
         {"", "novalue", "=value", "   = x", "two words=1", "semi;colon=1", "k\xC3\xA9y=1"}) {
        LogCapture log;
        EXPECT_FALSE(ParseAssignment(text)) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
    }
    LogCapture log;
    // The second argument names the origin of the text, and the error message has to carry it.
    ParseAssignment("novalue", "settings.ini:4");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.ini:4"));
}

TEST_F(SettingsTest, GetIntParsesWholeIntegersOnly) {
    const std::pair<const char*, int> valid[] = {{"42", 42}, {"-7", -7}, {"+5", 5}, {" 12 ", 12}};
    for (const auto& [text, expected] : valid) {
        Settings::Set("n", text);
        EXPECT_EQ(Settings::GetInt("n", -1), expected) << text;
    }
    // The whole text must be a decimal number that fits: "12abc" does not read as 12, "0x10" is
    // not taken as hexadecimal, and 99999999999 is beyond a 32-bit int.
    for (const char* text : {"12abc", "1.5", "", "+", "99999999999", "0x10"}) {
        Settings::Set("n", text);
        LogCapture log;
        EXPECT_EQ(Settings::GetInt("n", -1), -1) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << text;
    }
}

TEST_F(SettingsTest, GetFloatParsesNumbers) {
    const std::pair<const char*, float> valid[] = {
        {"1.5", 1.5f}, {"-0.25", -0.25f}, {"1e3", 1000.0f}, {"+2", 2.0f}};
    for (const auto& [text, expected] : valid) {
        Settings::Set("x", text);
        // Exact comparison works because 1.5, -0.25, 1000 and 2 have exact float representations.
        EXPECT_EQ(Settings::GetFloat("x", -1.0f), expected) << text;
    }
    // "nan" is refused although the C parsing functions accept it, and a suffix or a decimal comma
    // spoils the whole text.
    for (const char* text : {"abc", "nan", "1.5f", "1,5"}) {
        Settings::Set("x", text);
        LogCapture log;
        EXPECT_EQ(Settings::GetFloat("x", -1.0f), -1.0f) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << text;
    }
}

TEST_F(SettingsTest, GetBoolAcceptsTheSixWordsInAnyCase) {
    const std::pair<const char*, bool> valid[] = {{"1", true},     {"true", true}, {"TRUE", true},
                                                  {"Yes", true},   {"0", false},   {"false", false},
                                                  {" no ", false}, {"No", false}};
    for (const auto& [text, expected] : valid) {
        Settings::Set("b", text);
        // The fallback is the opposite of the expected value, so a word that was not recognised
        // could not pass by luck.
        EXPECT_EQ(Settings::GetBool("b", !expected), expected) << text;
    }
    for (const char* text : {"maybe", "2", "", "on"}) {
        Settings::Set("b", text);
        LogCapture log;
        // Reading with both fallbacks shows that the fallback is returned and not a parsed value;
        // each read warns, hence two warnings below.
        EXPECT_TRUE(Settings::GetBool("b", true)) << text;
        EXPECT_FALSE(Settings::GetBool("b", false)) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << text;
    }
}

// An absent key is no mistake, unlike a value that does not parse, so nothing is logged.
TEST_F(SettingsTest, MissingKeysReadAsTheFallbackSilently) {
    LogCapture log;
    EXPECT_EQ(Settings::GetString("absent", "d"), "d");
    EXPECT_EQ(Settings::GetInt("absent", 3), 3);
    EXPECT_EQ(Settings::GetFloat("absent", 0.5f), 0.5f);
    EXPECT_TRUE(Settings::GetBool("absent", true));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsTest, LoadFileReadsAssignmentsAndSkipsBadLines) {
    fs::path file = WriteFile(
        "\xEF\xBB\xBF"
        "language=fr\r\n"
        "# a comment=not a value\n"
        "\n"
        "bad line\n"
        "  dpi = 326  \n"
        "   # indented comment\n"
        "=nokey\n"
        "url=https://example.org/#frag\n"
        "language=de\n");
    LogCapture log;
    // Bad lines do not make the load fail; the good ones around them still count, and the later
    // language line replaces the earlier one.
    EXPECT_TRUE(Settings::LoadFile(file));
    EXPECT_EQ(Settings::GetString("language"), "de");
    EXPECT_EQ(Settings::GetInt("dpi"), 326);
    EXPECT_EQ(Settings::GetString("url"), "https://example.org/#frag");
    EXPECT_EQ(Settings::GetString("# a comment", "none"), "none");
    // Only "bad line" and "=nokey" are errors. A byte order mark left on the first line would
    // spoil its key and add a third.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.ini:4"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.ini:7"));
}

TEST_F(SettingsTest, OverridesWinOverTheFileWhateverTheOrder) {
    Settings::Set("language", "ja");
    EXPECT_TRUE(Settings::LoadFile(WriteFile("language=fr\nsafe_area=0,0,0,0\n")));
    EXPECT_EQ(Settings::GetString("language"), "ja");
    EXPECT_EQ(Settings::GetString("safe_area"), "0,0,0,0");
    Settings::Set("safe_area", "1,2,3,4");
    EXPECT_EQ(Settings::GetString("safe_area"), "1,2,3,4");
}

TEST_F(SettingsTest, AnotherFileReplacesWhatTheFirstOneRead) {
    Settings::Set("kept", "cli");
    EXPECT_TRUE(Settings::LoadFile(WriteFile("first=1\n", "a.ini")));
    EXPECT_TRUE(Settings::LoadFile(WriteFile("second=2\n", "b.ini")));
    EXPECT_EQ(Settings::GetString("first", "gone"), "gone");
    EXPECT_EQ(Settings::GetInt("second"), 2);
    EXPECT_EQ(Settings::GetString("kept"), "cli");
}

TEST_F(SettingsTest, AMissingFileIsFineAndAnUnreadableOneIsLogged) {
    {
        LogCapture log;
        // Both a missing and an unreadable file return false; only the log tells them apart.
        EXPECT_FALSE(Settings::LoadFile(dir_ / "absent.ini"));
        EXPECT_TRUE(log.Entries().empty());
    }
    fs::create_directory(dir_ / "folder.ini");
    LogCapture log;
    EXPECT_FALSE(Settings::LoadFile(dir_ / "folder.ini"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(SettingsTest, KeysWithAPrefixComeFromTheFileAndTheOverridesOnceEach) {
    // Steer is in the file and is also overridden below, yet must be listed once. "input.axes" and
    // "input.axi" come close to the prefix without matching it, and the result is in ascending
    // order.
    ASSERT_TRUE(Settings::LoadFile(WriteFile("input.axis.Steer=+e\ninput.axis.Roll=+r\ninput.axes=x\n")));
    Settings::Set("input.axis.Steer", "+q");
    Settings::Set("input.axis.Aim", "mouse x");
    Settings::Set("input.axi", "-");
    EXPECT_EQ(Settings::KeysWithPrefix("input.axis."),
              (std::vector<std::string>{"input.axis.Aim", "input.axis.Roll", "input.axis.Steer"}));
    EXPECT_TRUE(Settings::KeysWithPrefix("nothing.").empty());
}

TEST_F(SettingsTest, TheVersionMovesWithEveryChange) {
    std::vector<unsigned long long> versions{Settings::Version()};
    Settings::Set("a", "1");
    versions.push_back(Settings::Version());
    ASSERT_TRUE(Settings::LoadFile(WriteFile("b=2\n")));
    versions.push_back(Settings::Version());
    Settings::Reset();
    versions.push_back(Settings::Version());
    // Only neighbouring values are compared, so the counter may move by any amount.
    for (size_t i = 1; i < versions.size(); ++i) EXPECT_NE(versions[i], versions[i - 1]) << i;
    Settings::GetString("a");
    EXPECT_EQ(Settings::Version(), versions.back()) << "reading changes nothing";
}

TEST_F(SettingsTest, ResetForgetsFileValuesAndOverrides) {
    EXPECT_TRUE(Settings::LoadFile(WriteFile("from_file=1\n")));
    Settings::Set("from_cli", "1");
    Settings::Reset();
    EXPECT_EQ(Settings::GetString("from_file", "none"), "none");
    EXPECT_EQ(Settings::GetString("from_cli", "none"), "none");
}

}  // namespace
}  // namespace engine

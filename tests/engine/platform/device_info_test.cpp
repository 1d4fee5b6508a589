/*
 * Checks the process-wide facts about the device and the application: the language taken from
 * locale names, values read from the machine and its environment, and settings that replace them.
 * These facts are static state shared by the tests, so each test that changes them ends with a
 * reset to the defaults. The reset also reads the locale environment again, which is why the
 * environment has to be changed or restored before it is called.
 */
#include "engine/platform/device_info.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/app_info.h"

namespace engine {
namespace {

TEST(DeviceInfoTest, LanguageFromLocaleNames) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language is the part before "_", "-", "." or "@", in lower case. Two or three letters
    // are accepted, so "ast" stays; "d3" has a digit and "german" is too long, so both fall back
    // to "en", as do "C", "POSIX" and an empty name.
    const Case cases[] = {
        {"de_DE.UTF-8", "de"},   {"pt_BR", "pt"},    {"fr", "fr"},      {"EN_us", "en"},
        {"ast_ES.UTF-8", "ast"}, {"sr@latin", "sr"}, {"zh-Hans", "zh"}, {"C", "en"},
        {"C.UTF-8", "en"},       {"POSIX", "en"},    {"", "en"},        {"d3_DE", "en"},
        {"german", "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceInfoTest, ReadsTheMachineAndTheLocaleEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    // The value is copied because setenv may invalidate the text that getenv returned. The pointer
    // serves afterwards only to tell whether the variable was set.
    const std::string savedValue = saved ? saved : "";
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    DeviceInfo::ResetToDefaults();
    EXPECT_EQ(DeviceInfo::Language(), "it");
    EXPECT_EQ(DeviceInfo::Platform(), "Desktop");
    EXPECT_TRUE(DeviceInfo::Model().starts_with("Desktop")) << DeviceInfo::Model();
    EXPECT_FALSE(DeviceInfo::OperatingSystem().empty());

    // An unset variable and an empty one are different states, so each is restored in its own way.
    if (saved) {
        setenv("LC_ALL", savedValue.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    // Without this second reset the Italian language would remain for later tests.
    DeviceInfo::ResetToDefaults();
}

TEST(DeviceInfoTest, SettingsOverrideTheMachineUntilReset) {
    DeviceInfo::SetModel("Phone 9");
    DeviceInfo::SetOperatingSystem("PhoneOS 14");
    DeviceInfo::SetPlatform("Phone");
    // The setter takes a full locale name and keeps only its language part.
    DeviceInfo::SetLanguage("es_MX");
    EXPECT_EQ(DeviceInfo::Model(), "Phone 9");
    EXPECT_EQ(DeviceInfo::OperatingSystem(), "PhoneOS 14");
    EXPECT_EQ(DeviceInfo::Platform(), "Phone");
    EXPECT_EQ(DeviceInfo::Language(), "es");

    LogCapture log;
    DeviceInfo::SetLanguage("??");
    // An unreadable name gives "en" and does not leave the earlier "es" in place.
    EXPECT_EQ(DeviceInfo::Language(), "en");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "??"));

    DeviceInfo::ResetToDefaults();
    EXPECT_EQ(DeviceInfo::Platform(), "Desktop");
    EXPECT_NE(DeviceInfo::Model(), "Phone 9");
}

TEST(AppInfoTest, DefaultsAreSetAndSettable) {
    AppInfo::ResetToDefaults();
    // Only presence is checked, so the default texts can change without breaking the test.
    for (const std::string* fact :
         {&AppInfo::PackageId(), &AppInfo::Version(), &AppInfo::StorePagePrefix(), &AppInfo::SocialPage(),
          &AppInfo::DeveloperId(), &AppInfo::FeedbackMail()}) {
        EXPECT_FALSE(fact->empty());
    }
    // A store app page: the details path, and the package id appended to the query's "id=".
    EXPECT_EQ(AppInfo::StorePageFor("com.other.game"),
              "https://store.example.com/store/apps/details?id=com.other.game");
    // The prefix has to end where the id begins, since the id is appended with nothing in between.
    AppInfo::SetStorePagePrefix("https://store.test/app?id=");
    AppInfo::SetPackageId("com.test.app");
    AppInfo::SetFeedbackMail("help@test");
    EXPECT_EQ(AppInfo::StorePageFor("com.other.game"), "https://store.test/app?id=com.other.game");
    EXPECT_EQ(AppInfo::PackageId(), "com.test.app");
    EXPECT_EQ(AppInfo::FeedbackMail(), "help@test");
    AppInfo::ResetToDefaults();
    EXPECT_NE(AppInfo::PackageId(), "com.test.app");
}

}  // namespace
}  // namespace engine

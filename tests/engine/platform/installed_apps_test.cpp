/*
 * Checks the simulated list of installed apps and the hooks for sending the application to the
 * back or quitting it. A launch intent exists only for an installed package, and starting it
 * records the package id. Both parts keep static state, so each test has to put it back.
 */
#include "engine/platform/installed_apps.h"

#include <gtest/gtest.h>

#include "engine/platform/app_task.h"

namespace engine {
namespace {

class InstalledAppsTest : public ::testing::Test {
protected:
    // An empty list is the default state, so the same reset serves before and after a test.
    void SetUp() override {
        InstalledApps::SetInstalled({});
        InstalledApps::ClearStarted();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(InstalledAppsTest, NothingIsInstalledByDefault) {
    EXPECT_TRUE(InstalledApps::Installed().empty());
    EXPECT_FALSE(InstalledApps::GetLaunchIntentForPackage("com.other.game"));
}

TEST_F(InstalledAppsTest, IntentOnlyForInstalledAppsAndStartsAreRecorded) {
    InstalledApps::SetInstalled({"com.other.game", "com.third.game"});
    EXPECT_TRUE(InstalledApps::IsInstalled("com.third.game"));
    EXPECT_FALSE(InstalledApps::IsInstalled("com.other"));  // whole ids only
    EXPECT_FALSE(InstalledApps::IsInstalled(""));
    EXPECT_FALSE(InstalledApps::GetLaunchIntentForPackage("com.missing.game"));

    auto intent = InstalledApps::GetLaunchIntentForPackage("com.other.game");
    // The assertion stops the test before an empty intent could be dereferenced.
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->packageId, "com.other.game");
    InstalledApps::StartActivity(*intent);
    InstalledApps::StartActivity(*InstalledApps::GetLaunchIntentForPackage("com.third.game"));
    // Starts are kept in call order, and asking for an intent alone adds nothing.
    EXPECT_EQ(InstalledApps::Started(), (std::vector<std::string>{"com.other.game", "com.third.game"}));

    InstalledApps::ClearStarted();
    EXPECT_TRUE(InstalledApps::Started().empty());
}

TEST(AppTaskTest, CallsAreCountedAndHandedToTheHooks) {
    AppTask::ClearCalls();
    AppTask::MoveToBack();  // no hook yet: only counted
    EXPECT_EQ(AppTask::MoveToBackCalls(), 1);

    int minimised = 0, closed = 0;
    AppTask::SetMoveToBackHook([&] { ++minimised; });
    AppTask::SetQuitHook([&] { ++closed; });
    AppTask::MoveToBack();
    AppTask::Quit();
    AppTask::Quit();
    // The count includes the call made before the hook was set, so it is 2 while the hook ran
    // once.
    EXPECT_EQ(AppTask::MoveToBackCalls(), 2);
    EXPECT_EQ(AppTask::QuitCalls(), 2);
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(closed, 2);

    // The hooks hold references to local counters and must be removed before this function
    // returns, or a later call would write to dead variables.
    AppTask::SetMoveToBackHook(nullptr);
    AppTask::SetQuitHook(nullptr);
    AppTask::ClearCalls();
    EXPECT_EQ(AppTask::MoveToBackCalls(), 0);
    EXPECT_EQ(AppTask::QuitCalls(), 0);
}

}  // namespace
}  // namespace engine

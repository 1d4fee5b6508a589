#pragma once
// Which other apps are on the device, and starting one. The list is a setting; starts are recorded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What starts an installed app; only handed out for apps on the list.
struct LaunchIntent {
    std::string packageId;
};

class InstalledApps {
public:
    static void SetInstalled(std::vector<std::string> packageIds);
    static const std::vector<std::string>& Installed();
    static bool IsInstalled(std::string_view packageId);

    // None when the app is not installed, as a device's package manager answers.
    static std::optional<LaunchIntent> GetLaunchIntentForPackage(std::string_view packageId);
    static void StartActivity(const LaunchIntent& intent);

    // Package ids of the apps started, in order.
    static const std::vector<std::string>& Started();
    static void ClearStarted();
};

}  // namespace engine

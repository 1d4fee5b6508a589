/*
 * Answers from two lists in one static state: the package ids set as installed and the ids of the
 * apps started. A lookup that finds its id yields an intent, and starting an intent logs it and
 * records its id. Installation is checked when the intent is handed out, not when it is started.
 */
#include "engine/platform/installed_apps.h"

#include <algorithm>

#include "engine/core/call_record.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct AppsState {
    std::vector<std::string> installed;
    std::vector<std::string> started;
};

AppsState& State() {
    static AppsState state;
    return state;
}

}  // namespace

void InstalledApps::SetInstalled(std::vector<std::string> packageIds) {
    State().installed = std::move(packageIds);
}
const std::vector<std::string>& InstalledApps::Installed() {
    return State().installed;
}

bool InstalledApps::IsInstalled(std::string_view packageId) {
    const auto& installed = State().installed;
    // An empty id never counts as installed, even if the list holds an empty string. Other ids
    // must match exactly, including case.
    return !packageId.empty() && std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

std::optional<LaunchIntent> InstalledApps::GetLaunchIntentForPackage(std::string_view packageId) {
    if (!IsInstalled(packageId)) return std::nullopt;
    return LaunchIntent{std::string(packageId)};
}

void InstalledApps::StartActivity(const LaunchIntent& intent) {
    Log::Info("Starting app " + intent.packageId);
    AppendRecord(State().started, intent.packageId);
}

const std::vector<std::string>& InstalledApps::Started() {
    return State().started;
}
void InstalledApps::ClearStarted() {
    State().started.clear();
}

}  // namespace engine

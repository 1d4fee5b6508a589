/*
 * Pushes settings into the engine modules that describe the app and the device. Text facts go
 * through IfSet, which leaves a module alone when its key has no value, while the three on/off
 * facts are written on each call with a fallback. The settings must be loaded and the window size
 * set beforehand, since the safe area is measured against the screen.
 */
#include "app/device_settings.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/network.h"
#include "engine/platform/app_info.h"
#include "engine/platform/device_info.h"
#include "engine/platform/game_services.h"
#include "engine/platform/haptics.h"
#include "engine/platform/installed_apps.h"
#include "engine/platform/url_opener.h"
#include "engine/render/screen.h"

namespace app {
namespace {

// Sets a fact only when the setting is present, so the module's own default stays otherwise.
template <class Apply>
void IfSet(const char* key, Apply apply) {
    // A missing key reads as empty text, so a key that is present without a value is skipped in
    // the same way.
    std::string value = engine::Settings::GetString(key, "");
    if (!value.empty()) apply(value);
}

// Empty items are dropped and spaces are kept: "a,,b" gives two items, and "a, b" gives "a" and "
// b".
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) out.push_back(item);
    return out;
}

// "left,top,right,bottom": the insets of a notch or rounded corners, in pixels of the window.
void ApplySafeArea(const std::string& text) {
    std::vector<std::string> parts = SplitList(text);
    float inset[4] = {};
    bool ok = parts.size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) {
        char* end = nullptr;
        inset[i] = std::strtof(parts[i].c_str(), &end);
        // The number must use up the whole part, so "12px" fails. A NaN fails too, because its
        // comparison with 0 is false.
        ok = end && *end == '\0' && inset[i] >= 0;
    }
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // Opposite insets must leave some width and height; sums equal to the screen size are refused
    // as well.
    if (!ok || inset[0] + inset[2] >= w || inset[1] + inset[3] >= h) {
        engine::Log::Warning("device.safe_area: expected left,top,right,bottom insets in pixels, got '" +
                             text + "'; the whole screen is safe");
        return;
    }
    // The rectangle is x, y, width, height with y measured from the bottom edge. On a 450x800
    // screen "0,40,0,20" gives 0, 20, 450, 740.
    engine::Screen::SetSafeArea({inset[0], inset[3], w - inset[0] - inset[2], h - inset[1] - inset[3]});
}

}  // namespace

void ApplyDeviceSettings() {
    using engine::Settings;
    IfSet("app.package_id", [](const std::string& v) { engine::AppInfo::SetPackageId(v); });
    IfSet("app.version", [](const std::string& v) { engine::AppInfo::SetVersion(v); });
    IfSet("app.store_page_prefix", [](const std::string& v) { engine::AppInfo::SetStorePagePrefix(v); });
    IfSet("app.social_page", [](const std::string& v) { engine::AppInfo::SetSocialPage(v); });
    IfSet("app.developer_id", [](const std::string& v) { engine::AppInfo::SetDeveloperId(v); });
    IfSet("app.feedback_mail", [](const std::string& v) { engine::AppInfo::SetFeedbackMail(v); });
    IfSet("app.store_scheme", [](const std::string& v) { engine::UrlOpener::SetStoreScheme(v); });
    IfSet("device.model", [](const std::string& v) { engine::DeviceInfo::SetModel(v); });
    IfSet("device.language", [](const std::string& v) { engine::DeviceInfo::SetLanguage(v); });
    IfSet("device.installed_apps",
          [](const std::string& v) { engine::InstalledApps::SetInstalled(SplitList(v)); });
    IfSet("device.safe_area", ApplySafeArea);
    // Unless set otherwise, the network is reachable, while haptics and game services are off.
    engine::Network::SetReachable(Settings::GetBool("device.reachable", true));
    engine::Haptics::SetSupported(Settings::GetBool("device.haptics", false));
    engine::GameServices::SetOnline(Settings::GetBool("device.game_services", false));
}

}  // namespace app

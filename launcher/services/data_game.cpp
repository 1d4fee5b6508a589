/*
 * Supplies the ad services and menu buttons with addresses and ad unit ids. The promotion list and
 * ad units come from launcher settings, the app's own facts from engine::AppInfo. Nothing is
 * cached here, so each call asks its source again.
 */
#include "launcher/services/data_game.h"

#include "engine/core/settings.h"
#include "engine/net/form_escape.h"
#include "engine/platform/app_info.h"

namespace launcher {
std::string DataGame::Url() {
    // No address is built in: the list is fetched only where a build configures one.
    return engine::Settings::GetString("launcher.list_url", "");
}
std::string DataGame::AdsBannerAndorid() {
    // A build that configures no unit still gets a non-empty placeholder id, and the same holds
    // for the interstitial and the video.
    return engine::Settings::GetString("launcher.ads.banner", "test-unit-banner");
}
std::string DataGame::AdsInerstitialAndorid() {
    return engine::Settings::GetString("launcher.ads.interstitial", "test-unit-interstitial");
}
std::string DataGame::AdsReWardD() {
    return engine::Settings::GetString("launcher.ads.video", "test-unit-video");
}

std::string DataGame::PackageId() {
    return engine::AppInfo::PackageId();
}
std::string DataGame::StoreAppPage() {
    return engine::AppInfo::StorePageFor(engine::AppInfo::PackageId());
}
std::string DataGame::DeveloperPage() {
    // The id is escaped because it becomes a query value: in an id such as "A & B" a raw ampersand
    // would end the parameter after the A.
    return engine::AppInfo::StoreOrigin() +
           "/store/apps/developer?id=" + engine::FormEscape(engine::AppInfo::DeveloperId());
}
std::string DataGame::SocialPage() {
    return engine::AppInfo::SocialPage();
}
std::string DataGame::FeedbackMail() {
    return engine::AppInfo::FeedbackMail();
}

}  // namespace launcher

/*
 * Keeps one process-wide set of facts, built with its default texts on first use, and hands out
 * references into it. Setters replace a text in place, so a reference obtained earlier shows the
 * new value. The two functions that build store addresses work from the current prefix at each
 * call and return fresh strings.
 */
#include "engine/platform/app_info.h"

namespace engine {
namespace {

// Neutral placeholders; a build's settings replace them.
struct Facts {
    std::string packageId = "com.arcade.collection";
    std::string version = "1.0";
    std::string storePagePrefix = "https://store.example.com/store/apps/details?id=";
    std::string socialPage = "https://social.example.com/arcade";
    std::string developerId = "arcade-games";
    std::string feedbackMail = "feedback@example.com";
};

Facts& State() {
    static Facts facts;
    return facts;
}

}  // namespace

const std::string& AppInfo::PackageId() {
    return State().packageId;
}
void AppInfo::SetPackageId(std::string id) {
    State().packageId = std::move(id);
}
const std::string& AppInfo::Version() {
    return State().version;
}
void AppInfo::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& AppInfo::StorePagePrefix() {
    return State().storePagePrefix;
}
void AppInfo::SetStorePagePrefix(std::string prefix) {
    State().storePagePrefix = std::move(prefix);
}
// Nothing is inserted or escaped between the two parts, so the prefix must already end where the
// id belongs, as "?id=" does.
std::string AppInfo::StorePageFor(std::string_view packageId) {
    return State().storePagePrefix + std::string(packageId);
}
std::string AppInfo::StoreOrigin() {
    const std::string& prefix = State().storePagePrefix;
    const size_t scheme = prefix.find("://");
    if (scheme == std::string::npos) return prefix;
    const size_t path = prefix.find_first_of("/?#", scheme + 3);
    return path == std::string::npos ? prefix : prefix.substr(0, path);
}
const std::string& AppInfo::SocialPage() {
    return State().socialPage;
}
void AppInfo::SetSocialPage(std::string url) {
    State().socialPage = std::move(url);
}
const std::string& AppInfo::DeveloperId() {
    return State().developerId;
}
void AppInfo::SetDeveloperId(std::string id) {
    State().developerId = std::move(id);
}
const std::string& AppInfo::FeedbackMail() {
    return State().feedbackMail;
}
void AppInfo::SetFeedbackMail(std::string address) {
    State().feedbackMail = std::move(address);
}
// Assigns over the same object, so references handed out before stay valid and now read the
// default texts.
void AppInfo::ResetToDefaults() {
    State() = Facts{};
}

}  // namespace engine

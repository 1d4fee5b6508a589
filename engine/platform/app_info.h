#pragma once
// Facts about this app that a store build would carry: ids, version and the addresses it links to.

#include <string>
#include <string_view>

namespace engine {

class AppInfo {
public:
    static const std::string& PackageId();
    static void SetPackageId(std::string id);
    static const std::string& Version();
    static void SetVersion(std::string version);
    // A package id appended to this gives that app's store page.
    static const std::string& StorePagePrefix();
    static void SetStorePagePrefix(std::string prefix);
    static std::string StorePageFor(std::string_view packageId);
    // "https://host" of the prefix, for store pages on other paths; the whole prefix when it has none.
    static std::string StoreOrigin();
    static const std::string& SocialPage();
    static void SetSocialPage(std::string url);
    static const std::string& DeveloperId();
    static void SetDeveloperId(std::string id);
    static const std::string& FeedbackMail();
    static void SetFeedbackMail(std::string address);

    static void ResetToDefaults();
};

}  // namespace engine

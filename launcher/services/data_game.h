#pragma once
// The launcher's configuration record: addresses and ad unit ids of the build. Every value is a setting
// (settings.ini or --set) with a neutral default, so no real address or key lives in the code.
//
//   launcher.list_url             the cross-promotion list
//   launcher.ads.banner           ad unit of the bottom banner
//   launcher.ads.interstitial     ad unit of the interstitial
//   launcher.ads.video            ad unit of the rewarded video
// The app's own facts (package id, store page prefix, social page, developer id, feedback mail) are the
// app.* settings that engine::AppInfo holds; DataGame reads them from there.

#include <string>

namespace launcher {

class DataGame {
public:
    static std::string Url();
    static std::string AdsBannerAndorid();
    static std::string AdsInerstitialAndorid();
    static std::string AdsReWardD();

    static std::string PackageId();
    // The store page of this app: the store's app-page prefix followed by the package id.
    static std::string StoreAppPage();
    // The store's developer page: its address with "/store/apps/developer?id=" and the developer id.
    static std::string DeveloperPage();
    static std::string SocialPage();
    static std::string FeedbackMail();
};

}  // namespace launcher

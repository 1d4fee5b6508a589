#pragma once
// Probes a public page every 5 s of game time and keeps whether the last probe got through. The
// address is the setting "helper.connection_probe_url" and must be https (plain http is taken only
// for this machine's own loopback address). A probe waits up to 10 s of game time, longer only while
// more than half of the page has come; one still in flight when the checker goes is cancelled.
// One per process once created, kept across scene loads.

#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "engine/time/routine.h"
#include "helper_library/singletons/component_singleton.h"

namespace helper {

class InternetConnectionChecker : public ComponentSingleton<InternetConnectionChecker> {
public:
    static constexpr const char* kUrlSetting = "helper.connection_probe_url";
    static constexpr const char* kDefaultUrl = "https://example.com/";
    static constexpr float kProbeInterval = 5;
    static constexpr float kProbeTimeout = 10;

    bool hasInternet = true;
    std::string URL;

    InternetConnectionChecker();

    bool HasInternet() const { return hasInternet; }
    engine::Routine CheckInternetLoop();
    engine::Routine TestRequest();
    // https, or http to the loopback address (a test's own server).
    static bool IsProbeAddress(std::string_view url);
    // The probe's request while one is under way.
    const engine::WebRequest* ProbeInFlight() const { return request_.get(); }

    bool PersistsAcrossScenes() const override { return true; }
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::WebRequestHandle request_;
};

}  // namespace helper

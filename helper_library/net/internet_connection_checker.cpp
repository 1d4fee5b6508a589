/*
 * Runs an endless routine that probes an address, stores the outcome in hasInternet and waits
 * before the next round. TestRequest holds its request in request_ from sending until the outcome
 * is stored, which lets OnDestroy abort one still in flight. The address comes from the settings
 * at construction but is checked at every probe, since URL is a public field.
 */
#include "helper_library/net/internet_connection_checker.h"

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/web_client.h"
#include "engine/time/time.h"

namespace helper {

InternetConnectionChecker::InternetConnectionChecker()
    : URL(engine::Settings::GetString(kUrlSetting, kDefaultUrl)) {}

bool InternetConnectionChecker::IsProbeAddress(std::string_view url) {
    // Lowered so that the scheme and host match in any letter case.
    const std::string lower = engine::ToLowerAscii(url);
    if (lower.starts_with("https://")) return true;
    constexpr std::string_view kHttp = "http://";
    if (!lower.starts_with(kHttp)) return false;
    // The authority, without a port; user information could hide another host behind a loopback name.
    std::string_view authority = std::string_view(lower).substr(kHttp.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;
    const size_t port = authority.rfind(':');
    // A bracketed IPv6 host has colons of its own: "[::1]" ends in a bracket and stays whole,
    // while "[::1]:80" loses its port. An empty authority has no colon, so back() is not reached.
    const std::string_view host = port != std::string_view::npos && authority.back() != ']'
                                      ? authority.substr(0, port)
                                      : authority;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

void InternetConnectionChecker::OnStart() {
    StartRoutine(CheckInternetLoop());
}

void InternetConnectionChecker::OnDestroy() {
    if (request_ && !request_->IsDone()) request_->Abort();
    request_.reset();
}

engine::Routine InternetConnectionChecker::CheckInternetLoop() {
    while (true) {
        co_await TestRequest();
        // The wait begins when the probe ends, so a slow probe delays the next one.
        co_await engine::WaitSeconds(kProbeInterval);
    }
}

engine::Routine InternetConnectionChecker::TestRequest() {
    if (!IsProbeAddress(URL)) {
        engine::Log::Error("The connection probe takes only https addresses, not '" + URL + "'");
        // A refused address counts as no connection; the loop tries again after its usual wait.
        hasInternet = false;
        co_return;
    }
    request_ = engine::WebClient::Get(URL);
    float elapsed = 0;
    while (!request_->IsDone()) {
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= kProbeTimeout && request_->Progress() <= 0.5f) break;
        co_await engine::WaitFrame();
    }
    // Decided before the abort below, so a request given up on counts as no connection.
    hasInternet = request_->IsDone() && request_->Error().empty();
    engine::Log::Info(std::string("Has internet connection = ") + (hasInternet ? "True" : "False"));
    if (!request_->IsDone()) request_->Abort();
    request_.reset();
}

}  // namespace helper

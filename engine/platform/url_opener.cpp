/*
 * Checks a URL against a few accepted schemes, records it if it passes and, when launching is on,
 * starts the opener program with it. Refusal decides for both IsAllowed and Open, so the two agree
 * as long as the settings are the same. Started processes stay listed by pid in the shared state
 * until ReapFinished collects them, which happens before each launch and while WaitForOpeners
 * polls.
 */
#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/core/ascii.h"
#include "engine/core/call_record.h"
#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

constexpr size_t kMaxUrlLength = 8192;

struct OpenerState {
    std::vector<std::string> opened;
    std::vector<pid_t> running;
    bool launchEnabled = false;
    std::string program = "xdg-open";
    std::string storeScheme;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

bool IsControl(char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below 0x20
    // without the cast.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// URLs come from content: keep control bytes out of the log.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    std::replace_if(out.begin(), out.end(), IsControl, '?');
    return out;
}

// The scheme before the first ':' (RFC 3986 syntax), lower-cased; empty if there is none.
std::string SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    for (char c : url.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    return ToLowerAscii(url.substr(0, colon));
}

bool HasHost(std::string_view rest) {
    if (!rest.starts_with("//")) return false;
    rest.remove_prefix(2);
    // With no path, query or fragment, end is npos and everything left is the host. "//host/x"
    // gives "host", while "///x" gives end 0 and so no host.
    const size_t end = rest.find_first_of("/?#");
    return !rest.substr(0, end).empty();
}

// Why the URL may not be opened, or empty if it may.
std::string Refusal(std::string_view url) {
    if (url.empty()) return "empty URL";
    if (url.size() > kMaxUrlLength) return "URL longer than " + std::to_string(kMaxUrlLength) + " bytes";
    if (std::any_of(url.begin(), url.end(), IsControl)) return "URL contains control characters";
    const std::string scheme = SchemeOf(url);
    if (scheme.empty()) return "URL has no scheme";
    // Lower-casing keeps the length, so the scheme's size plus one for the colon is also the right
    // offset in the original URL: "mailto:a" leaves "a".
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (scheme == "http" || scheme == "https") return HasHost(rest) ? "" : "URL has no host";
    if (scheme == "mailto" || (!State().storeScheme.empty() && scheme == State().storeScheme)) {
        return rest.empty() ? "URL has nothing after the scheme" : "";
    }
    return "scheme '" + scheme + "' is not opened";
}

void ReapFinished() {
    // With WNOHANG, waitpid gives 0 while the child still runs, its pid once it has been reaped
    // and -1 on an error. Anything but 0 drops the pid; exited openers that are not waited for
    // would stay behind as zombies.
    std::erase_if(State().running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void Launch(const std::string& url) {
    OpenerState& state = State();
    ReapFinished();
    // The argument array takes pointers to non-const char, so the program name and URL are copied
    // into local strings.
    std::string program = state.program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so that value, not errno, goes to strerror.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Could not start '" + program + "' to open a URL: " + std::strerror(error));
        return;
    }
    state.running.push_back(pid);
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    return Refusal(url).empty();
}

bool UrlOpener::Open(std::string_view url) {
    const std::string why = Refusal(url);
    if (!why.empty()) {
        Log::Warning("Refused to open '" + Printable(url) + "': " + why);
        return false;
    }
    OpenerState& state = State();
    AppendRecord(state.opened, std::string(url));
    Log::Info("Opening " + Printable(url));
    if (state.launchEnabled) Launch(state.opened.back());
    // True means accepted and recorded; a program that fails to start is only logged, by Launch.
    return true;
}

const std::vector<std::string>& UrlOpener::Opened() {
    return State().opened;
}
void UrlOpener::ClearOpened() {
    State().opened.clear();
}
void UrlOpener::SetLaunchEnabled(bool enabled) {
    State().launchEnabled = enabled;
}
bool UrlOpener::LaunchEnabled() {
    return State().launchEnabled;
}
void UrlOpener::SetOpenerProgram(std::string program) {
    State().program = std::move(program);
}
void UrlOpener::SetStoreScheme(std::string scheme) {
    // SchemeOf yields lower-case schemes, so a store scheme kept as "Shop" would never match.
    State().storeScheme = ToLowerAscii(scheme);
}

bool UrlOpener::WaitForOpeners(std::chrono::milliseconds limit) {
    // A steady clock keeps the limit unaffected by changes to the system time. Reaping comes
    // before the deadline test, so a limit of zero still makes one pass and can return true.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        ReapFinished();
        if (State().running.empty()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace engine

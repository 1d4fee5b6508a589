#pragma once
// Opens web, mail and store links with the desktop's opener. Only a few schemes are accepted, the
// URL is passed as a single argument (no shell ever sees it), and every accepted URL is recorded.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Records and (when launching is on) opens the URL; false, with a warning, if it is refused.
    static bool Open(std::string_view url);
    // http(s)://host..., mailto:..., or <store scheme>:... when a store scheme is configured.
    static bool IsAllowed(std::string_view url);

    static const std::vector<std::string>& Opened();
    static void ClearOpened();

    // Off by default so tests, CI and headless runs only record; windowed runs turn it on.
    static void SetLaunchEnabled(bool enabled);
    static bool LaunchEnabled();
    // The program run as `program URL`, looked up on PATH unless it holds a '/'. Default xdg-open.
    static void SetOpenerProgram(std::string program);
    // An extra accepted scheme for store links, without the colon; empty accepts none (the default).
    static void SetStoreScheme(std::string scheme);

    // Waits until every opener started so far has exited; false if some still run at the limit.
    static bool WaitForOpeners(std::chrono::milliseconds limit);
};

}  // namespace engine

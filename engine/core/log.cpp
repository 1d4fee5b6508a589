/*
 * Sends each line to the attached captures and then, if the switches allow, to stderr. One mutex
 * covers the capture list and the stored lines, while the two switches are atomics that need no
 * lock. A capture joins the list when constructed and leaves it when destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::atomic<bool> g_enabled = true;
std::atomic<bool> g_forced = false;

// One lock for the capture list, every capture's lines and the terminal, so that a line reaches all
// of them in the same order as every other line.
std::mutex& LogMutex() {
    // Built on first use, so logging from another file's static initialiser finds a constructed
    // mutex.
    static std::mutex mutex;
    return mutex;
}
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    // Captures are filled before the switches are read, so turning output off does not affect
    // them.
    for (LogCapture* c : Captures()) c->entries_.push_back({level, std::string(text)});
    if (!g_enabled && !g_forced) return;
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) {
    g_enabled = enabled;
}
// Reports the switch alone: it can be false while forced output still prints.
bool Log::Enabled() {
    return g_enabled;
}
void Log::SetForced(bool forced) {
    g_forced = forced;
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}
// Removal happens in the destructor body, before entries_ is destroyed, so Write cannot append to
// a dead capture.
LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    std::erase(Captures(), this);
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    entries_.clear();
}

// The mutex is not recursive, so nothing called under this lock may log. An empty fragment matches
// any line, but still needs one to exist.
bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const LogEntry& e) { return e.level == level; });
}

}  // namespace engine

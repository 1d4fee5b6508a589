#pragma once
// The host log: info, warning and error lines, a global switch, and capture sinks for tests.
// Safe from any thread: each line is written whole, to the terminal and to every capture attached,
// and the lines of one thread keep their order. Captures may be attached, searched, cleared and
// dropped from any thread too (see Entries for reading the lines themselves).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // The switch games may turn off; captures still see every line.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Forces output on whatever the switch says (the --log flag).
    static void SetForced(bool forced);
};

// Collects every line written while it lives, whatever the switch says.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines themselves, for when no other thread is writing (a test reads them once its workers
    // are joined). Contains, Count and Clear may be called while other threads write.
    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine

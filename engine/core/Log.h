#pragma once
// Log: levelled debug log with replaceable sinks. One Log per process (the game names a few fixed
// log lines, and tests capture them with CaptureLog). Owned by nobody: a function-local static.
// Any thread may write; a background thread whose work only tries things out (the hint's search
// replays thousands of exchanges) raises its own floor so its lines never mix with the game's.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* ToString(LogLevel level);

struct LogRecord {
    LogLevel Level;
    std::string Message;
};

class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }

    // Records below this level are dropped by the console sink (captures still see everything).
    static void SetConsoleLevel(LogLevel level);
    // Records of the calling thread below this level are dropped everywhere (console and sinks).
    static void SetThreadFloor(LogLevel level);
    static LogLevel ThreadFloor();

    // Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Captures every record written while it lives (tests check the game's fixed log lines with it).
class CaptureLog {
public:
    CaptureLog();
    ~CaptureLog();
    CaptureLog(const CaptureLog&) = delete;
    CaptureLog& operator=(const CaptureLog&) = delete;

    const std::vector<LogRecord>& Records() const { return _records; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { _records.clear(); }

private:
    std::vector<LogRecord> _records;
    int _sinkId;
};

}  // namespace Engine

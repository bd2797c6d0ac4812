/*
 * Drops a line below the calling thread's floor, then, under one process-wide lock, prints it to
 * stderr and hands it to the registered sinks. The console has its own level, which the sinks
 * ignore. A capture is a sink that appends to its own list, plus a count in the shared state that
 * mutes the console while above zero.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {

namespace {
struct LogState {
    LogLevel consoleLevel = LogLevel::Info;
    // Captures silence the console so test output stays readable.
    int captures = 0;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
    std::recursive_mutex mutex;  // a sink may itself write a line
};
thread_local LogLevel t_threadFloor = LogLevel::Debug;
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    // Needs no lock, as the floor is thread-local. With a floor of Warning, an Info line (1 < 2)
    // stops here.
    if (level < t_threadFloor) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.captures == 0 && level >= s.consoleLevel) {
        // A string_view need not end in a null, so its length bounds the print.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.sinks.empty()) return;  // nobody keeps records: a line below the console's level costs nothing
    LogRecord record{level, std::string(message)};
    for (auto& [id, sink] : s.sinks) sink(record);
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

void Log::SetThreadFloor(LogLevel level) {
    t_threadFloor = level;
}

LogLevel Log::ThreadFloor() {
    return t_threadFloor;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids rise and are not reused, so removing a sink twice does not hit a later one.
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

CaptureLog::CaptureLog() {
    {
        std::lock_guard lock(State().mutex);
        // A count, not a flag: with nested captures the console stays mute until the last one
        // ends.
        ++State().captures;
    }
    _sinkId = Log::AddSink([this](const LogRecord& r) { _records.push_back(r); });
}

CaptureLog::~CaptureLog() {
    // Write holds the lock while it calls the sinks, so once this returns no thread is still
    // appending to _records, which is about to be destroyed.
    Log::RemoveSink(_sinkId);
    std::lock_guard lock(State().mutex);
    --State().captures;
}

bool CaptureLog::Contains(std::string_view text, LogLevel level) const {
    for (auto& r : _records)
        if (r.Level == level && r.Message.find(text) != std::string::npos) return true;
    return false;
}

bool CaptureLog::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts matching records, not occurrences: "a a" counts once for "a". An empty text matches each
// record.
int CaptureLog::Count(std::string_view text) const {
    int n = 0;
    for (auto& r : _records)
        if (r.Message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace Engine

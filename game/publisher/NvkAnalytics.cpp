/*
 * Turns events into JSON lines in a file and looks up remote text values. LogEvent counts the
 * event, builds its line and passes it to Append, which opens the file on first use, calls Rotate
 * when the line would not fit, and flushes after the write. _size is read from disk only on
 * opening and then added up, so it relies on nothing else writing to the file. A failed write
 * closes the stream, and the next event tries to open it again.
 */
#include "game/publisher/NvkAnalytics.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/publisher/PublisherSettings.h"

namespace Halvex::Publisher {

void NvkAnalytics::LogEvent(int, std::string_view name, const AnalyticsParams& params, bool, bool) {
    if (name.empty()) {
        Engine::Log::Error("NvkAnalytics: an event without a name was dropped; every event needs its name");
        return;
    }
    ++_events;
    // The ordered type keeps parameters in insertion order; a repeated name overwrites the earlier
    // value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : params)
        std::visit([&](const auto& v) { values[entry.first] = v; }, entry.second);
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = std::move(values);
    // Text that is not UTF-8 is replaced rather than failing the whole event.
    Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void NvkAnalytics::Append(const std::string& line) {
    if (_file.empty()) return;
    if (!_out.is_open()) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(_file, ec);
        // An absent file gives an error code here rather than an exception, and counts as size 0.
        _size = ec ? 0 : size;
        _out.clear();
        _out.open(_file, std::ios::out | std::ios::app | std::ios::binary);
    }
    // A non-empty file that this line would take past the limit is moved aside first; a single
    // line longer than the limit still gets a file of its own.
    if (_out.is_open() && _size > 0 && _size + line.size() + 1 > _rotateBytes && Rotate()) {
        // At 4194300 bytes with the default limit of 4194304, a 10-byte line plus its newline
        // would reach 4194311, so it starts the new file instead.
        _out.clear();
        _out.open(_file, std::ios::out | std::ios::trunc | std::ios::binary);
        _size = 0;
    }
    if (_out.is_open()) {
        _out << line << '\n';
        _out.flush();
        _size += line.size() + 1;
    }
    if (!_out.is_open() || !_out) {
        if (!_reportedFailure)
            Engine::Log::Errorf(
                "NvkAnalytics: cannot append to {} ({}); check that the data folder exists and is "
                "writable. Events are counted but not kept until it is.",
                _file.string(), std::strerror(errno));
        // A run of failures logs one error; the next successful write resets this, so a later
        // outage is logged again.
        _reportedFailure = true;
        _out.close();
        return;
    }
    _reportedFailure = false;
}

// The stream is closed first because some platforms refuse to rename an open file. On success it
// stays closed for Append to reopen empty; on failure it is reopened for appending, and Append
// goes on with _size unchanged, so the next line tries the move again.
bool NvkAnalytics::Rotate() {
    _out.close();
    std::filesystem::path previous = _file;
    previous += kPreviousSuffix;
    std::error_code ec;
    std::filesystem::rename(_file, previous, ec);  // replaces the previous one
    if (!ec) return true;
    if (!_reportedRotation)
        Engine::Log::Warningf(
            "NvkAnalytics: cannot move the full {} to {} ({}); it keeps growing until it can", _file.string(),
            previous.string(), ec.message());
    _reportedRotation = true;
    _out.clear();
    _out.open(_file, std::ios::out | std::ios::app | std::ios::binary);
    return false;
}

std::string NvkAnalytics::GetStringValue(std::string_view key) const {
    auto it = _settings.RemoteValues.find(key);
    return it == _settings.RemoteValues.end() ? std::string() : it->second;
}

}  // namespace Halvex::Publisher

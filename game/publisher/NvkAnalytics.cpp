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
        _out.clear();
        _out.open(_file, std::ios::out | std::ios::app | std::ios::binary);
    }
    if (_out.is_open()) {
        _out << line << '\n';
        _out.flush();
    }
    if (!_out.is_open() || !_out) {
        if (!_reportedFailure)
            Engine::Log::Errorf("NvkAnalytics: cannot append to {} ({}); check that the data folder exists and is "
                                "writable. Events are counted but not kept until it is.",
                                _file.string(), std::strerror(errno));
        _reportedFailure = true;
        _out.close();
        return;
    }
    _reportedFailure = false;
}

std::string NvkAnalytics::GetStringValue(std::string_view key) const {
    auto it = _settings.RemoteValues.find(key);
    return it == _settings.RemoteValues.end() ? std::string() : it->second;
}

}  // namespace Halvex::Publisher

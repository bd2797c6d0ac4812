#pragma once
// NvkAnalytics: the analytics sink and the remote values. Every event becomes one line of JSON
// appended to its file (analytics.jsonl in the data folder), written through at once so a crash
// keeps what was logged:
//   {"event":"joinTournament","params":{"lastMissionID":12}}
// parameters in the order given. With no file (an empty path) events are counted only. Remote
// values come from PublisherSettings.RemoteValues. Owned by PublisherServices.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/publisher/AnalyticsParams.h"

namespace Halvex::Publisher {

struct PublisherSettings;

class NvkAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    NvkAnalytics(const PublisherSettings& settings, std::filesystem::path file)
        : _settings(settings), _file(std::move(file)) {}
    NvkAnalytics(const NvkAnalytics&) = delete;
    NvkAnalytics& operator=(const NvkAnalytics&) = delete;

    // Records `name` with `params`. `targetMask` picks the analytics services (the game sends 4);
    // the simulation keeps one file for all and ignores the two delivery flags.
    void LogEvent(int targetMask, std::string_view name, const AnalyticsParams& params, bool sendNow = false,
                  bool logOnce = false);
    // The remote text value for `key`; empty when unknown.
    std::string GetStringValue(std::string_view key) const;

    const std::filesystem::path& File() const { return _file; }
    // Events recorded this run (also those that could not be written).
    int EventCount() const { return _events; }

private:
    void Append(const std::string& line);

    const PublisherSettings& _settings;
    std::filesystem::path _file;
    std::ofstream _out;
    bool _reportedFailure = false;
    int _events = 0;
};

}  // namespace Halvex::Publisher

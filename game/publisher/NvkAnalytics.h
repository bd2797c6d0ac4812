#pragma once
// NvkAnalytics: the analytics sink and the remote values. Every event becomes one line of JSON
// appended to its file (analytics.jsonl in the data folder), written through at once so a crash
// keeps what was logged:
//   {"event":"joinTournament","params":{"lastMissionID":12}}
// parameters in the order given. The file is kept below kRotateBytes: a line that would take it
// past them first moves it to "analytics.jsonl.1" (replacing the one before), so the folder holds
// at most the current file and one previous. With no file (an empty path) events are counted only.
// Remote values come from PublisherSettings.RemoteValues. Owned by PublisherServices.

#include <cstdint>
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

    static constexpr std::uintmax_t kRotateBytes = 4u * 1024u * 1024u;
    static constexpr const char* kPreviousSuffix = ".1";

    NvkAnalytics(const PublisherSettings& settings, std::filesystem::path file,
                 std::uintmax_t rotateBytes = kRotateBytes)
        : _settings(settings), _file(std::move(file)), _rotateBytes(rotateBytes) {}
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
    // Moves the full file to its previous name; false (logged once) when it cannot.
    bool Rotate();

    const PublisherSettings& _settings;
    std::filesystem::path _file;
    std::uintmax_t _rotateBytes;
    std::uintmax_t _size = 0;  // bytes in the file while it is open
    std::ofstream _out;
    bool _reportedFailure = false;
    bool _reportedRotation = false;
    int _events = 0;
};

}  // namespace Halvex::Publisher

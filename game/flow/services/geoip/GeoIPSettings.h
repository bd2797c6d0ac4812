#pragma once
// GeoIPSettings: where the country lookup asks and how long it waits: the studio's server (read
// from content/geoip/service.json), the time-outs and the largest answer it reads, and the
// certificate authorities it trusts (the system's unless a file is named; tests name their own).
// A plain value; an empty Server asks nobody (the country stays unknown).

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/net/HttpClientSettings.h"
#include "game/flow/content/ContentReadOptions.h"

namespace Halvex::GeoIP {

struct GeoIPSettings {
    static constexpr const char* DefaultFile = "geoip/service.json";
    // The user-information endpoint's path and query on the server.
    static constexpr const char* Endpoint = "/helpers/data.php?action=getUserInfo";

    // "https://host" or "https://host:port", without a path; empty: no lookup.
    std::string Server;
    std::chrono::milliseconds ConnectTimeout{5000};
    std::chrono::milliseconds Timeout{10000};
    size_t MaxAnswerBytes = 16 * 1024;
    std::filesystem::path CaFile;

    // Server + Endpoint; empty when there is no server.
    std::string Uri() const;
    Engine::HttpClientSettings Client() const;

    // Throws ContentError naming the file, the JSON path and the fault.
    static GeoIPSettings Load(const std::filesystem::path& contentDir,
                              const Core::ContentReadOptions& options = {},
                              const std::string& file = DefaultFile);
    static GeoIPSettings Parse(std::string_view text, const std::string& file,
                               const Core::ContentReadOptions& options = {});
    // Why `server` is not an address the lookup may ask ("https://host[:port]"); empty when it is.
    static std::string CheckServer(const std::string& server);
};

}  // namespace Halvex::GeoIP

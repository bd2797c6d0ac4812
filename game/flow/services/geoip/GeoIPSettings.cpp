/*
 * Turns the JSON text of the country lookup's service file into checked settings, and those into a
 * request address and HTTP client settings. Load reads the text and hands it to Parse, which
 * starts from the struct's defaults and overwrites what the file gives. A value outside its range
 * is reported through Fail on its own JSON member, so the message can show what was found.
 */
#include "game/flow/services/geoip/GeoIPSettings.h"

#include <fmt/format.h>

#include <cmath>

#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/detail/JsonCursor.h"

namespace Halvex::GeoIP {

namespace {

using Core::detail::JsonCursor;

std::chrono::milliseconds ReadSeconds(const JsonCursor& root, const char* key,
                                      std::chrono::milliseconds fallback) {
    const auto member = root.OptionalMember(key);
    if (!member) return fallback;
    const float seconds = member->AsFloat();
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(seconds >= 0.1f && seconds <= 120))
        member->Fail(fmt::format("expected seconds from 0.1 to 120, found {}", member->Shown()));
    // Rounds to the nearest millisecond: 0.1006 becomes 101, where a plain cast would cut it to
    // 100.
    return std::chrono::milliseconds(static_cast<long long>(std::lround(seconds * 1000)));
}

}  // namespace

std::string GeoIPSettings::Uri() const {
    // Without the check an empty Server would give the bare path instead of the empty text that
    // means no lookup.
    return Server.empty() ? std::string() : Server + Endpoint;
}

Engine::HttpClientSettings GeoIPSettings::Client() const {
    Engine::HttpClientSettings client;
    client.ConnectTimeout = ConnectTimeout;
    client.Timeout = Timeout;
    client.MaxBodyBytes = MaxAnswerBytes;
    client.CaFile = CaFile;
    return client;
}

std::string GeoIPSettings::CheckServer(const std::string& server) {
    constexpr std::string_view kScheme = "https://";
    if (server.rfind(kScheme, 0) != 0) return "the server's address starts with \"https://\"";
    const std::string host = server.substr(kScheme.size());
    if (host.empty()) return "the server's address names a host after \"https://\"";
    // The text still holds an optional port here, so the limit of 259 covers host and port
    // together.
    if (host.size() > 253 + 6) return "the host name is too long";
    for (unsigned char ch : host)
        if (ch <= ' ' || ch >= 0x7F) return "the server's address has a space or a character outside ASCII";
    if (host.find_first_of("/?#") != std::string::npos)
        return "the server's address is only \"https://host\" (or \"https://host:port\"): the path and query "
               "are "
               "the game's own";
    if (host.find('@') != std::string::npos) return "the server's address carries no user name or password";
    return {};
}

GeoIPSettings GeoIPSettings::Parse(std::string_view text, const std::string& file,
                                   const Core::ContentReadOptions& options) {
    const nlohmann::json json = Core::ContentLoader::ParseJson(text, file);
    const JsonCursor root(json, file, "", &options);
    root.RequireObject();
    root.KnownMembers({"Server", "ConnectTimeout", "Timeout", "MaxAnswerBytes"});
    GeoIPSettings settings;
    const JsonCursor server = root.Member("Server");
    settings.Server = server.AsString();
    if (!settings.Server.empty()) {
        // CheckServer refuses a slash after the scheme, so one trailing slash is dropped first.
        // The size test leaves the scheme's own 8 characters whole, so a lone scheme is reported
        // as naming no host.
        if (settings.Server.size() > 8 && settings.Server.back() == '/') settings.Server.pop_back();
        if (std::string fault = CheckServer(settings.Server); !fault.empty())
            server.Fail(fmt::format("{}, found {}", fault, server.Shown()));
    }
    settings.ConnectTimeout = ReadSeconds(root, "ConnectTimeout", settings.ConnectTimeout);
    settings.Timeout = ReadSeconds(root, "Timeout", settings.Timeout);
    if (auto bytes = root.OptionalMember("MaxAnswerBytes")) {
        // The range is checked while the number is signed: a negative count cast to size_t would
        // become a huge limit.
        const int32_t value = bytes->AsInt();
        if (value < 256 || value > 1024 * 1024)
            bytes->Fail(fmt::format("expected a byte count from 256 to 1048576, found {}", bytes->Shown()));
        settings.MaxAnswerBytes = static_cast<size_t>(value);
    }
    return settings;
}

GeoIPSettings GeoIPSettings::Load(const std::filesystem::path& contentDir,
                                  const Core::ContentReadOptions& options, const std::string& file) {
    return Parse(Core::ContentLoader::ReadText(contentDir / file), file, options);
}

}  // namespace Halvex::GeoIP

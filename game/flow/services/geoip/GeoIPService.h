#pragma once
// GeoIPService: the player's country, asked once per run of the studio's user-information service,
// and the flags of the country table. Constructing it starts the request; the answer is stored on
// the main thread when it arrives (the HTTP client runs it off the frame loop). Until then, and for
// good when the request fails, the country is "ZZ" and the flag the table's first. A request that
// fails in any way (no network, refused, time-out, a certificate, a body too large or not the
// expected JSON) leaves nothing stored and writes one warning; a status other than 200 stores the
// "error" answer and writes one warning. No retry.
//
// An application-scope singleton; destroying it (quitting) abandons a request in flight. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/services/geoip/Database.h"
#include "game/flow/services/geoip/GeoIPSettings.h"
#include "game/flow/services/geoip/ResponseMessage.h"

namespace Engine {
class HttpClient;
class MainThreadQueue;
struct HttpResponse;
}  // namespace Engine

namespace Halvex::GeoIP {

class GeoIPService {
public:
    // Stores the table and starts Request(); the answer is delivered through `mainThread`
    // (World::MainThread()).
    GeoIPService(std::shared_ptr<const Database> database, GeoIPSettings settings,
                 std::shared_ptr<Engine::MainThreadQueue> mainThread);
    ~GeoIPService();
    GeoIPService(const GeoIPService&) = delete;
    GeoIPService& operator=(const GeoIPService&) = delete;

    // The address asked: the server's user-information endpoint (empty: nobody is asked).
    const std::string& Uri() const { return _uri; }

    // Sends the request unless it has been sent already; returns at once.
    void Request();
    // A request is on its way.
    bool IsRequesting() const { return static_cast<bool>(_client); }

    // The stored answer's country when there is one whose Status is not "error"; otherwise "ZZ".
    std::string GetUserCountry() const;
    // The flag of GetUserCountry()'s country under the same rule; otherwise the table's first flag.
    const CountryFlag& GetUserCountryFlag() const;
    // The flag of the first country whose code is `code`; the table's first flag when none is.
    const CountryFlag& GetCountryFlagByCode(std::string_view code) const;
    const Database& GetDatabase() const { return *_database; }
    // The stored answer; none until one has arrived, and for good after a failed request.
    const std::optional<ResponseMessage>& Response() const { return _response; }

private:
    void OnAnswer(Engine::HttpResponse answer);
    bool HasCountry() const { return _response && !_response->IsError(); }

    std::shared_ptr<const Database> _database;
    GeoIPSettings _settings;
    std::shared_ptr<Engine::MainThreadQueue> _mainThread;
    std::string _uri;
    std::optional<ResponseMessage> _response;
    std::unique_ptr<Engine::HttpClient> _client;  // while the request runs
    bool _requested = false;
};

}  // namespace Halvex::GeoIP

/*
 * Runs a single country lookup and turns its outcome into a country code and a flag. Request sets
 * _requested and creates _client; OnAnswer drops the client and fills _response only for some
 * outcomes. The getters read nothing but _response and the table, so they can be called at any
 * time.
 */
#include "game/flow/services/geoip/GeoIPService.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace Halvex::GeoIP {

GeoIPService::GeoIPService(std::shared_ptr<const Database> database, GeoIPSettings settings,
                           std::shared_ptr<Engine::MainThreadQueue> mainThread)
    : _database(std::move(database)),
      _settings(std::move(settings)),
      _mainThread(std::move(mainThread)),
      _uri(_settings.Uri()) {
    // Comes last because Request uses the members set above. _uri is built from the _settings
    // member, as the parameter has been moved from.
    Request();
}

// Defined here, where HttpClient is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
GeoIPService::~GeoIPService() = default;

void GeoIPService::Request() {
    if (_requested) return;
    // Set before the address is tested, so a run without a server also counts as asked.
    _requested = true;
    if (_uri.empty()) {
        Engine::Log::Debug("GeoIPService: no server is set for the country lookup; the country is \"ZZ\"");
        return;
    }
    _client = Engine::HttpClient::Create(_mainThread, _settings.Client());
    _client->Get(_uri, [this](Engine::HttpResponse answer) { OnAnswer(std::move(answer)); });
}

void GeoIPService::OnAnswer(Engine::HttpResponse answer) {
    // The request is over: release the client (this runs inside its callback, which it allows).
    _client.reset();
    if (!answer.Answered()) {
        Engine::Log::Warningf("GeoIPService: the country lookup failed: {}; the country stays \"ZZ\"",
                              answer.Message);
        return;
    }
    if (answer.Status != 200) {
        // Keeps a refusal distinct from silence in Response(), while HasCountry stays false.
        _response = ResponseMessage::Error();
        Engine::Log::Warningf("GeoIPService: {} answered HTTP {}; the country is \"ZZ\"", _uri,
                              answer.Status);
        return;
    }
    std::string fault;
    std::optional<ResponseMessage> message = ResponseMessage::Parse(answer.Body, fault);
    if (!message) {
        Engine::Log::Warningf(
            "GeoIPService: the answer of {} is not the expected JSON: {}; the country stays \"ZZ\"", _uri,
            fault);
        return;
    }
    _response = std::move(message);
    if (_response->IsError())
        Engine::Log::Warningf(
            "GeoIPService: {} could not tell the country (Status \"error\"); the country is \"ZZ\"", _uri);
    else
        Engine::Log::Infof("GeoIPService: the country is {}", _response->Response.UserCountry);
}

std::string GeoIPService::GetUserCountry() const {
    return HasCountry() ? _response->Response.UserCountry : std::string(UserData::UnknownCountry);
}

const CountryFlag& GeoIPService::GetUserCountryFlag() const {
    return HasCountry() ? GetCountryFlagByCode(_response->Response.UserCountry) : _database->FallbackFlag();
}

const CountryFlag& GeoIPService::GetCountryFlagByCode(std::string_view code) const {
    return _database->GetCountryFlagByCode(code);
}

}  // namespace Halvex::GeoIP

/*
 * Reads the lookup service's JSON answer into a value, or explains why it can't. Parse checks from
 * the outside in (valid JSON, an object, Status, then Response and its country) and stops at the
 * first fault. Error builds the same kind of value without a body, so callers can treat a failed
 * request and an answer with status "error" alike.
 */
#include "game/flow/services/geoip/ResponseMessage.h"

#include <fmt/format.h>

#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/geoip/Database.h"

namespace Halvex::GeoIP {

ResponseMessage ResponseMessage::Error() {
    ResponseMessage message;
    message.Status = ErrorStatus;
    message.Response.UserCountry = UserData::UnknownCountry;
    return message;
}

std::optional<ResponseMessage> ResponseMessage::Parse(std::string_view body, std::string& fault) {
    using Core::ContentError;
    nlohmann::json json;
    try {
        // The content parser: it also refuses deep nesting and numbers out of range.
        json = Core::ContentLoader::ParseJson(body, "the answer");
    } catch (const ContentError& e) {
        // A ContentError ends here as a fault text; other exceptions pass on to the caller. On
        // success `fault` is left as it was.
        fault = e.Fault();
        return std::nullopt;
    }
    if (!json.is_object()) {
        fault = fmt::format("expected an object, found {}", ContentError::Show(json));
        return std::nullopt;
    }
    const auto status = json.find("Status");
    if (status == json.end() || !status->is_string()) {
        fault = status == json.end()
                    ? "it has no \"Status\""
                    : fmt::format("\"Status\" is {}, not a text", ContentError::Show(*status));
        return std::nullopt;
    }
    ResponseMessage message;
    message.Status = status->get<std::string>();
    // An error answer needs no Response, so this comes before that member is looked up. The
    // country is "ZZ" whatever the body says.
    if (message.IsError()) {
        message.Response.UserCountry = UserData::UnknownCountry;
        return message;
    }
    const auto response = json.find("Response");
    if (response == json.end() || !response->is_object()) {
        fault = response == json.end()
                    ? "it has no \"Response\""
                    : fmt::format("\"Response\" is {}, not an object", ContentError::Show(*response));
        return std::nullopt;
    }
    const auto country = response->find("UserCountry");
    // The order of the tests matters: the end iterator must not be dereferenced, and get_ref
    // throws on a value that is not a string.
    if (country == response->end() || !country->is_string() ||
        !IsCountryCode(country->get_ref<const std::string&>())) {
        fault = country == response->end()
                    ? "its \"Response\" has no \"UserCountry\""
                    : fmt::format("\"UserCountry\" is {}, not a country code such as \"SE\"",
                                  ContentError::Show(*country));
        return std::nullopt;
    }
    message.Response.UserCountry = country->get<std::string>();
    return message;
}

}  // namespace Halvex::GeoIP

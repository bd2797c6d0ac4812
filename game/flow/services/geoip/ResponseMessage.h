#pragma once
// ResponseMessage: the user-information service's answer, {"Status": "...", "Response":
// {"UserCountry": "SE"}} (other members ignored). Status "error" marks a failed lookup. A value.

#include <optional>
#include <string>
#include <string_view>

#include "game/flow/services/geoip/UserData.h"

namespace Halvex::GeoIP {

struct ResponseMessage {
    static constexpr const char* ErrorStatus = "error";

    std::string Status;
    UserData Response;

    bool IsError() const { return Status == ErrorStatus; }
    // The answer stored for a status other than 200.
    static ResponseMessage Error();

    // The answer read from a body; none, with `fault` saying why, when the body is not that JSON: not
    // JSON at all, not an object, no text Status, or (unless Status is "error") no Response object
    // whose UserCountry is a country code (two capital letters). Nothing half-read is ever returned.
    static std::optional<ResponseMessage> Parse(std::string_view body, std::string& fault);

    bool operator==(const ResponseMessage&) const = default;
};

}  // namespace Halvex::GeoIP

#pragma once
// UserData: what the user-information service knows of the player: the country code. A value.

#include <string>

namespace Halvex::GeoIP {

struct UserData {
    static constexpr const char* UnknownCountry = "ZZ";

    std::string UserCountry = UnknownCountry;  // two capital letters; "ZZ" when unknown

    bool operator==(const UserData&) const = default;
};

}  // namespace Halvex::GeoIP

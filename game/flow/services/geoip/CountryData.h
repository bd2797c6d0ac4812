#pragma once
// CountryData: one entry of the country table: a two-letter country code and its flag. A value
// record held by Database.

#include <string>

#include "game/flow/services/geoip/CountryFlag.h"

namespace Halvex::GeoIP {

struct CountryData {
    std::string Code;  // "SE"; the table's first entry ("ZZ", unknown) is the neutral flag
    CountryFlag Flag;
};

}  // namespace Halvex::GeoIP

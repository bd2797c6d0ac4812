#pragma once
// A small country table (the neutral "ZZ" first, then Sweden and Japan) and the lookup's settings
// for a local test server, with time-outs of about a second.

#include <memory>
#include <string>

#include "game/flow/services/geoip/Database.h"
#include "game/flow/services/geoip/GeoIPSettings.h"
#include "https/TestPki.h"

namespace Liftwell::Testing {

inline constexpr const char* kSmallCountryTable = R"({"Countries": [
  {"Code": "ZZ", "Flag": {"Colors": ["#D5DBE5"], "Emblems": [{"Shape": "Icon", "Icon": "U+F0AC", "Color": "#9AA4B5"}]}},
  {"Code": "SE", "Flag": {"Colors": ["#006AA7"], "Emblems": [
      {"Shape": "Rect", "Color": "#FECC00", "Center": [0.375, 0.5], "Size": [0.1333, 1]},
      {"Shape": "Rect", "Color": "#FECC00", "Center": [0.5, 0.5], "Size": [1, 0.2]}]}},
  {"Code": "JP", "Flag": {"Colors": ["#FFFFFF"], "Emblems": [{"Shape": "Circle", "Color": "#BC002D", "Size": [0.4, 0.6]}]}}
]})";

inline std::shared_ptr<const Halvex::GeoIP::Database> SmallCountryTable() {
    return std::make_shared<const Halvex::GeoIP::Database>(
        Halvex::GeoIP::Database::Parse(kSmallCountryTable, "countries.json"));
}

// The lookup asking `server` ("https://127.0.0.1:PORT"), trusting the test authority.
inline Halvex::GeoIP::GeoIPSettings LookupAt(const std::string& server) {
    Halvex::GeoIP::GeoIPSettings s;
    s.Server = server;
    s.ConnectTimeout = std::chrono::milliseconds(1000);
    s.Timeout = std::chrono::milliseconds(1000);
    s.MaxAnswerBytes = 4096;
    s.CaFile = TestPki::Get().CaFile;
    return s;
}

}  // namespace Liftwell::Testing

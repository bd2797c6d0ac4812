#pragma once
// Database: the country table (content/geoip/countries.json): every country whose flag the game
// can show, the first entry doubling as the flag of every code the table lacks. Read once at
// start-up; shared read-only by the country lookup and the flag widgets.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/content/ContentReadOptions.h"
#include "game/flow/services/geoip/CountryData.h"

namespace Engine {
class Random;
}

namespace Halvex::GeoIP {

class Database {
public:
    static constexpr const char* DefaultFile = "geoip/countries.json";

    // At least one; codes are two capital letters, none twice.
    std::vector<CountryData> Countries;

    // The flag of the first country whose code is `code` exactly; the first country's when none is.
    const CountryFlag& GetCountryFlagByCode(std::string_view code) const;
    // The first country's flag (the neutral one).
    const CountryFlag& FallbackFlag() const { return Countries.front().Flag; }
    bool Contains(std::string_view code) const;
    // The code of a country drawn uniformly at random from the table.
    const std::string& GetRandomCountryCode(Engine::Random& random) const;

    // Throws ContentError naming the file, the JSON path and the fault.
    static Database Load(const std::filesystem::path& contentDir,
                         const Core::ContentReadOptions& options = {}, const std::string& file = DefaultFile);
    static Database Parse(std::string_view text, const std::string& file,
                          const Core::ContentReadOptions& options = {});
};

// Two capital letters A-Z: the form of every country code the game stores or shows.
bool IsCountryCode(std::string_view code);

}  // namespace Halvex::GeoIP

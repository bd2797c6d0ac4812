// The country lookup: the first byte picks the service's answer (read, then its country's flag
// looked up in the shipped table) or the flag table content/geoip/countries.json (read strictly);
// the rest is the text.
#include "game/flow/content/ContentError.h"
#include "game/flow/services/geoip/Database.h"
#include "game/flow/services/geoip/ResponseMessage.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiftwellFuzz::Quiet();
    using namespace Halvex;
    if (size == 0) return 0;
    const std::string_view text = LiftwellFuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        static const GeoIP::Database table = GeoIP::Database::Load(Core::ContentLoader::DefaultContentDir());
        std::string fault;
        if (auto answer = GeoIP::ResponseMessage::Parse(text, fault); answer && !answer->IsError())
            table.GetCountryFlagByCode(answer->Response.UserCountry);
    } else {
        Core::ContentReadOptions strict;
        strict.RefuseUnknownMembers = true;
        try {
            GeoIP::Database::Parse(text, "countries.json", strict);
        } catch (const Core::ContentError&) {
        }
    }
    return 0;
}

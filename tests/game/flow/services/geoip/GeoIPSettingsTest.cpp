// The lookup's settings file: the server is a bare https address (the endpoint's path and query
// are the game's own), an empty server asks nobody, and limits out of range are refused.

#include <gtest/gtest.h>

#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/services/geoip/GeoIPSettings.h"

namespace {

using Halvex::Core::ContentError;
using Halvex::GeoIP::GeoIPSettings;

TEST(GeoIPSettings, ReadsTheServerAndAddsTheEndpoint) {
    GeoIPSettings s = GeoIPSettings::Parse(
        R"({"Server": "https://info.example:8443/", "ConnectTimeout": 2.5, "Timeout": 4, "MaxAnswerBytes": 2048})",
        "service.json");
    EXPECT_EQ(s.Server, "https://info.example:8443");
    EXPECT_EQ(s.Uri(), "https://info.example:8443/helpers/data.php?action=getUserInfo");
    EXPECT_EQ(s.ConnectTimeout, std::chrono::milliseconds(2500));
    EXPECT_EQ(s.Client().Timeout, std::chrono::milliseconds(4000));
    EXPECT_EQ(s.Client().MaxBodyBytes, 2048u);

    GeoIPSettings none = GeoIPSettings::Parse(R"({"Server": ""})", "service.json");
    EXPECT_TRUE(none.Uri().empty());

    const GeoIPSettings shipped = GeoIPSettings::Load(Halvex::Core::ContentLoader::DefaultContentDir());
    EXPECT_EQ(GeoIPSettings::CheckServer(shipped.Server), "");
}

TEST(GeoIPSettings, RefusesAServerOrLimitItMustNotUse) {
    struct Case {
        const char* text;
        const char* path;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"Server": "http://info.example"})", "/Server", "starts with \"https://\""},
        {R"({"Server": "https://"})", "/Server", "names a host"},
        {R"({"Server": "https://info.example/helpers/data.php?action=getUserInfo"})", "/Server",
         "the path and query are the game's own"},
        {R"({"Server": "https://user:secret@info.example"})", "/Server", "no user name or password"},
        {R"({"Server": "https://info example"})", "/Server", "a space"},
        {R"({"Server": 7})", "/Server", "string"},
        {R"({})", "/Server", "missing"},
        {R"({"Server": "", "Timeout": 0})", "/Timeout", "0.1 to 120"},
        {R"({"Server": "", "MaxAnswerBytes": 100000000})", "/MaxAnswerBytes", "256 to 1048576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            GeoIPSettings::Parse(c.text, "service.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Path(), c.path) << e.what();
            EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace

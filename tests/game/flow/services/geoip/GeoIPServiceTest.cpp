// The country lookup against a real HTTPS server in the test process (certificates made for the run,
// their authority given through the settings): the answer stored on the main thread, the getters
// before and after it, and every way the request can fail, each with the fallback, one warning
// line and nothing stored that is not the service's answer.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/geoip/GeoIPTestSupport.h"
#include "https/LocalHttpsServer.h"
#include "https/StepUntil.h"

namespace {

using namespace std::chrono_literals;
using Halvex::GeoIP::GeoIPService;
using Halvex::GeoIP::GeoIPSettings;
using Halvex::GeoIP::ResponseMessage;
using Liftwell::Testing::HttpsReply;
using Liftwell::Testing::LocalHttpsServer;
using Liftwell::Testing::LookupAt;
using Liftwell::Testing::SmallCountryTable;
using Liftwell::Testing::StepUntil;
using Liftwell::Testing::TestPki;

HttpsReply Reply(int status, std::string body) {
    HttpsReply r;
    r.Status = status;
    r.Body = std::move(body);
    return r;
}

int Warnings(const Engine::CaptureLog& log) {
    int n = 0;
    for (const auto& r : log.Records()) n += r.Level >= Engine::LogLevel::Warning;
    return n;
}

struct Lookup {
    Engine::World World;
    std::shared_ptr<const Halvex::GeoIP::Database> Table = SmallCountryTable();
    std::unique_ptr<GeoIPService> Service;

    void Start(const GeoIPSettings& settings) {
        Service = std::make_unique<GeoIPService>(Table, settings, World.MainThread());
    }
    bool Finish() {
        return StepUntil(World, [this] { return !Service->IsRequesting(); });
    }
};

TEST(GeoIPService, StoresTheAnswerOnTheMainThreadAndAnswersZZUntilThen) {
    LocalHttpsServer server([](const std::string&) {
        return Reply(200,
                     R"({"Status":"success","Response":{"UserCountry":"SE","City":"Lund"},"Extra":[1]})");
    });
    Engine::CaptureLog log;
    Lookup lookup;
    lookup.Start(LookupAt(server.Url("")));
    GeoIPService& geoip = *lookup.Service;
    EXPECT_EQ(geoip.Uri(), server.Url("/helpers/data.php?action=getUserInfo"));
    EXPECT_TRUE(geoip.IsRequesting());
    EXPECT_EQ(geoip.GetUserCountry(), "ZZ");
    EXPECT_EQ(geoip.GetUserCountryFlag(), lookup.Table->FallbackFlag());

    ASSERT_TRUE(lookup.Finish());
    EXPECT_EQ(geoip.GetUserCountry(), "SE");
    EXPECT_EQ(geoip.GetUserCountryFlag(), lookup.Table->GetCountryFlagByCode("SE"));
    EXPECT_NE(geoip.GetUserCountryFlag(), lookup.Table->FallbackFlag());
    EXPECT_EQ(geoip.Response()->Status, "success");
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{"/helpers/data.php?action=getUserInfo"}));
    EXPECT_EQ(Warnings(log), 0);
    EXPECT_TRUE(log.Contains("GeoIPService: the country is SE", Engine::LogLevel::Info));

    // Once per run: asking again sends nothing.
    geoip.Request();
    lookup.World.StepFrames(5);
    EXPECT_EQ(server.Targets().size(), 1u);
}

TEST(GeoIPService, ACodeTheTableLacksKeepsTheCodeAndShowsTheNeutralFlag) {
    LocalHttpsServer server(
        [](const std::string&) { return Reply(200, R"({"Status":"ok","Response":{"UserCountry":"QQ"}})"); });
    Lookup lookup;
    lookup.Start(LookupAt(server.Url("")));
    ASSERT_TRUE(lookup.Finish());
    EXPECT_EQ(lookup.Service->GetUserCountry(), "QQ");
    EXPECT_EQ(lookup.Service->GetUserCountryFlag(), lookup.Table->FallbackFlag());
    EXPECT_EQ(lookup.Service->GetCountryFlagByCode("ZZ"), lookup.Table->FallbackFlag());
    EXPECT_EQ(lookup.Service->GetCountryFlagByCode("JP"), lookup.Table->Countries[2].Flag);
    EXPECT_EQ(lookup.Service->GetCountryFlagByCode("jp"), lookup.Table->FallbackFlag());  // exactly
}

TEST(GeoIPService, EveryFailureFallsBackWithOneWarningAndStoresOnlyTheServicesErrorAnswer) {
    struct Case {
        const char* name;
        HttpsReply reply;
        const char* warning;  // a part of the one warning line
        bool storesErrorAnswer;
    };
    HttpsReply slow = Reply(200, R"({"Status":"ok","Response":{"UserCountry":"SE"}})");
    slow.Delay = 3s;
    HttpsReply toHttp = Reply(302, "");
    toHttp.Headers = {"Location: http://127.0.0.1:1/helpers/data.php?action=getUserInfo"};
    HttpsReply giant;
    giant.GeneratedBodyBytes = 1024 * 1024;
    HttpsReply giantUnannounced = giant;
    giantUnannounced.SendLength = false;
    const Case cases[] = {
        {"a 404", Reply(404, "no such page"), "answered HTTP 404", true},
        {"a 500", Reply(500, R"({"Status":"ok","Response":{"UserCountry":"SE"}})"), "answered HTTP 500",
         true},
        {"Status error", Reply(200, R"({"Status":"error","Response":{"UserCountry":"SE"}})"),
         "Status \"error\"", true},
        {"a slow server", slow, "timed out", false},
        {"a redirect to http", toHttp, "insecure redirect", false},
        {"a body that is not JSON", Reply(200, "<html>gateway</html>"), "not the expected JSON", false},
        {"JSON cut short", Reply(200, R"({"Status":"ok","Response":{"UserCountry":"S)"),
         "not the expected JSON", false},
        {"an array", Reply(200, "[1,2]"), "expected an object", false},
        {"no Status", Reply(200, R"({"Response":{"UserCountry":"SE"}})"), "no \"Status\"", false},
        {"a Status that is a number", Reply(200, R"({"Status":1,"Response":{"UserCountry":"SE"}})"),
         "not a text", false},
        {"no Response", Reply(200, R"({"Status":"ok"})"), "no \"Response\"", false},
        {"a UserCountry that is no code",
         Reply(200, R"({"Status":"ok","Response":{"UserCountry":"Sweden"}})"), "not a country code", false},
        {"a giant body", giant, "too large", false},
        {"a giant body without a length", giantUnannounced, "too large", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpsServer server([&c](const std::string&) { return c.reply; });
        Engine::CaptureLog log;
        Lookup lookup;
        lookup.Start(LookupAt(server.Url("")));
        ASSERT_TRUE(lookup.Finish());
        EXPECT_EQ(Warnings(log), 1);
        EXPECT_TRUE(log.Contains(c.warning, Engine::LogLevel::Warning));
        EXPECT_EQ(lookup.Service->GetUserCountry(), "ZZ");
        EXPECT_EQ(lookup.Service->GetUserCountryFlag(), lookup.Table->FallbackFlag());
        if (c.storesErrorAnswer) {
            ASSERT_TRUE(lookup.Service->Response());
            EXPECT_TRUE(lookup.Service->Response()->IsError());
        } else {
            EXPECT_FALSE(lookup.Service->Response());
        }
    }
}

TEST(GeoIPService, NoConnectionFallsBackWithOneWarning) {
    struct Case {
        const char* name;
        std::string server;
        const Liftwell::Testing::TestIdentity* identity;  // a server with this certificate, if any
    };
    const TestPki& pki = TestPki::Get();
    const Case cases[] = {
        {"nobody listening", "https://127.0.0.1:" + std::to_string(LocalHttpsServer::UnusedPort()), nullptr},
        {"no such host (no network)", "https://userinfo.nowhere.invalid", nullptr},
        {"a certificate by an unknown authority", "", pki.Untrusted.get()},
        {"a certificate for another host", "", pki.WrongHost.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LocalHttpsServer> server;
        std::string address = c.server;
        if (c.identity) {
            server = std::make_unique<LocalHttpsServer>(
                [](const std::string&) {
                    return Reply(200, R"({"Status":"ok","Response":{"UserCountry":"SE"}})");
                },
                *c.identity);
            address = server->Url("");
        }
        Engine::CaptureLog log;
        Lookup lookup;
        lookup.Start(LookupAt(address));
        ASSERT_TRUE(lookup.Finish());
        EXPECT_EQ(Warnings(log), 1);
        EXPECT_TRUE(log.Contains("GeoIPService: the country lookup failed", Engine::LogLevel::Warning));
        EXPECT_FALSE(lookup.Service->Response());
        EXPECT_EQ(lookup.Service->GetUserCountry(), "ZZ");
        if (server) {
            EXPECT_TRUE(server->Targets().empty());
        }
    }
}

TEST(GeoIPService, WithoutAServerAsksNobody) {
    Engine::CaptureLog log;
    Lookup lookup;
    lookup.Start(GeoIPSettings{});
    EXPECT_FALSE(lookup.Service->IsRequesting());
    EXPECT_TRUE(lookup.Service->Uri().empty());
    lookup.World.StepFrames(3);
    EXPECT_EQ(Warnings(log), 0);
    EXPECT_EQ(lookup.Service->GetUserCountry(), "ZZ");
}

TEST(GeoIPService, GoingAwayMidRequestIsPromptAndStoresNothing) {
    LocalHttpsServer server([](const std::string&) {
        HttpsReply r = Reply(200, R"({"Status":"ok","Response":{"UserCountry":"SE"}})");
        r.Delay = 10s;
        return r;
    });
    Engine::CaptureLog log;
    Lookup lookup;
    lookup.Start(LookupAt(server.Url("")));
    ASSERT_TRUE(StepUntil(lookup.World, [&] { return !server.Targets().empty(); }));
    // The server answers after 10 s; going away does not wait for it.
    const auto start = std::chrono::steady_clock::now();
    lookup.Service.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    lookup.World.StepFrames(5);
    EXPECT_EQ(Warnings(log), 0);
}

}  // namespace

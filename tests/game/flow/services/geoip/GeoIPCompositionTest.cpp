// The country lookup in the composed game: started with the application scope, so the country is
// known by the time a duel asks; a run in memory asks nobody; quitting mid-request is prompt.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/geoip/GeoIPTestSupport.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "https/LocalHttpsServer.h"
#include "https/StepUntil.h"

namespace {

using namespace std::chrono_literals;
using Halvex::Core::AppLoader;
using Halvex::Core::GameApplication;
using Halvex::GeoIP::GeoIPService;
using Liftwell::Testing::HttpsReply;
using Liftwell::Testing::LocalHttpsServer;
using Liftwell::Testing::StepUntil;

HttpsReply Answer(std::string body) {
    HttpsReply r;
    r.Body = std::move(body);
    return r;
}

struct ComposedGame : ::testing::Test {
    std::unique_ptr<GameApplication> app;

    void Make(std::optional<Halvex::GeoIP::GeoIPSettings> lookup) {
        Halvex::Core::Analytics::Reset();
        Halvex::Core::IAPManager::Reset();
        GameApplication::Options options;
        options.InMemory = true;
        options.CountryLookup = std::move(lookup);
        app = std::make_unique<GameApplication>(options);
        app->Start();
    }
    ~ComposedGame() override {
        app.reset();
        Halvex::Core::Analytics::Reset();
        Halvex::Core::IAPManager::Reset();
    }
    GeoIPService* Lookup() {
        auto* scope = AppLoader::_appScopeInstance.Get();
        return scope && scope->IsBuilt() ? &scope->Scope().Resolve<GeoIPService>() : nullptr;
    }
};

TEST_F(ComposedGame, AsksForTheCountryAsTheApplicationStarts) {
    LocalHttpsServer server(
        [](const std::string&) { return Answer(R"({"Status":"ok","Response":{"UserCountry":"JP"}})"); });
    Make(Liftwell::Testing::LookupAt(server.Url("")));
    ASSERT_TRUE(StepUntil(app->GetWorld(), [&] { return Lookup() != nullptr; }));
    EXPECT_TRUE(Lookup()->IsRequesting() || !server.Targets().empty());  // asked with the scope
    ASSERT_TRUE(StepUntil(app->GetWorld(), [&] { return Lookup()->GetUserCountry() == "JP"; }));
    EXPECT_EQ(Lookup()->GetUserCountryFlag(), app->Content().Countries->GetCountryFlagByCode("JP"));
    EXPECT_EQ(server.Targets().size(), 1u);
}

TEST_F(ComposedGame, InMemoryItAsksNobody) {
    Make(std::nullopt);
    ASSERT_TRUE(StepUntil(app->GetWorld(), [&] { return Lookup() != nullptr; }));
    EXPECT_FALSE(Lookup()->IsRequesting());
    EXPECT_TRUE(Lookup()->Uri().empty());
    EXPECT_EQ(Lookup()->GetUserCountry(), "ZZ");
}

TEST_F(ComposedGame, QuittingDuringTheRequestIsPrompt) {
    LocalHttpsServer server([](const std::string&) {
        HttpsReply r = Answer(R"({"Status":"ok","Response":{"UserCountry":"JP"}})");
        r.Delay = 10s;
        return r;
    });
    Make(Liftwell::Testing::LookupAt(server.Url("")));
    ASSERT_TRUE(StepUntil(app->GetWorld(), [&] { return !server.Targets().empty(); }));
    ASSERT_TRUE(Lookup()->IsRequesting());
    const auto start = std::chrono::steady_clock::now();
    app->Quit();
    app.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);  // the server would answer after 10 s
}

}  // namespace

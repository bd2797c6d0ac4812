// The game's localiser: it starts in English with the application scope, the screens reach it
// through their scope, --lang (Options::Language) switches it after the start, and it stops being
// the class-wide one when the game ends.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/UIScope.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/flow/services/purchases/IAPManager.h"

namespace {

using namespace Halvex;

struct Case {
    std::optional<Lang::Language> Option;
    Lang::Language Expected;
    const char* Play;
};

class GameAppLanguage : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        Core::Analytics::Reset();
        Core::IAPManager::Reset();
    }
};

TEST_P(GameAppLanguage, StartsInEnglishAndTakesTheLanguageAsked) {
    Core::Analytics::Reset();
    Core::IAPManager::Reset();
    Core::GameApplication::Options options;
    options.InMemory = true;
    options.Language = GetParam().Option;
    auto app = std::make_unique<Core::GameApplication>(options);
    app->Start();
    ASSERT_TRUE(app->GetWorld().StepUntil([&] { return app->Game() && app->Screens(); }, 10));

    Lang::Localizer& localizer = app->Screens()->Scope().Resolve<Lang::Localizer>();
    EXPECT_EQ(&localizer, &Core::AppLoader::_appScopeInstance->Scope().Resolve<Lang::Localizer>());
    EXPECT_EQ(Lang::Localizer::Current(), &localizer);
    EXPECT_EQ(localizer.Language(), GetParam().Expected);
    EXPECT_EQ(localizer.GetText("play"), GetParam().Play);
    // Started in English, then switched once at most.
    EXPECT_EQ(localizer.Changes(), GetParam().Option ? 2u : 1u);

    app.reset();
    EXPECT_EQ(Lang::Localizer::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Options, GameAppLanguage,
                         ::testing::Values(Case{std::nullopt, Lang::Language::English, "PLAY"},
                                           Case{Lang::Language::Russian, Lang::Language::Russian, "ИГРАТЬ"}),
                         [](const auto& info) {
                             return std::string(info.param.Option ? ToString(*info.param.Option) : "None");
                         });

}  // namespace

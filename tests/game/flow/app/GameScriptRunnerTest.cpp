// The headless game runner on the whole game: presses go through the pointer and the screens'
// event system, refusals say why, floors are tapped where they are drawn, the clock moves with the
// frames and by "clock", focus and quit save the records, and a dump shows all of it.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/GameScriptRunner.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIComponentRegistry.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIPanelView.h"
#include "tests/engine/storage/TempFolder.h"

namespace Halvex::Core {
namespace {

using FrameworkUI::UIButton;
using FrameworkUI::UIFieldReader;
using Json = nlohmann::ordered_json;

// The fixture's screens (tests/fixtures/runner/screens/UIRunnerScreens.json): a menu whose play
// button pays 10 coins and whose shop button opens a popup that covers the whole screen.
class UIRunnerManager : public FrameworkUI::UIBaseManager {
public:
    static void BindFields(UIRunnerManager& self, UIFieldReader& field) {
        FrameworkUI::UIBaseManager::BindFields(self, field);
    }
    // Shows the menu alone. The popup stays hidden until the shop button is pressed, which the
    // hidden-view refusals below rely on.
    void Start() override {
        FrameworkUI::UIBaseManager::Start();
        GetScreenByName("MenuCanvas")->Show();
    }
};

class UIRunnerMenuView : public FrameworkUI::UIPanelView {
public:
    // The base class binds its own fields first. The strings given here are the names a script
    // writes after the dot, as in UIRunnerMenuView._playButton, and the unknown-field refusal
    // lists all six of them. Renaming one means changing the scripts and the expected messages
    // too.
    static void BindFields(UIRunnerMenuView& self, UIFieldReader& field) {
        FrameworkUI::UIPanelView::BindFields(self, field);
        field("_playButton", self._playButton);
        field("_shopButton", self._shopButton);
        field("_lockedButton", self._lockedButton);
        field("_title", self._title);
        field("_coins", self._coins);
        field("_hint", self._hint);
        field.Handler("ClickPlayGameButtonHandler", self, &UIRunnerMenuView::ClickPlayGameButtonHandler);
        field.Handler("ClickShopButtonHandler", self, &UIRunnerMenuView::ClickShopButtonHandler);
    }
    // The container supplies the DataStorer that Construct asks for. The play handler uses _data
    // without a null check, so injection has to come before the first click.
    void Inject(Engine::Container& c) override { c.Call(*this, &UIRunnerMenuView::Construct); }
    void Construct(DataStorer& data) { _data = &data; }
    // Rewrites the label from the stored amount, not from a count of its own, so the dump's
    // "money" and its "_coins" text move together: 0 and "0" become 10 and "10".
    void ClickPlayGameButtonHandler() {
        _data->SetMoney(_data->Money() + 10);
        _coins->SetText(std::to_string(_data->Money()));
    }
    // The menu is not hidden when the popup opens. Both canvases therefore appear in the dump, and
    // the popup's veil comes to lie over the menu's buttons.
    void ClickShopButtonHandler() { BaseManager()->GetScreenByName("PopupCanvas")->Show(); }

private:
    DataStorer* _data = nullptr;
    Engine::Ref<UIButton> _playButton, _shopButton, _lockedButton;
    Engine::Ref<Engine::UI::Text> _title, _coins, _hint;
};

class UIRunnerPopupView : public FrameworkUI::UIPanelView {
public:
    static void BindFields(UIRunnerPopupView& self, UIFieldReader& field) {
        FrameworkUI::UIPanelView::BindFields(self, field);
        field("_closeButton", self._closeButton);
        field("_message", self._message);
        field.Handler("ClickCloseButtonHandler", self, &UIRunnerPopupView::ClickCloseButtonHandler);
    }
    void ClickCloseButtonHandler() { BaseCanvas()->Hide(); }

private:
    Engine::Ref<UIButton> _closeButton;
    Engine::Ref<Engine::UI::Text> _message;
};

// A fixed start instead of the present time, so a test can work out exactly how far the clock has
// moved by subtracting it.
const auto kClockStart = std::chrono::system_clock::time_point(std::chrono::seconds(1767268800));

// Nothing is built until a test calls Make, since each test chooses whether it wants the fixture's
// screens. Run may then be called several times on the same game, and its state carries over from
// one call to the next.
class GameRunner : public ::testing::Test {
protected:
    void Make(bool withScreens = true) {
        Analytics::Reset();
        IAPManager::Reset();
        GameApplication::Options options;
        // The records go to a temporary folder, so no test finds the ones another test saved.
        options.DataDir = folder.Path();
        // The game and the runner share this one clock object. With separate ones, the runner's
        // frames and "clock" commands would not change the time the game reads.
        options.Clock = clock;
        if (withScreens) {
            options.Screens = {"UIRunnerScreens"};
            options.ScreensContentDir = std::string(LIFTWELL_FIXTURES_DIR) + "/runner";
            options.ScreenKinds = [](FrameworkUI::UIComponentRegistry& kinds) {
                kinds.Add<UIRunnerManager>("UIRunnerManager");
                kinds.Add<UIRunnerMenuView>("UIRunnerMenuView");
                kinds.Add<UIRunnerPopupView>("UIRunnerPopupView");
            };
        }
        app = std::make_unique<GameApplication>(options);
        app->Start();
        runner = std::make_unique<GameScriptRunner>(*app, *clock, out);
    }
    // The runner is built on the application, so it goes first. The static services are cleared
    // last, after the application has finished with them.
    ~GameRunner() override {
        runner.reset();
        app.reset();
        Analytics::Reset();
        IAPManager::Reset();
    }
    // Runs the script text; the refusal, if any.
    std::optional<std::string> Run(const std::string& text) {
        std::string error;
        // Every call parses its text anew, so line numbers in a refusal start again at 1. The
        // "parse: " prefix keeps a syntax fault apart from a refusal by the runner, and nullopt
        // means that the whole script ran.
        auto script = GameScript::Parse(text, error);
        if (!script) return "parse: " + error;
        return runner->Run(*script);
    }
    // Reads the output from its beginning each time, so lines from earlier Run calls are included
    // and back() is the newest. In an interactive run the refusals are lines here too. A line that
    // is not JSON makes the parse throw and fails the test.
    std::vector<Json> Dumps() const {
        std::vector<Json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    // Declared first and so destroyed last, when the application that stores its records in it is
    // already gone.
    LiftwellTests::TempFolder folder;
    std::shared_ptr<Tools::ManualClock> clock = std::make_shared<Tools::ManualClock>(kClockStart);
    std::ostringstream out;
    std::unique_ptr<GameApplication> app;
    std::unique_ptr<GameScriptRunner> runner;
};

TEST_F(GameRunner, APressReachesTheButtonThroughThePointerAndTheDumpShowsTheScreens) {
    Make();
    // The wait gives the gameplay scene time to load and build the screens; a press before that is
    // refused.
    ASSERT_EQ(Run("wait 3\ndump\npress UIRunnerMenuView._playButton\ndump"), std::nullopt);
    auto dumps = Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    // The comparison is on the whole text, and the ordered JSON type keeps keys as written, so the
    // order of the keys is checked as well as their values.
    EXPECT_EQ(dumps[0].dump(),
              R"({"sequence":"Default","level":{"index":0,"type":"Simple","title":"LEVEL 01"},"money":0,)"
              R"("shown":{"UIBaseCanvas":{"UIRunnerMenuView":{"texts":{"_coins":"0","_title":"LIFTWELL"}}}},)"
              R"("records":{"dataStorer":null,"shopStorerPlayerPrefs":null,"raceEventStorer":null,)"
              R"("tournamentEventStorer":null,"duelStorer":null}})")
        << "the hint's node is inactive, so it is not listed; the title reads without its colour tags";
    EXPECT_EQ(dumps[1]["money"], 10);
    EXPECT_EQ(dumps[1]["shown"]["UIBaseCanvas"]["UIRunnerMenuView"]["texts"]["_coins"], "10");
    EXPECT_FALSE(app->Game()->CurrentLevel()->IsStarted())
        << "the button took the touch: the gameplay surface below it did not start the level";
}

TEST_F(GameRunner, APopupOverTheMenuCoversItsButtonsUntilClosed) {
    Make();
    ASSERT_EQ(Run("wait 3\npress UIRunnerMenuView._shopButton\ndump"), std::nullopt);
    auto shown = Dumps().back()["shown"];
    EXPECT_EQ(shown.dump(),
              R"({"UIBaseCanvas":{"UIRunnerMenuView":{"texts":{"_coins":"0","_title":"LIFTWELL"}}},)"
              R"("UIBaseCanvas#2":{"UIRunnerPopupView":{"texts":{"_message":"SHOP CLOSED"}}}})")
        << "two canvases of one class are told apart by number, in tree order";
    EXPECT_EQ(
        Run("press UIRunnerMenuView._playButton"),
        "line 1: press UIRunnerMenuView._playButton refused: covered: "
        "GameplayScene/UI/UIRunnerScreens/PopupCanvas/Root/Popup/Veil lies over the button at (540, 300)");
    EXPECT_EQ(Run("press UIRunnerPopupView._closeButton\npress UIRunnerMenuView._playButton\ndump"),
              std::nullopt);
    // Exactly one payment of 10: the covered press above paid nothing, and the press after closing
    // the popup paid once.
    EXPECT_EQ(Dumps().back()["money"], 10);
    EXPECT_FALSE(Dumps().back()["shown"].contains("UIBaseCanvas#2"));
}

TEST_F(GameRunner, ADriverOnStandardInputIsToldOfEachRefusalAndGoesOn) {
    Make();
    std::istringstream in(
        "wait 3\nbogus 1\npress UIRunnerPopupView._closeButton\n"
        "press UIRunnerMenuView._playButton\ndump\nquit\nwait 1\n");
    runner->RunInteractive(in);
    auto lines = Dumps();
    // Four of the seven commands write a line: the unknown command, the hidden button, the dump
    // and the wait after quit. The first wait, the accepted press and quit write nothing.
    ASSERT_EQ(lines.size(), 4u) << out.str();
    // rfind with position 0 is a starts-with test, so just the line number is fixed here and the
    // rest of the message may change.
    EXPECT_EQ(lines[0]["refused"].get<std::string>().rfind("line 2: ", 0), 0u) << lines[0];
    EXPECT_EQ(
        lines[1]["refused"],
        "line 3: press UIRunnerPopupView._closeButton refused: hidden: the view UIRunnerPopupView is not "
        "shown");
    EXPECT_EQ(lines[2]["money"], 10) << "the commands after a refusal still ran";
    EXPECT_EQ(lines[3]["refused"], "line 7: wait 1: the game has quit");
}

// Name becomes the suffix of the test's name, so it must be unique and made of letters, digits or
// underscores. Error is compared with the whole refusal.
struct Refusal {
    const char* Name;
    const char* Script;
    const char* Error;
};

// GameRunner is a plain fixture without a parameter, so WithParamInterface adds the parameter
// beside it.
class GameRunnerRefusals : public GameRunner, public ::testing::WithParamInterface<Refusal> {};

TEST_P(GameRunnerRefusals, StopTheScriptAtTheLineWithTheReason) {
    Make();
    // The added dump would write a line if the script went on past the refusal, so the empty
    // output proves that it stopped. Run returns its refusal and does not write it, unlike
    // RunInteractive.
    EXPECT_EQ(Run(std::string(GetParam().Script) + "\ndump"), GetParam().Error);
    EXPECT_TRUE(out.str().empty()) << "nothing after the refused line ran";
}

INSTANTIATE_TEST_SUITE_P(
    GameRunner, GameRunnerRefusals,
    ::testing::Values(
        Refusal{"BeforeTheGameplaySceneLoads", "press UIRunnerMenuView._playButton",
                "line 1: press UIRunnerMenuView._playButton refused: the gameplay scene, which builds the "
                "screens, is not loaded yet (wait until it is)"},
        Refusal{"HiddenView", "wait 3\npress UIRunnerPopupView._closeButton",
                "line 2: press UIRunnerPopupView._closeButton refused: hidden: the view UIRunnerPopupView is "
                "not shown"},
        Refusal{"DisabledButton", "wait 3\npress UIRunnerMenuView._lockedButton",
                "line 2: press UIRunnerMenuView._lockedButton refused: disabled: the button "
                "GameplayScene/UI/UIRunnerScreens/MenuCanvas/Root/Menu/Locked is not enabled"},
        Refusal{"FieldHoldsAText", "wait 3\npress UIRunnerMenuView._title",
                "line 2: press UIRunnerMenuView._title refused: UIRunnerMenuView._title holds a Text on "
                "GameplayScene/UI/UIRunnerScreens/MenuCanvas/Root/Menu/Title, not a button or a toggle"},
        Refusal{"UnknownField", "wait 3\npress UIRunnerMenuView._nope",
                "line 2: press UIRunnerMenuView._nope refused: UIRunnerMenuView has no field _nope; its "
                "reference fields are _coins, _hint, _lockedButton, _playButton, _shopButton, _title"},
        Refusal{"UnknownView", "wait 3\npress UIMainMenuView._playButton",
                "line 2: press UIMainMenuView._playButton refused: no UIMainMenuView was built; the screens' "
                "views are UIRunnerMenuView, UIRunnerPopupView"},
        Refusal{"FloorAboveTheLevel", "wait 3\nfloor 9",
                "line 2: floor 9 refused: the level has floors 0 to 1; there is no floor 9"},
        Refusal{
            "FloorBeforeTheLevel", "floor 0",
            "line 1: floor 0 refused: there is no level yet (the gameplay scene is not loaded: wait until "
            "it is)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameRunner, FloorTapsStartTheLevelThenSendTheCabinAndWinTheFirstLevel) {
    // Without the fixture's screens no menu lies over the floors to take the taps.
    Make(false);
    ASSERT_EQ(Run("wait 3\nfloor 1\nwait 5"), std::nullopt);
    Level& level = *app->Game()->CurrentLevel();
    EXPECT_TRUE(level.IsStarted());
    EXPECT_EQ(level.IndependentStepsCounter(), 0) << "the first touch starts the level there";
    int completed = 0;
    // Connected after the starting tap, and kept in a variable so that the connection lasts
    // through the next Run. Being declared after the counter, it is destroyed before it.
    auto sub = app->Game()->OnGameCompleted.Connect([&](GameManager*) { ++completed; });
    ASSERT_EQ(Run("floor 0\nwait 5"), std::nullopt);
    EXPECT_EQ(level.IndependentStepsCounter(), 1) << "one trip, to the tapped floor";
    EXPECT_EQ(completed, 1) << "floor 1 then floor 0 is the first level's solution";
}

TEST_F(GameRunner, SettleRunsUntilTheLevelWaitsForTheNextTapAndNoLonger) {
    Make(false);
    ASSERT_EQ(Run("wait 3\nfloor 1\nsettle"), std::nullopt);
    Level& level = *app->Game()->CurrentLevel();
    EXPECT_TRUE(ScenarioRunner::IsIdle(level));
    // Elapsed time includes the three-second wait, so the limit below is 3 + 5 = 8 seconds for the
    // wait and the settling together.
    const double settled = runner->ElapsedSeconds();
    EXPECT_LT(settled, 3 + 5.0) << "the trip and the walks end well before a fixed five-second wait";
    ASSERT_EQ(Run("settle"), std::nullopt);
    // Exact equality is right for these doubles, because a settle that runs no frame adds nothing
    // to the sum.
    EXPECT_EQ(runner->ElapsedSeconds(), settled) << "a level at rest runs no frame";
}

TEST_F(GameRunner, TheClockMovesWithTheFramesAndByClockCommands) {
    Make(false);
    ASSERT_EQ(Run("frames 60\nclock +3600\nwait 0.5"), std::nullopt);
    // 60 frames make 1 second, the clock command adds 3600 and the wait 0.5, so the clock is
    // 3601.5 seconds ahead.
    EXPECT_NEAR(std::chrono::duration<double>(clock->UtcNow() - kClockStart).count(), 1.0 + 3600 + 0.5, 1e-6);
    // The clock command runs no frames, so its 3600 seconds do not count here: 1 + 0.5 = 1.5.
    EXPECT_NEAR(runner->ElapsedSeconds(), 1.5, 1e-5);
    auto& time = AppLoader::_appScopeInstance->Scope().Resolve<Tools::DateTimeExt>();
    EXPECT_NEAR(time.GetCurrentUnixTimestamp(), Tools::DateTimeExt::ToTimestamp(clock->UtcNow()), 1e-6)
        << "the game reads the runner's clock";
}

TEST_F(GameRunner, LosingFocusAndQuittingSaveTheRecordsTheDumpShowsAsStored) {
    Make(false);
    ASSERT_EQ(Run("wait 3\ndump\nfocus off\ndump"), std::nullopt);
    auto dumps = Dumps();
    EXPECT_TRUE(dumps[0]["records"]["dataStorer"].is_null()) << "nothing saved yet";
    EXPECT_EQ(dumps[1]["records"]["dataStorer"]["_money"], 0);
    // All five records are checked, so losing focus must save every one of them and not just the
    // money.
    EXPECT_EQ(dumps[1]["records"].size(), 5u);
    for (auto& [key, record] : dumps[1]["records"].items()) EXPECT_TRUE(record.is_object()) << key;

    // This changes the amount in the running game; the stored record still holds 0 from the focus
    // change. Reading 55 after quit therefore shows that quitting saved again.
    AppLoader::_appScopeInstance->Scope().Resolve<DataStorer>().SetMoney(55);
    ASSERT_EQ(Run("quit\ndump"), std::nullopt);
    EXPECT_EQ(Dumps().back()["records"]["dataStorer"]["_money"], 55);
    EXPECT_TRUE(runner->HasQuit());
    EXPECT_EQ(Run("dump"), std::nullopt) << "a dump still reads the records after quit";
    std::string error;
    // On its own this line parses, since the parser knows of a quit only within the same text. The
    // refusal comes from the runner, which remembers the quit from one script to the next.
    auto script = GameScript::Parse("frames 1", error);
    EXPECT_EQ(runner->Run(*script), "line 1: frames 1: the game has quit");
}

}  // namespace
}  // namespace Halvex::Core

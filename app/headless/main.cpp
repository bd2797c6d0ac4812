// liftwell-sim: plays a level headless with the game's own code and prints the board as JSON lines,
// or runs the whole game headless on a script of taps, presses and dumps.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/TextResources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/core/board/Level.h"
#include "game/core/board/SimpleElevator.h"
#include "game/events/DuelLevel.h"
#include "game/flow/app/BoardState.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameScript.h"
#include "game/flow/app/GameScriptRunner.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/ContentLocation.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/hint/HintSolver.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/time/ManualClock.h"

using namespace Halvex::Core;

namespace {

int Fail(const std::string& message) {
    std::cerr << "liftwell-sim: " << message << "\n";
    return 2;
}

void Print(const BoardState::Json& line) {
    std::cout << line.dump() << "\n" << std::flush;
}

// The hint the game would give for the board as it stands; null once the level has ended.
BoardState::Json HintLine(HintSolver& hints, Level& level, Engine::World& world, const std::string& result) {
    if (result != "playing") return nullptr;
    const HintAnswer answer = hints.Answer(HintQuestion::Read(level, world));
    switch (answer.Result) {
        case HintAnswer::Kind::Move:
            return {{"floor", answer.Floor}, {"movesToWin", answer.MovesToWin}};
        case HintAnswer::Kind::DeadEnd:
            return {{"deadEnd", true}};
        case HintAnswer::Kind::Unknown:
            break;
    }
    return {{"unknown", true}};
}

int RunLevel(const Liftwell::Sim::SimOptions& options) {
    std::shared_ptr<LevelSettings> settings;
    std::unique_ptr<LevelStage> stage;
    std::optional<AppContent> content;
    Level* level = nullptr;
    std::string error;
    auto contentDir = ContentLocation::Choose(options.ContentDir, ContentLocation::ForThisProgram(), error);
    if (!contentDir) return Fail(error);
    try {
        ContentLoader loader(*contentDir);
        settings = loader.LoadLevel(std::filesystem::absolute(options.File));
        content = AppContent::Load(loader.ContentDir());
        stage = std::make_unique<LevelStage>(*content, options.Seed);
        level = &stage->Build(*settings);
    } catch (const ContentError& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        return Fail(std::string("cannot build the level: ") + e.what());
    }
    int floors = static_cast<int>(level->Floors.size());
    auto outside = [&](int f) { return f < 0 || f >= floors; };
    if (options.StartFloor && outside(*options.StartFloor))
        return Fail("--start-floor " + std::to_string(*options.StartFloor) +
                    " is outside the level's floors 0.." + std::to_string(floors - 1));
    for (int tap : options.Taps)
        if (outside(tap))
            return Fail("tap " + std::to_string(tap) + " is outside the level's floors 0.." +
                        std::to_string(floors - 1));

    std::unique_ptr<HintSolver> hints;
    if (options.Hint) {
        if (level->Elevators.size() != 1 || !dynamic_cast<SimpleElevator*>(level->Elevators[0]))
            return Fail("--hint is for plain and bonus levels (one plain cabin); this level has none");
        hints = std::make_unique<HintSolver>(*content, *settings);
    }

    // The game's texts start in English; --lang switches them after the start.
    Engine::TextResources resources;
    Halvex::Lang::Localizer::MountContent(resources, *contentDir);
    Engine::MemoryKeyValueStore plainStore;
    Halvex::Lang::Localizer localizer(resources, plainStore);

    ScenarioRunner runner(stage->GetWorld(), *level, options.Step);
    auto emit = [&](const std::string& after, bool settled) {
        auto line = BoardState::Line(*level, after, runner.TakeEvents());
        if (!settled) line["timeout"] = true;
        if (hints) line["hint"] = HintLine(*hints, *level, stage->GetWorld(), runner.Result());
        Print(line);
    };
    emit("start", runner.Start(options.StartFloor));
    if (options.Lang) localizer.SetLang(*options.Lang);
    for (int tap : options.Taps) emit("tap " + std::to_string(tap), runner.Tap(tap));
    const DuelLevel* duel = runner.Duel();
    if (duel) {
        // The player's own rule draws apart from the opponent's, so both follow from --seed.
        Engine::Random playerRule(options.Seed ^ 0x9e3779b97f4a7c15ull);
        emit("end", runner.PlayOut(options.Autoplay ? &playerRule : nullptr));
    }

    BoardState::Json result = BoardState::Json::object();
    result["result"] = runner.Result();
    result["steps"] = level->Steps();
    result["moves"] = level->IndependentStepsCounter();
    result["time"] = BoardState::Round4(runner.ElapsedSeconds());
    if (duel) {
        const std::string outcome = runner.Result();
        result["winner"] = outcome == "won"      ? BoardState::Json("player")
                           : outcome == "failed" ? BoardState::Json("opponent")
                                                 : BoardState::Json(nullptr);
        result["sorted"] = duel->PlayerSortedFloors();
        result["opponentSorted"] = duel->OpponentSortedFloors();
    }
    Print(result);
    return 0;
}

// Where the game runner's wall clock starts unless --clock-now: a fixed moment, so the times in
// the stored records repeat from run to run.
constexpr std::chrono::seconds kFixedClockStart{1767268800};  // 2026-01-01T12:00:00Z

int RunGame(const Liftwell::Sim::SimOptions& options) {
    std::string error;
    // A script file is checked whole before the game starts; "-" reads commands as they come.
    const bool interactive = options.Script == "-";
    std::optional<GameScript> script;
    if (!interactive) {
        script = GameScript::Load(options.Script, error);
        if (!script) return Fail(error);
    }
    auto contentDir = ContentLocation::Choose(options.ContentDir, ContentLocation::ForThisProgram(), error);
    if (!contentDir) return Fail(error);

    auto clock = std::make_shared<Halvex::Tools::ManualClock>(
        options.ClockNow ? std::chrono::system_clock::now()
                         : std::chrono::system_clock::time_point(kFixedClockStart));
    GameApplication::Options appOptions;
    appOptions.ContentDir = *contentDir;
    appOptions.DataDir = options.DataDir;
    appOptions.Seed = options.Seed;
    appOptions.Clock = clock;
    appOptions.PublisherOverrides = options.Publisher;
    appOptions.Language = options.Lang;
    // A script plays the same on every machine: the country lookup asks nobody ("ZZ").
    appOptions.CountryLookup = Halvex::GeoIP::GeoIPSettings{};
    std::unique_ptr<GameApplication> app;
    try {
        app = std::make_unique<GameApplication>(appOptions);
        app->Start();
    } catch (const ContentError& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        return Fail(std::string("cannot start the game: ") + e.what());
    }
    // "start" after "quit": the quit game is ended and launched again on the same data folder.
    auto relaunch = [&app, &appOptions]() -> GameApplication& {
        app.reset();
        // The process-wide publisher links belong to the ended launch: the new one sets them up.
        Halvex::Core::Analytics::Reset();
        Halvex::Core::IAPManager::Reset();
        app = std::make_unique<GameApplication>(appOptions);
        app->Start();
        return *app;
    };
    GameScriptRunner runner(*app, *clock, std::cout, Engine::kFixedStep, relaunch);
    if (interactive) {
        runner.RunInteractive(std::cin);
        return 0;
    }
    if (auto refused = runner.Run(*script)) return Fail(options.Script + ": " + *refused);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Liftwell::Sim::ParseSimOptions(args, error);
    if (!options) return Fail(error);
    if (options->Help) {
        std::cout << Liftwell::Sim::kSimUsage;
        return 0;
    }
    // The game's debug lines stay off stdout; warnings and errors go to stderr.
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    return options->Mode == "game" ? RunGame(*options) : RunLevel(*options);
}

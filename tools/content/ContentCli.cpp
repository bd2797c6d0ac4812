#include "tools/content/ContentCli.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <stdexcept>

#include "game/core/board/Level.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/LevelSettings.h"
#include "tools/content/CliOptions.h"
#include "tools/content/LevelSolver.h"
#include "tools/content/ToolContent.h"

namespace Halvex::Tools {

namespace {

std::string JoinTaps(const std::vector<int>& taps) {
    std::string out;
    for (int t : taps) out += (out.empty() ? "" : ",") + std::to_string(t);
    return out;
}

std::filesystem::path ContentDirOf(const CliOptions& o) {
    return o.Content ? std::filesystem::absolute(*o.Content) : Core::ContentLoader::DefaultContentDir();
}

}  // namespace

ContentCli::ContentCli(std::ostream& out, std::ostream& err, bool errIsTerminal)
    : _out(out), _err(err), _errIsTerminal(errIsTerminal) {}

int ContentCli::Fail(const std::string& message) {
    _err << "liftwell-content: " << message << "\n";
    return 2;
}

int ContentCli::Run(const std::vector<std::string>& args) {
    std::string error;
    const auto options = CliOptions::Parse(args, error);
    if (!options) return Fail(error);
    try {
        if (options->Command == "help") {
            _out << kContentUsage;
            return 0;
        }
        if (options->Command == "solve") return Solve(*options);
        if (options->Command == "generate") return Generate(*options);
        if (options->Command == "validate") return Validate(*options);
        return Recipes();
    } catch (const Core::ContentError& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

int ContentCli::Solve(const CliOptions& o) {
    ToolContent content(ContentDirOf(o));
    const auto settings = content.Loader().LoadLevel(std::filesystem::absolute(o.Paths[0]));
    auto stage = content.NewStage();
    Core::Level* level = nullptr;
    try {
        level = &stage->Build(*settings);
    } catch (const std::exception& e) {
        return Fail(fmt::format("cannot build the level {}: {}", o.Paths[0], e.what()));
    }
    SolveOptions solveOptions;
    solveOptions.NodeLimit = o.NodeLimit.value_or(SolveOptions::kDefaultNodeLimit);
    solveOptions.MaxMoves = settings->MaxSteps;
    const auto started = std::chrono::steady_clock::now();
    SolveResult result;
    try {
        result = LevelSolver(*level, stage->GetWorld()).Solve(solveOptions);
    } catch (const std::invalid_argument& e) {
        return Fail(fmt::format("cannot solve {}: {}", o.Paths[0], e.what()));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string searched = fmt::format("{} states, {:.2f} s", result.Nodes, seconds);
    switch (result.Result) {
        case SolveResult::Outcome::Solved:
            _out << "taps: " << JoinTaps(result.Taps) << "\n"
                 << "moves: " << result.Moves << "\n"
                 << "searched: " << searched << "\n";
            return 0;
        case SolveResult::Outcome::NoSolution:
            _out << (settings->MaxSteps < 0 ? std::string("no win exists")
                                            : fmt::format("no win within MaxSteps {}", settings->MaxSteps))
                 << " (searched every state: " << searched << ")\n";
            return 1;
        case SolveResult::Outcome::LimitReached:
            _out << fmt::format("no win found within the limit of {} states ({}); raise --limit to search further\n",
                                solveOptions.NodeLimit, searched);
            return 1;
    }
    return 1;
}

int ContentCli::Generate(const CliOptions&) { return Fail("generate: not yet"); }
int ContentCli::Validate(const CliOptions&) { return Fail("validate: not yet"); }
int ContentCli::Recipes() { return Fail("recipes: not yet"); }

}  // namespace Halvex::Tools

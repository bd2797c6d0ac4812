/*
 * Reads the arguments in one pass into a CliOptions, then checks that the options suit the
 * command. The command must come first; after it, options and paths may mix in any order, and a
 * repeated option keeps its last value. The first fault ends the parse with its message in error.
 * Whether a path exists is not looked at here but left to the commands.
 */
#include "tools/content/CliOptions.h"

#include <fmt/format.h>

#include <charconv>

namespace Halvex::ContentTool {

const char* kContentUsage =
    "usage: liftwell-content COMMAND ...\n"
    "  solve FILE [--limit N]                  fewest moves that win the level (exit 1: none found)\n"
    "  generate (--recipe NAME | --all) [--out DIR] [--seed S] [--limit N]\n"
    "                                          author levels from the recipe table, each one solved\n"
    "  validate PATH... [--prove] [--limit N] [--jobs N]\n"
    "                                          check level files (folders are searched recursively),\n"
    "                                          in N worker processes (default: one per core)\n"
    "  recipes                                 list the recipe table\n"
    "options for every command: --content-dir DIR (or --content DIR): the content folder; default:\n"
    "  <prefix>/share/liftwell for an installed program, the source tree's content/ in a build tree\n"
    "exit status: 0 done, 1 no solution or a level fails a check, 2 bad input\n";

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign, fails on an empty text and reports a number
    // too large for T. The test of ptr refuses leftovers: "12x" parses as 12 but stops before the
    // x. For the unsigned types used here "-1" fails as well.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<CliOptions> CliOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    CliOptions o;
    if (args.empty()) {
        error = "missing the command; run liftwell-content help";
        return std::nullopt;
    }
    o.Command = args[0];
    if (o.Command == "--help" || o.Command == "-h") o.Command = "help";
    if (o.Command != "solve" && o.Command != "generate" && o.Command != "validate" &&
        o.Command != "recipes" && o.Command != "help") {
        error =
            fmt::format("unknown command '{}'; use solve, generate, validate, recipes or help", o.Command);
        return std::nullopt;
    }
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as a path. A next argument that starts with -- counts as a missing value: "--limit
        // --all" is refused here, while "--limit -5" goes on to the number check.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = fmt::format("{} needs a value", a);
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--limit") {
            if (!value(v)) return std::nullopt;
            size_t limit = 0;
            if (!ParseNumber(v, limit) || limit == 0) {
                error = fmt::format("--limit '{}' is not a positive whole number of states", v);
                return std::nullopt;
            }
            o.NodeLimit = limit;
        } else if (a == "--jobs") {
            if (!value(v)) return std::nullopt;
            size_t jobs = 0;
            if (!ParseNumber(v, jobs) || jobs == 0) {
                error = fmt::format("--jobs '{}' is not a positive whole number of worker processes", v);
                return std::nullopt;
            }
            o.Jobs = jobs;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint64_t seed = 0;
            // Zero is a seed like any other, unlike for --limit and --jobs.
            if (!ParseNumber(v, seed)) {
                error = fmt::format("--seed '{}' is not a whole number from 0 up", v);
                return std::nullopt;
            }
            o.Seed = seed;
        } else if (a == "--recipe") {
            if (!value(o.Recipe)) return std::nullopt;
        } else if (a == "--out") {
            if (!value(v)) return std::nullopt;
            o.Out = v;
        } else if (a == "--content" || a == "--content-dir") {
            if (!value(v)) return std::nullopt;
            o.Content = v;
        } else if (a == "--all") {
            o.All = true;
        } else if (a == "--prove") {
            o.Prove = true;
        } else if (a.rfind("--", 0) == 0) {
            // Comes after the known names, so only unknown ones land here. A single dash is not
            // caught and the argument is taken as a path.
            error = fmt::format("unknown option '{}'; run liftwell-content help", a);
            return std::nullopt;
        } else {
            o.Paths.push_back(a);
        }
    }

    // Sets the message and yields nullopt, so each rule below can report and leave in one
    // statement.
    auto refuse = [&](std::string message) {
        error = std::move(message);
        return std::nullopt;
    };
    // Out and Seed count by being present, not by their value, so --seed 0 given to validate is
    // refused too.
    const bool generateOnly = !o.Recipe.empty() || o.All || o.Out || o.Seed;
    if (o.Command != "generate" && generateOnly)
        return refuse(
            fmt::format("--recipe, --all, --out and --seed belong to generate, not to {}", o.Command));
    if (o.Command != "validate" && (o.Prove || o.Jobs))
        return refuse("--prove and --jobs belong to validate");
    if (o.Command == "solve" && o.Paths.size() != 1)
        return refuse(o.Paths.empty() ? "solve needs a level file: liftwell-content solve FILE"
                                      : "solve takes one level file; run it once per file");
    if (o.Command == "validate" && o.Paths.empty())
        return refuse("validate needs at least one folder or level file, such as content/levels");
    if (o.Command == "generate") {
        // The two sides are equal when both or neither were given: --all with a name compares true
        // with true, neither compares false with false. Exactly one of them passes.
        if (o.All == !o.Recipe.empty()) return refuse("generate needs either --recipe NAME or --all");
        if (!o.Paths.empty())
            return refuse(fmt::format("generate takes no file names ('{}'); use --out DIR", o.Paths[0]));
    }
    if ((o.Command == "recipes" || o.Command == "help") && !o.Paths.empty())
        return refuse(fmt::format("{} takes no arguments", o.Command));
    return o;
}

}  // namespace Halvex::ContentTool

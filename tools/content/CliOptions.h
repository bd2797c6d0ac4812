#pragma once
// CliOptions: the command line of liftwell-content, parsed without side effects so every fault is
// reported before anything runs.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Halvex::ContentTool {

struct CliOptions {
    std::string Command;                           // solve, generate, validate, recipes, help
    std::vector<std::string> Paths;                // solve: one level file; validate: folders or files
    std::optional<size_t> NodeLimit;               // --limit
    std::string Recipe;                            // generate --recipe NAME
    bool All = false;                              // generate --all
    std::optional<std::filesystem::path> Out;      // generate --out DIR (default: <content>/levels)
    std::optional<uint64_t> Seed;                  // generate --seed (default 1)
    std::optional<std::filesystem::path> Content;  // --content-dir DIR (default: ContentLocation)
    bool Prove = false;                            // validate --prove: also re-solve and check StepsToSolve
    std::optional<size_t> Jobs;  // validate --jobs N: worker processes (default: one per core)

    // Parses the arguments after the program name; on a fault returns nullopt with `error` saying
    // what is wrong and how to fix it.
    static std::optional<CliOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

extern const char* kContentUsage;

}  // namespace Halvex::ContentTool

#pragma once
// LevelValidator: the checks every shipped level passes. A level file loads with the game's own
// loader; its "Solution" replayed with the scenario runner's code wins, ending on its last tap,
// within MaxSteps (and Duration); StepsToSolve counts the solution's moves; its summary fields agree
// with its board; no floor starts complete; every category has as many places' worth of characters
// as its floor has places. A duel's solution is checked against the opponent instead (DuelCheck).
// With Prove it also solves a plain level and checks no shorter win exists. A
// catalogue folder's NNN.json files must run from 001 without a gap, since the game indexes them.
// Refers to the content it is given.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/LevelSolver.h"

namespace Halvex::ContentTool {

class ToolContent;

struct ValidateOptions {
    bool Prove = false;
    size_t NodeLimit = SolveOptions::kDefaultNodeLimit;
};

class LevelValidator {
public:
    explicit LevelValidator(const ToolContent& content, ValidateOptions options = {});

    // The faults of one level file's text (empty: it passes); `file` names it in messages. Throws
    // Core::ContentError when the text does not load.
    std::vector<std::string> CheckText(const std::string& text, const std::string& file) const;
    // The same for a file on disk; an unreadable file throws Core::ContentError.
    std::vector<std::string> CheckFile(const std::filesystem::path& file) const;

    // Faults of a folder's numbering: its NNN.json files must be 001 … N with none missing.
    static std::vector<std::string> CheckNumbering(const std::vector<std::filesystem::path>& files);

private:
    const ToolContent& _content;
    ValidateOptions _options;
};

}  // namespace Halvex::ContentTool

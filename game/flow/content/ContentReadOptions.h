#pragma once
// ContentReadOptions: how strictly the content readers take a file. The game ignores members it
// does not know (a stored file may carry extras from a newer tool or an editor); the content tool's
// validator refuses them, so that a misspelt member ("Duraton") cannot pass unnoticed and leave its
// field at the default. A plain value, copied by the loaders that take it.

#include <string>
#include <vector>

namespace Halvex::Core {

struct ContentReadOptions {
    // A member that no reader knows is a ContentError naming it.
    bool RefuseUnknownMembers = false;
    // Members of a level file's root that a tool owns and the game never reads (the validator's
    // "Solution"); accepted even when unknown members are refused.
    std::vector<std::string> ToolLevelMembers;

    // The validator's reading: every member known, the tool's own allowed in level files.
    static ContentReadOptions Strict(std::vector<std::string> toolLevelMembers = {}) {
        return {true, std::move(toolLevelMembers)};
    }
};

}  // namespace Halvex::Core

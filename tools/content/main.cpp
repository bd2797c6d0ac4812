// liftwell-content: authors, solves and validates Liftwell's level files with the game's own code.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/content/ContentCli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The game's debug lines stay quiet; warnings and errors still reach stderr.
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    return Halvex::ContentTool::ContentCli(std::cout, std::cerr, isatty(STDERR_FILENO) == 1).Run(args);
}

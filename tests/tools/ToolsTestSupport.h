#pragma once
// Shared by the content tool's tests: the game's content read once, and the small level files of
// tests/fixtures/tools.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "tools/content/ToolContent.h"

namespace Liftwell::Testing {

// The content of this tree, loaded on first use and kept for the whole test run.
inline const Halvex::ContentTool::ToolContent& Content() {
    static const Halvex::ContentTool::ToolContent content(Halvex::Core::ContentLoader::DefaultContentDir());
    return content;
}

inline std::string ToolFixture(const std::string& name) {
    return std::string(LIFTWELL_TOOLS_FIXTURES_DIR) + "/" + name;
}

// A file's whole text; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Halvex::Core::LevelSettings LoadToolFixture(const std::string& name) {
    return *Halvex::Core::ContentLoader().LoadLevel(ToolFixture(name));
}

}  // namespace Liftwell::Testing

#pragma once
// LevelWriter: a level record as the text of a level file (content/levels/<catalogue>/NNN.json):
// the LevelSettings fields the levels use by their names, the "Solution" (the taps, which the game
// ignores) and the "Template". One object or array per line where it stays short, as the
// hand-written levels are laid out. Stateless.

#include <string>
#include <vector>

namespace Halvex::Core {
class LevelSettings;
}

namespace Halvex::ContentTool {

class LevelWriter {
public:
    static std::string Write(const Core::LevelSettings& level, const std::vector<int>& solution);
};

}  // namespace Halvex::ContentTool

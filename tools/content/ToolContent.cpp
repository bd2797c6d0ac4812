#include "tools/content/ToolContent.h"

#include "game/flow/app/LevelStage.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::ContentTool {

ToolContent::ToolContent(const std::filesystem::path& contentDir, const Core::ContentReadOptions& options)
    : _content(Core::AppContent::Load(contentDir, options)), _loader(contentDir, options) {}

const std::vector<std::string>& ToolContent::ToolLevelMembers() {
    // None today: "Solution" (written by generate, replayed by validate) is read by the game too.
    static const std::vector<std::string> members;
    return members;
}

ToolContent::~ToolContent() = default;

std::unique_ptr<Core::LevelStage> ToolContent::NewStage(uint64_t seed) const {
    return std::make_unique<Core::LevelStage>(_content, seed);
}

}  // namespace Halvex::ContentTool

#include "tools/content/ToolContent.h"

#include "game/flow/app/LevelStage.h"
#include "game/flow/content/GameSettings.h"

namespace Halvex::ContentTool {

ToolContent::ToolContent(const std::filesystem::path& contentDir)
    : _content(Core::AppContent::Load(contentDir)), _loader(contentDir) {}

ToolContent::~ToolContent() = default;

std::unique_ptr<Core::LevelStage> ToolContent::NewStage() const {
    return std::make_unique<Core::LevelStage>(_content);
}

}  // namespace Halvex::ContentTool

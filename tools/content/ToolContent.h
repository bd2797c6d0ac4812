#pragma once
// ToolContent: the game's content as the content tool needs it: every record read once from a
// content folder (AppContent), a loader for level files, and fresh stages on which to build and play
// levels with the game's real composition. The validator reads strictly (a member no reader knows
// is refused); solving and generating read as the game does. Owns the records and the loader; each
// stage it makes belongs to the caller.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/app/AppContent.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/ContentReadOptions.h"

namespace Halvex::Core {
class GameSettings;
class LevelStage;
}  // namespace Halvex::Core

namespace Halvex::ContentTool {

class ToolContent {
public:
    // Reads the content folder; throws Core::ContentError when it does not load.
    explicit ToolContent(const std::filesystem::path& contentDir,
                         const Core::ContentReadOptions& options = {});
    ~ToolContent();

    // The members of a level file that belong to the tool, not to the game's record.
    static const std::vector<std::string>& ToolLevelMembers();
    // How the validator reads: strictly, with the tool's own level members allowed.
    static Core::ContentReadOptions ValidatorOptions() {
        return Core::ContentReadOptions::Strict(ToolLevelMembers());
    }

    const std::filesystem::path& ContentDir() const { return _content.ContentDir; }
    const Core::GameSettings& Game() const { return *_content.Game; }
    Core::ContentLoader& Loader() { return _loader; }
    const Core::ContentReadOptions& ReadOptions() const { return _loader.ReadOptions(); }

    // A stage of its own (a World with the application scope) for building levels; `seed` seeds
    // its random numbers (the duel opponent's choices).
    std::unique_ptr<Core::LevelStage> NewStage(uint64_t seed = 1) const;

private:
    Core::AppContent _content;
    Core::ContentLoader _loader;
};

}  // namespace Halvex::ContentTool

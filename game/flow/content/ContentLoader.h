#pragma once
// ContentLoader: reads the game's content files once at start-up: settings/game.json into
// GameSettings, and every level file its catalogues name. Broken content is refused with a
// ContentError naming the file, the JSON path and the fault; nothing is repaired. Owned by whoever
// loads content (the start-up loader, the content tool); the records it returns are shared and
// outlive it. A level file loaded twice (through the same path) gives the same record. Its read
// options say whether members no reader knows are ignored (the game) or refused (the validator).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentReadOptions.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelSettings.h"

namespace Halvex::Core {

class ContentLoader {
public:
    static constexpr const char* GameSettingsFile = "settings/game.json";

    // Relative file names are taken from contentDir.
    explicit ContentLoader(std::filesystem::path contentDir = DefaultContentDir(),
                           ContentReadOptions options = {});

    // The content/ folder of this source tree.
    static std::filesystem::path DefaultContentDir();
    const std::filesystem::path& ContentDir() const { return _contentDir; }
    const ContentReadOptions& ReadOptions() const { return _options; }

    // GameSettings and both catalogues with all their levels.
    std::shared_ptr<GameSettings> LoadGameSettings(const std::filesystem::path& file = GameSettingsFile);

    // One level file.
    std::shared_ptr<LevelSettings> LoadLevel(const std::filesystem::path& file);

    // A catalogue written at `path` of `file` as { "levels": ["levels/default/001.json", ...] } or
    // { "folder": "levels/default" } (every *.json directly inside, by file name). Other settings
    // records that name a catalogue (the tournament's, the duel's) read theirs through this.
    std::shared_ptr<LevelDatabase> LoadLevelDatabase(const nlohmann::json& value, const std::string& file,
                                                     const std::string& path);

    // The bundle of a look set of the shop content: for Group1 … Group12 and Unknown the look
    // "<lookSet>/<Category>". GameSettings names its bundles this way ("BasicCharacterTemplateBundle":
    // "classic"); an object with "Templates" lists them one by one instead.
    static std::shared_ptr<CharacterTemplateBundle> LookSetBundle(const std::string& lookSet);
    // "<lookSet>/<Category>", the name of one look in the CharacterLookLibrary.
    static std::string LookName(const std::string& lookSet, Category category);

    // The text of one level file; `file` names it in messages.
    static LevelSettings ParseLevel(std::string_view text, const std::string& file,
                                    const ContentReadOptions& options = {});
    // Parses JSON text; malformed text is a ContentError with the line and column of the fault, a
    // number beyond a double or values nested too deep one with the JSON pointer where they are.
    static nlohmann::json ParseJson(std::string_view text, const std::string& file);

    // A content file's path: relative names are taken from the content folder.
    std::filesystem::path Resolve(const std::filesystem::path& file) const;
    // The whole text of a content file; a missing or unreadable file is a ContentError naming it.
    static std::string ReadText(const std::filesystem::path& path);

private:
    std::filesystem::path _contentDir;
    ContentReadOptions _options;
    std::map<std::filesystem::path, std::shared_ptr<LevelSettings>> _levels;
};

}  // namespace Halvex::Core

#pragma once
// EventSettingsLoader: reads the settings of the live events and the duel from content/events/
// (race.json, tournament.json, duel.json) at start-up. Each file is one object whose members are
// the settings' field names; a member left out keeps its default, and one no reader knows is
// ignored (refused under the content loader's strict read options). Broken content is refused with a
// ContentError naming the file, the JSON path and the fault; nothing is repaired. Level catalogues
// and the duel's tutorial level go through the ContentLoader it is given, which must outlive it;
// the records it returns are shared and outlive both.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/events/DuelSettings.h"
#include "game/events/RaceEventSettings.h"
#include "game/events/TournamentEventSettings.h"
#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentLoader.h"

namespace Halvex::Core {

class EventSettingsLoader {
public:
    static constexpr const char* RaceFile = "events/race.json";
    static constexpr const char* TournamentFile = "events/tournament.json";
    static constexpr const char* DuelFile = "events/duel.json";

    // Relative file names are taken from content's folder.
    explicit EventSettingsLoader(ContentLoader& content) : _content(content) {}

    std::shared_ptr<RaceEventSettings> LoadRace(const std::filesystem::path& file = RaceFile);
    std::shared_ptr<TournamentEventSettings> LoadTournament(
        const std::filesystem::path& file = TournamentFile);
    std::shared_ptr<DuelSettings> LoadDuel(const std::filesystem::path& file = DuelFile);

    // The same from text; `file` names it in messages. Tournament and duel read with the content
    // loader's options.
    static RaceEventSettings ParseRace(std::string_view text, const std::string& file,
                                       const ContentReadOptions& options = {});
    TournamentEventSettings ParseTournament(std::string_view text, const std::string& file);
    DuelSettings ParseDuel(std::string_view text, const std::string& file);

private:
    ContentLoader& _content;
};

}  // namespace Halvex::Core

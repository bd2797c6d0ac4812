#pragma once
// TournamentLevelSequenceService: the sequence of the tournament: every tournament level still to
// play stands on the x axis, 20 units apart from the current one at the origin, with the pedestal
// of three chests after the last. Each completed level is taken away and the rest move up. The
// level index is the record's levels done. Owned by the game scope.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/flow/content/LevelSequenceService.h"

namespace Engine {
class Node;
}

namespace Halvex::Core {

class TournamentEventSettings;
class TournamentPedestal;

class TournamentLevelSequenceService : public LevelSequenceService {
public:
    static constexpr float LevelSpacing = 20;

    // The pedestal is built under `sceneRoot`, the game scope's node the levels are built under.
    TournamentLevelSequenceService(const TournamentEventSettings& settings,
                                   std::shared_ptr<LevelDatabase> database, LevelFactory& factory,
                                   ILevelIndex& levelIndex, Engine::Node& sceneRoot);

    // Builds every level from the index to the end of the catalogue and the pedestal after them.
    void Create() override;
    // Takes the completed level away and moves the rest, and the pedestal, one place on.
    void Shift() override;

    Level* LastLevel = nullptr;
    TournamentPedestal* Pedestal = nullptr;
    // Where the camera stands to look at the pedestal.
    glm::vec3 PedestalViewPosition() const;
    const std::vector<Level*>& Levels() const { return _levels; }

private:
    void Link();

    std::vector<Level*> _levels;
    const TournamentEventSettings& _settings;
    Engine::Node& _sceneRoot;
};

}  // namespace Halvex::Core

#pragma once
// DefaultLevelSequenceService: the sequence of the main line and of the bonus levels: the current
// level at the origin, the next one built in advance 50 units above it. Owned by the game scope.

#include <glm/glm.hpp>

#include "game/flow/content/LevelSequenceService.h"

namespace Halvex::Core {

class DefaultLevelSequenceService : public LevelSequenceService {
public:
    static constexpr glm::vec3 CurrentPosition{0, 0, 0};
    static constexpr glm::vec3 NextPosition{0, 50, 0};

    using LevelSequenceService::LevelSequenceService;

    void Create() override;
    void Shift() override;
};

}  // namespace Halvex::Core

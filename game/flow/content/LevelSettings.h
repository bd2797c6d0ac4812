#pragma once
// LevelSettings: the content record of one level, read-only once loaded. One shared instance per
// level file, owned through shared_ptr by the catalogues that list it (LevelDatabase); nothing
// changes it after loading.
//
// At run time the game reads Prefab, Type, Sequence, Floors, ElevatorSide, MaxSteps and Duration;
// the other fields summarise the level for the content tool. A new record has Duration -1 (no time
// limit) and every other field zero, false or empty.

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/LevelSequenceName.h"
#include "game/core/LevelType.h"
#include "game/core/Reward.h"
#include "game/core/board/ElevatorSide.h"
#include "game/flow/content/LevelTemplate.h"

namespace Halvex::Core {

class LevelSettings {
public:
    int32_t Id = 0;
    std::string Name;
    LevelTemplate Prefab;
    int32_t Floors = 0;
    int32_t FloorPlaces = 0;
    int32_t ElevatorPlaces = 0;
    int32_t TotalCharacters = 0;
    int32_t FatCharacters = 0;
    LevelType Type = LevelType::Simple;
    Core::ElevatorSide ElevatorSide = Core::ElevatorSide::Left;
    std::string EnvironmentMaterial;  // materials are named; the renderer resolves the names
    std::string CharacterMaterial;
    std::string ElevatorMaterial;
    std::vector<int32_t> FloorsTemplate;
    LevelSequenceName Sequence = LevelSequenceName::Default;
    bool IsNeedToGeneratePrefab = false;
    int32_t ClosedPlacesInElevator = 0;
    int32_t UnknownCharacters = 0;
    int32_t MaxSteps = 0;   // moves allowed; -1 means no limit
    int32_t Duration = -1;  // whole seconds; -1 means no time limit
    int32_t StepsToSolve = 0;
    // The taps of a shortest win from the start, free taps included (the content tool proves it);
    // the hint follows it while the player does. Empty when the file has none.
    std::vector<int32_t> Solution;
    Core::Reward Reward;
    bool UseCustomMaterials = false;
    std::vector<glm::vec4> ColorsForMaterials;  // RGBA
    glm::vec4 CustomElevatorColor{0.0f};
    std::vector<std::string> CustomCharacterMaterials;
    std::vector<std::string> CustomEnvironmentMaterials;
    std::string CustomElevatorMaterial;
};

}  // namespace Halvex::Core

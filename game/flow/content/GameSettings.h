#pragma once
// GameSettings: the game-wide tunables and shared templates, one read-only record for the whole
// game, loaded once at start-up and registered in the application scope (readers hold a shared
// reference; nothing changes it after loading). Templates and effects are named; the renderer resolves the
// names.

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/content/BlotData.h"
#include "game/flow/content/CharacterTemplate.h"
#include "game/flow/content/CharacterTemplateBundle.h"
#include "game/flow/content/FloorTemplate.h"
#include "game/flow/content/LevelDatabase.h"

namespace Halvex::Core {

class GameSettings {
public:
    // The smallest and the largest number of floors of a level.
    static constexpr glm::ivec2 FloorsRange{2, 12};

    std::shared_ptr<LevelDatabase> DefaultLevelDatabase;
    std::shared_ptr<LevelDatabase> BonusLevelDatabase;
    float SwipeThreshold = 5.0f;
    float DistanceBetweenFloors = 2.0f;           // a level is this times its floor count high
    float ElevatorSpeed = 1.0f;                   // units per second
    glm::vec2 ElevatorDurationRange{0.5f, 1.5f};  // shortest and longest trip, seconds
    float DistanceBetweenCharactersOnElevator = 1.0f;
    float DistanceBetweenArmedStickmansOnElevator = 1.0f;
    float DistanceBetweenAnimalsOnElevator = 1.4f;
    float DistanceBetweenStickmansOnFloor = 1.0f;
    float DistanceBetweenArmedStickmansOnFloor = 1.0f;
    float DistanceBetweenAnimalsOnFloor = 1.4f;
    float DistanceBetweenChestsOnFloor = 1.4f;
    float StickmanSpeed = 5.0f;  // walking speed, units per second
    float DelayBetweenSwipes = 1.0f;
    glm::vec2 CameraZPositionRange{20.0f, 280.0f};
    glm::vec2 CameraFieldOfViewRange{30.0f, 5.0f};
    std::string FloorMatchCompletedFX;  // effect templates, by name
    std::string ArmedCharacterHitFX;
    std::string LevelUpFX;
    std::vector<std::string> BlotSpritePrefabs;
    std::vector<BlotData> BlotDatas;
    std::string FlyingStar;
    std::vector<FloorTemplate> FloorTemplates;
    std::shared_ptr<const CharacterTemplateBundle> BasicCharacterTemplateBundle;
    std::vector<CharacterTemplate> BasicCharacterTemplates;
    std::shared_ptr<const CharacterTemplateBundle> FatCharacterTemplateBundle;
    std::vector<CharacterTemplate> FatCharacterTemplates;
    std::shared_ptr<const CharacterTemplateBundle> ArmedCharacterTemplateBundle;
    std::vector<CharacterTemplate> ArmedStickmanTemplates;
    std::shared_ptr<const CharacterTemplateBundle> AnimalTemplateBundle;
    std::vector<CharacterTemplate> AnimalTemplates;
    int32_t gangCountForSpawn = 10;
    float setPlayerLevelDuration = 1.0f;
    std::string LockedElevatorPlaceUI;  // widget templates, by name
    std::string ShopElementPrefab;
    std::string SoundManagerPrefab;
    std::string SoundSettings;  // the sound catalogue's content file, relative to content/
};

}  // namespace Halvex::Core

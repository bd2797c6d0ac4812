/*
 * Starts a level, keeps its step and playtime counters, and puts the selected shop skin on its
 * characters. Construct supplies the settings, services and lists that the other methods read, so
 * it has to run first. Both StartGame overloads lead to StartLevel, which checks the floor, sets
 * the steps and then starts the elevators.
 */
#include "game/core/board/Level.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/core/board/Character.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Floor.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

void Level::Inject(Engine::Container& c) {
    c.Call(*this, &Level::Construct);
}

void Level::Construct(LevelSettings& levelSettings, DataStorer& data, GameSettings& settings,
                      GameplayCamera& camera, const std::vector<Floor*>& floors,
                      const std::vector<Character*>& characters, const std::vector<Elevator*>& elevators,
                      ShopStorer& shop, ShopSettings& shopCatalogue) {
    Settings = &levelSettings;
    dataStorer = &data;
    gameSettings = &settings;
    gameplayCamera = &camera;
    Floors = floors;
    AllCharacters = characters;
    Elevators = elevators;
    shopStorer = &shop;
    shopSettings = &shopCatalogue;
}

void Level::UpdateCharacterTemplates() {
    // Tested before the shop services, so a level of another type returns without logging an
    // error.
    if (!Settings || Settings->Type != LevelType::Simple) return;
    if (!shopStorer || !shopSettings) {
        Engine::Log::Error("Level: UpdateCharacterTemplates before Construct; inject the level first");
        return;
    }
    const ShopElement* skin = shopSettings->FindSkin(shopStorer->CurrentSkinId());
    if (!skin || !skin->TemplateBundle) {
        // ShopStorer falls back to skin 0 on loading, so only a bad selection made since gets here.
        Engine::Log::Errorf(
            "Level: the selected skin {} has no character looks in the shop catalogue; the "
            "characters keep their template's look",
            shopStorer->CurrentSkinId());
        return;
    }
    for (Character* character : AllCharacters) {
        // The skin's bundle goes only to characters of size 1; larger ones keep their own look.
        if (!character || character->Size() != 1) continue;
        auto* look = character->GetNode().GetComponent<CharacterCategoryTemplate>();
        if (!look) continue;
        // The bundle is set before the update so that the refresh works from the new skin.
        look->SetTemplateBundle(skin->TemplateBundle);
        look->UpdateTemplate();
    }
}

void Level::StartGame() {
    StartLevel(Floors.empty() ? nullptr : Floors[0]);
}

void Level::StartGame(Floor* floor) {
    StartLevel(floor);
}

bool Level::StartLevel(Floor* floor) {
    // Null passes through to the elevators. A foreign floor is refused before any state changes,
    // so a failed start leaves isStarted and the steps as they were.
    if (floor && std::find(Floors.begin(), Floors.end(), floor) == Floors.end()) {
        Engine::Log::Warning(
            "Level::StartGame: the starting floor is not one of this level's floors; the level "
            "does not start");
        return false;
    }
    // Set before the steps and the elevators, so step listeners already find the level started.
    isStarted = true;
    SetSteps(Settings ? Settings->MaxSteps : 0);
    for (Elevator* e : Elevators) e->StartGame(floor);
    return true;
}

void Level::SetSteps(int steps) {
    // Stored before the event, so listeners read the new count; the event is raised even when the
    // value is unchanged.
    _steps = steps;
    OnStepsChanged.Raise(this);
}

void Level::SetPlaytime(int seconds) {
    _playtime = seconds;
    OnPlaytimeChanged.Raise(this);
}

glm::vec2 Level::GetSizeOfElevators() const {
    if (Elevators.empty()) return {0, 0};
    float w = 0;
    // The 0.2 matches two borders of Elevator::BoardWidth, so two cabins of width 2 give 4.4.
    for (Elevator* e : Elevators) w += e->Width() + 0.2f;
    return {w, 2};
}

glm::vec2 Level::GetLevelSize() const {
    // The first floor's width stands for all floors. With five floors and the fallback spacing of
    // 2, the height is 10.
    float floorWidth = Floors.empty() ? 0.0f : Floors[0]->GetSize().x;
    float spacing = gameSettings ? gameSettings->DistanceBetweenFloors : 2.0f;
    return {GetSizeOfElevators().x + floorWidth, spacing * static_cast<float>(Floors.size())};
}

}  // namespace Halvex::Core

#pragma once
// Floor: one storey of the building with one or two parts and the category it must be filled
// with. A component on the floor's node, owned by it; it refers to its parts' places.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/board/Category.h"
#include "game/core/board/CharacterPlaceBundle.h"

namespace Halvex::Core {

class FloorPart;
class GameSettings;
class IEffectPool;

class Floor : public Engine::Component {
public:
    void Inject(Engine::Container& c) override;
    // Stores the services and collects the parts' places in part order.
    void Construct(GameSettings& settings, IEffectPool& effects);

    Category GetCategory() const { return _category; }
    void SetCategory(Category category) { _category = category; }
    const std::vector<FloorPart*>& Parts() const { return _parts; }
    void SetFloorParts(std::vector<FloorPart*> parts);
    const std::vector<CharacterPlace*>& Places() const { return _places; }
    bool IsCompleted() const { return _isCompleted; }
    void Complete() { _isCompleted = true; }
    bool TakenIntoAccount() const { return _takenIntoAccount; }
    void SetTakenIntoAccount(bool value) { _takenIntoAccount = value; }

    std::vector<CharacterPlace*> GetBusyPlaces() const;
    // One bundle per wrong-category character, in the order of its first place.
    std::vector<CharacterPlaceBundle> GetWrongCategoryPlaceBundles() const;
    void GetWrongCategoryPlaceBundles(std::vector<CharacterPlaceBundle>& out) const;  // into a reused list
    // `characterSize` places holding wrong-category characters: a fat one, or for 2 the first two
    // singles in floor order (not necessarily side by side).
    std::optional<CharacterPlaceBundle> GetWrongCategoryPlaceBundle(int characterSize) const;
    // `size` adjacent free places within one part.
    std::optional<CharacterPlaceBundle> GetFreePlaceBundle(int size) const;
    bool IsAllCharactersInFloor() const;
    glm::vec2 GetSize() const;
    // The completed burst over each part; it goes back to the effect pool after this long.
    static constexpr double kCompletedFXSeconds = 3.0;
    void ShowCompletedFX();

    CharacterPlace* GetFreePlace() const;  // a full floor is a caller error (throws)
    CharacterPlace* GetWrongCategoryPlace() const;
    std::vector<CharacterPlace*> GetWrongCategoryPlaces() const;
    int GetPlacesCount() const { return static_cast<int>(_places.size()); }
    bool IsAnyStickmanMoving() const;
    // Every place busy with an occupant of the floor's category.
    bool IsFilledWithOwnCategory() const;

private:
    void CollectPlaces();
    bool IsWrong(const CharacterPlace& place) const;

    Category _category = Category::Group1;
    std::vector<FloorPart*> _parts;
    bool _isCompleted = false;
    bool _takenIntoAccount = false;
    GameSettings* _gameSettings = nullptr;
    IEffectPool* _effects = nullptr;
    std::vector<CharacterPlace*> _places;
    mutable std::vector<CharacterPlaceBundle> _bundleScratch;  // GetWrongCategoryPlaceBundle's work list
};

}  // namespace Halvex::Core

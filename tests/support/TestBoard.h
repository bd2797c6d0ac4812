#pragma once
// TestBoard: a level built by hand for board tests, from short text rows:
//   "G5 G2 . F3 F3 U3 #"
// G<n> a character of Group<n>; U<n> a hidden one whose real category is Group<n>; F<n> a fat
// character of Group<n> (two adjacent F<n> tokens are one character); "." an empty place; "#" a
// closed cabin place. Floors are stacked from y = 0 upwards, 2 units apart; the cabin stands left
// of the floors. Describe() prints rows back in the same notation (a closed place that holds a
// character, which the game never allows, prints as "#" followed by the character).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/board/Character.h"
#include "game/core/board/Floor.h"
#include "game/core/board/FloorPart.h"
#include "game/core/board/SimpleElevator.h"
#include "game/core/board/SimpleLevel.h"
#include "game/events/RaceEventStorer.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/flow/storage/DataStorer.h"
#include "support/Recorders.h"

namespace Halvex::Core {
class GameplayCamera;
}

namespace Liftwell::Testing {

class TestBoard {
public:
    TestBoard();
    ~TestBoard();

    // A floor of the given category with one part per row (parts alternate right, left of the cabin
    // when there are two).
    Halvex::Core::Floor& AddFloor(Halvex::Core::Category category, const std::vector<std::string>& partRows);
    // The cabin row (built once, after the floors). With input, taps on the screen reach it.
    Halvex::Core::SimpleElevator& SetCabin(const std::string& row, bool withInput = false);
    // Wires the services and activates the level. Call after AddFloor/SetCabin.
    Halvex::Core::SimpleLevel& Build();

    std::string Describe(const Halvex::Core::Floor& floor) const;
    std::string DescribeCabin() const;

    // Steps frames until the elevator is idle (not moving, not locked, nobody walking), at most
    // `maxSeconds`; returns whether it got there.
    bool Settle(double maxSeconds = 30);
    // Taps floor `index` and settles.
    bool Tap(int index);

    Engine::World World;
    Halvex::Core::GameSettings Settings;
    Halvex::Core::LevelSettings LevelSettings;
    std::unique_ptr<Halvex::Core::DataStorer> Data;
    Halvex::Tools::ManualClock Clock;
    Halvex::Tools::DateTimeExt Time{Clock};
    std::unique_ptr<Halvex::Core::RaceEventStorer> Race;
    std::shared_ptr<Halvex::Core::ShopSettings> Shop = std::make_shared<Halvex::Core::ShopSettings>();
    std::unique_ptr<Halvex::Core::ShopStorer> ShopRecord = std::make_unique<Halvex::Core::ShopStorer>(Shop);
    RecordingSound Sound;
    RecordingAds Ads;
    std::unique_ptr<RecordingEffects> Effects;
    RecordingBadges Badges;

    Engine::Node* LevelNode = nullptr;
    Halvex::Core::GameplayCamera* Camera = nullptr;
    Halvex::Core::SimpleElevator* Cabin = nullptr;
    Halvex::Core::SimpleLevel* Level = nullptr;
    std::vector<Halvex::Core::Floor*> Floors;
    std::vector<Halvex::Core::Character*> Characters;

private:
    std::vector<Halvex::Core::CharacterPlace> MakePlaces(Engine::Node& root, const std::string& row,
                                                         float x0);
    Halvex::Core::Character& MakeCharacter(Engine::Node& root, const std::string& token);
    std::string Row(const std::vector<Halvex::Core::CharacterPlace>& places) const;
};

}  // namespace Liftwell::Testing

#pragma once
// The largest level the game allows, made in code for the benchmarks: twelve floors with two parts
// of five places each, and a six-place cabin in the middle, shuffled so every exchange has work.

#include <random>

#include "game/flow/content/LevelSettings.h"

namespace Liftwell::Bench {

inline Halvex::Core::LevelSettings LargestLevel(unsigned seed = 7) {
    using namespace Halvex::Core;
    constexpr int kFloors = 12, kPlaces = 5, kCabin = 6;
    LevelSettings s;
    s.Id = 999;
    s.Name = "largest";
    s.Type = LevelType::Simple;
    s.ElevatorSide = ElevatorSide::Center;
    s.Floors = kFloors;
    s.FloorPlaces = 2 * kPlaces;
    s.ElevatorPlaces = kCabin;
    s.MaxSteps = -1;
    // Each floor's category: ten places of it, spread over the board.
    std::vector<Category> pool;
    for (int f = 0; f < kFloors; ++f)
        for (int i = 0; i < 2 * kPlaces; ++i) pool.push_back(static_cast<Category>(f));
    std::mt19937 rng(seed);
    std::shuffle(pool.begin(), pool.end(), rng);
    LevelTemplate& t = s.Prefab;
    size_t next = 0;
    for (int f = 0; f < kFloors; ++f) {
        LevelTemplate::FloorEntry floor;
        floor.Category = static_cast<Category>(f);
        floor.Position = {0, 2.0f * static_cast<float>(f), 0};
        for (int side = 0; side < 2; ++side) {
            LevelTemplate::PartEntry part;
            part.Location = side == 0 ? PartLocation::Left : PartLocation::Right;
            part.Width = kPlaces;
            part.Position = {(side == 0 ? -1.0f : 1.0f) * (kCabin / 2.0f + 0.3f + kPlaces / 2.0f), 0, 0};
            for (int p = 0; p < kPlaces; ++p) {
                LevelTemplate::PlaceEntry place;
                place.Position = {-(kPlaces - 1) / 2.0f + static_cast<float>(p), 0, 0};
                // One place per part stays free so characters can move.
                if (p != (side == 0 ? 0 : kPlaces - 1) && next < pool.size()) {
                    place.Character = static_cast<int>(t.Characters.size());
                    LevelTemplate::CharacterEntry character;
                    character.Category = pool[next++];
                    t.Characters.push_back(character);
                }
                part.Places.push_back(place);
            }
            floor.Parts.push_back(part);
        }
        t.Floors.push_back(floor);
    }
    LevelTemplate::ElevatorEntry cabin;
    cabin.Side = ElevatorSide::Center;
    cabin.Width = kCabin;
    for (int p = 0; p < kCabin; ++p) {
        LevelTemplate::ElevatorPlaceEntry place;
        place.Position = {-(kCabin - 1) / 2.0f + static_cast<float>(p), 0, 0};
        cabin.Places.push_back(place);
    }
    t.Elevators.push_back(cabin);
    s.TotalCharacters = static_cast<int>(t.Characters.size());
    return s;
}

}  // namespace Liftwell::Bench

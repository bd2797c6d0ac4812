/*
 * Drafts a board as cells that hold indices into a shared list of units, mixes it and turns it
 * into a level template. Sorted fills each floor with its own category and lays fat units over
 * pairs of singles. Shuffle and BreakCompleteFloors then move indices between floors through
 * SwapWithFloor, which trades equal widths, so no part gains or loses places. Random choices all
 * draw from the caller's Rng, so the order of calls and draws decides what a seed yields.
 * ToTemplate only reads the plan, so it belongs after the other steps.
 */
#include "tools/content/detail/BoardPlan.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "tools/content/LevelLayout.h"
#include "tools/content/LevelRecipe.h"
#include "tools/content/detail/Rng.h"

namespace Halvex::ContentTool::detail {

using Core::Category;

BoardPlan BoardPlan::Sorted(const LevelRecipe& recipe, Rng& rng) {
    BoardPlan plan;
    std::vector<Category> categories;
    for (int c = 0; c < Core::kCategoryGroupCount; ++c) categories.push_back(static_cast<Category>(c));
    rng.Shuffle(categories);
    const int parts = recipe.PartsPerFloor();
    for (int f = 0; f < recipe.Floors; ++f) {
        // Each floor takes the next entry of the shuffled list, which keeps the categories
        // distinct and limits Floors to kCategoryGroupCount.
        const Category category = categories[static_cast<size_t>(f)];
        plan._floorCategories.push_back(category);
        auto& floor = plan._cells.emplace_back();
        for (int p = 0; p < parts; ++p) {
            auto& part = floor.emplace_back();
            for (int i = 0; i < recipe.PlacesPerPart; ++i) {
                // The index is taken before the unit is pushed, so it names that new unit. With 2
                // parts of 3 places, floor 0 gets units 0 to 5 and floor 1 gets 6 to 11.
                part.push_back(static_cast<int>(plan._units.size()));
                plan._units.push_back({category, false, 1});
            }
        }
    }
    // Fat characters go to floors of their own first, then double up.
    std::vector<int> floors;
    for (int f = 0; f < recipe.Floors; ++f) floors.push_back(f);
    rng.Shuffle(floors);
    for (int k = 0; k < recipe.FatCharacters; ++k) {
        bool placed = false;
        for (int tries = 0; tries < recipe.Floors && !placed; ++tries) {
            // Starting at k spreads the fat units: with 4 floors, k = 0 to 3 try a different floor
            // first and k = 4 returns to the first one. A floor without room passes the unit on to
            // the next in the list.
            const int f = floors[static_cast<size_t>((k + tries) % recipe.Floors)];
            std::vector<Spot> spots;
            // A spot needs two neighbouring singles in one part. In a part of 4 places, a fat unit
            // on places 1 and 2 leaves singles on 0 and 3, which form no pair.
            for (int p = 0; p < parts; ++p)
                for (int i = 0; i + 1 < recipe.PlacesPerPart; ++i) {
                    const Spot a{f, p, i}, b{f, p, i + 1};
                    if (plan._units[size_t(plan.At(a))].Size == 1 &&
                        plan._units[size_t(plan.At(b))].Size == 1)
                        spots.push_back(a);
                }
            // Pick needs a non-empty list, because Below(0) would take a remainder by zero.
            if (spots.empty()) continue;
            const Spot s = rng.Pick(spots);
            const int fat = static_cast<int>(plan._units.size());
            // The fat unit has its floor's category, so the floor is still complete after the
            // replacement.
            plan._units.push_back({plan._floorCategories[size_t(f)], false, 2});
            plan.At(s) = fat;
            plan.At({s.Floor, s.Part, s.Place + 1}) = fat;
            placed = true;
        }
        if (!placed)
            throw std::invalid_argument(
                fmt::format("{}: {} fat characters do not fit on {} floors of {} places per part; use fewer "
                            "fat characters or "
                            "wider parts",
                            recipe.Name, recipe.FatCharacters, recipe.Floors, recipe.PlacesPerPart));
    }
    return plan;
}

BoardPlan::Spot BoardPlan::HeadOf(Spot s) const {
    const int u = At(s);
    // Both places of a fat unit hold the same index, so a match on the left means s is the second
    // half. In a part holding 4, 9, 9, 5 with 9 fat, place 2 moves to 1 and place 1 stays.
    if (_units[size_t(u)].Size == 2 && s.Place > 0 && At({s.Floor, s.Part, s.Place - 1}) == u) s.Place -= 1;
    return s;
}

BoardPlan::Spot BoardPlan::RandomSpot(int floor, Rng& rng) const {
    const auto& parts = _cells[size_t(floor)];
    const int part = rng.Below(static_cast<int>(parts.size()));
    return {floor, part, rng.Below(static_cast<int>(parts[size_t(part)].size()))};
}

// Collects every spot on the floor that can take the unit, then picks one evenly. Nothing is
// changed when it returns false, so callers can simply try again.
bool BoardPlan::SwapWithFloor(Spot from, int floor, Rng& rng) {
    const Spot head = HeadOf(from);
    const int u = At(head);
    const Unit unit = _units[size_t(u)];
    // Units alike in category and hidden state would trade places without a visible change, so
    // they don't count as partners.
    auto differs = [&](int v) {
        return _units[size_t(v)].Category != unit.Category || _units[size_t(v)].Hidden != unit.Hidden;
    };
    std::vector<Spot> candidates;
    const auto& parts = _cells[size_t(floor)];
    for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
        const auto& places = parts[size_t(p)];
        for (int i = 0; i < static_cast<int>(places.size()); ++i) {
            const int v = places[size_t(i)];
            if (unit.Size == 1) {
                if (_units[size_t(v)].Size == 1 && differs(v)) candidates.push_back({floor, p, i});
                continue;
            }
            // A fat unit trades places with another fat one or with two single neighbours.
            if (i + 1 >= static_cast<int>(places.size())) continue;
            const int w = places[size_t(i + 1)];
            // A single's index stands in one place only, so equal neighbours mean a whole fat unit
            // starting at i. Pairs that would cut a fat unit in half fail both this test and the
            // next.
            const bool fatHere = v == w;
            const bool twoSingles = _units[size_t(v)].Size == 1 && _units[size_t(w)].Size == 1;
            if ((fatHere && differs(v)) || (twoSingles && (differs(v) || differs(w))))
                candidates.push_back({floor, p, i});
        }
    }
    if (candidates.empty()) return false;
    const Spot to = rng.Pick(candidates);
    if (unit.Size == 1) {
        std::swap(At(head), At(to));
        return true;
    }
    const Spot head2{head.Floor, head.Part, head.Place + 1}, to2{to.Floor, to.Part, to.Place + 1};
    // Both indices are read before being overwritten and keep their order: 7, 7 traded with 3, 4
    // leaves 3, 4 here and 7, 7 there. If x and y are one fat unit, it stays whole.
    const int x = At(to), y = At(to2);
    At(to) = u;
    At(to2) = u;
    At(head) = x;
    At(head2) = y;
    return true;
}

void BoardPlan::Shuffle(int swaps, Rng& rng) {
    const int floors = FloorCount();
    if (floors < 2) return;
    for (int s = 0; s < swaps; ++s) {
        // A try fails when the other floor has no suitable partner; after 8 failures this exchange
        // is dropped, so the loop always ends.
        for (int tries = 0; tries < 8; ++tries) {
            const int f1 = rng.Below(floors);
            int f2 = rng.Below(floors - 1);
            // Skips f1 without a redraw: with 4 floors and f1 = 1, draws 0, 1, 2 become 0, 2, 3,
            // each equally likely.
            if (f2 >= f1) f2 += 1;
            if (SwapWithFloor(RandomSpot(f1, rng), f2, rng)) break;
        }
    }
}

void BoardPlan::BreakCompleteFloors(Rng& rng) {
    const int floors = FloorCount();
    // At least two floors are needed, since Below(floors - 1) can't draw from zero. The limit of
    // 64 tries ends the loop even if a floor stays complete.
    for (int f = 0; f < floors && floors >= 2; ++f)
        for (int tries = 0; tries < 64 && IsFloorComplete(f); ++tries) {
            int f2 = rng.Below(floors - 1);
            if (f2 >= f) f2 += 1;
            SwapWithFloor(RandomSpot(f, rng), f2, rng);
        }
}

void BoardPlan::Hide(int count, Rng& rng) {
    std::vector<int> singles;
    for (size_t u = 0; u < _units.size(); ++u)
        if (_units[u].Size == 1) singles.push_back(static_cast<int>(u));
    if (count > static_cast<int>(singles.size()))
        throw std::invalid_argument(fmt::format(
            "{} hidden characters asked for but the board has {} single characters", count, singles.size()));
    rng.Shuffle(singles);
    for (int i = 0; i < count; ++i) _units[size_t(singles[size_t(i)])].Hidden = true;
}

bool BoardPlan::IsFloorComplete(int floor) const {
    const Category category = _floorCategories[size_t(floor)];
    // A hidden unit makes the floor incomplete even when its real category matches.
    for (const auto& part : _cells[size_t(floor)])
        for (int u : part)
            if (_units[size_t(u)].Category != category || _units[size_t(u)].Hidden) return false;
    return true;
}

Core::LevelTemplate BoardPlan::ToTemplate(const LevelLayout& layout, int cabinPlaces,
                                          int closedPlaces) const {
    Core::LevelTemplate t;
    std::map<int, int> characterOf;  // unit -> index in t.Characters, in order of first place
    for (int f = 0; f < FloorCount(); ++f) {
        Core::LevelTemplate::FloorEntry floor;
        floor.Category = _floorCategories[size_t(f)];
        floor.Position = layout.FloorPosition(f);
        const auto& parts = _cells[size_t(f)];
        for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
            Core::LevelTemplate::PartEntry part;
            part.Location = layout.LocationOf(p);
            part.Position = layout.PartPosition(p);
            part.Width = layout.PartWidth();
            for (int i = 0; i < static_cast<int>(parts[size_t(p)].size()); ++i) {
                const int u = parts[size_t(p)][size_t(i)];
                // The second place of a fat unit finds the entry made by its first, so both places
                // point to one character. Character indices follow reading order and generally
                // differ from unit indices.
                auto [it, isNew] = characterOf.emplace(u, static_cast<int>(t.Characters.size()));
                if (isNew) {
                    const Unit& unit = _units[size_t(u)];
                    Core::LevelTemplate::CharacterEntry c;
                    c.Kind = Core::CharacterKind::Simple;
                    // The real category of a hidden character survives only in PreviousCategory;
                    // for others that field is None.
                    c.Category = unit.Hidden ? Category::Unknown : unit.Category;
                    c.PreviousCategory = unit.Hidden ? unit.Category : Category::None;
                    c.Size = unit.Size;
                    t.Characters.push_back(c);
                }
                part.Places.push_back({layout.PlacePosition(p, i), it->second});
            }
            floor.Parts.push_back(std::move(part));
        }
        t.Floors.push_back(std::move(floor));
    }
    Core::LevelTemplate::ElevatorEntry cabin;
    cabin.Kind = Core::ElevatorKind::Simple;
    cabin.Side = layout.Side();
    cabin.Width = layout.CabinWidth();
    cabin.Position = layout.CabinPosition();
    // The last closedPlaces places get the flag set: with 6 places and 2 closed, those are 4 and
    // 5. All of them start without a character.
    for (int i = 0; i < cabinPlaces; ++i)
        cabin.Places.push_back({layout.CabinPlacePosition(i), i >= cabinPlaces - closedPlaces, std::nullopt});
    t.Elevators.push_back(std::move(cabin));
    return t;
}

}  // namespace Halvex::ContentTool::detail

#pragma once
// BoardPlan: the generator's draft of a board before it becomes a level template: each floor's
// category and, per floor, part and place, which character stands there. Characters are units; a
// fat one fills two adjacent places of one part. A plan starts sorted (every floor full of its own
// category) and is shuffled by swapping units between floors, so every category keeps exactly as
// many places' worth of characters as its floor has places. A plain value.

#include <vector>

#include "game/core/board/Category.h"
#include "game/flow/content/LevelTemplate.h"

namespace Halvex::ContentTool {
struct LevelRecipe;
class LevelLayout;
}  // namespace Halvex::ContentTool

namespace Halvex::ContentTool::detail {

class Rng;

class BoardPlan {
public:
    struct Unit {
        Core::Category Category = Core::Category::Group1;
        bool Hidden = false;
        int Size = 1;
    };

    // Every floor full of its own category (distinct categories drawn at random), with the recipe's
    // fat characters on floors of their own where there are enough floors. Throws
    // std::invalid_argument when the fat characters do not fit.
    static BoardPlan Sorted(const LevelRecipe& recipe, Rng& rng);

    // `swaps` exchanges of units between two floors; each one changes what stands where.
    void Shuffle(int swaps, Rng& rng);
    // Swaps units out of every floor that is still full of its own category.
    void BreakCompleteFloors(Rng& rng);
    // Hides `count` single characters (category Unknown, the real one kept). Throws
    // std::invalid_argument when there are fewer single characters.
    void Hide(int count, Rng& rng);

    bool IsFloorComplete(int floor) const;
    int FloorCount() const { return static_cast<int>(_cells.size()); }
    Core::LevelTemplate ToTemplate(const LevelLayout& layout, int cabinPlaces, int closedPlaces) const;

private:
    struct Spot {
        int Floor, Part, Place;  // a fat unit's spot is its first place
    };
    int& At(const Spot& s) { return _cells[size_t(s.Floor)][size_t(s.Part)][size_t(s.Place)]; }
    int At(const Spot& s) const { return _cells[size_t(s.Floor)][size_t(s.Part)][size_t(s.Place)]; }
    // The spot of a unit standing on `s` (for a fat one, its first place).
    Spot HeadOf(Spot s) const;
    // Swaps the unit at `from` with a unit (or two adjacent singles, for a fat one) of `floor` that
    // differs from it; false when the floor has none.
    bool SwapWithFloor(Spot from, int floor, Rng& rng);
    Spot RandomSpot(int floor, Rng& rng) const;

    std::vector<Core::Category> _floorCategories;
    std::vector<std::vector<std::vector<int>>> _cells;  // [floor][part][place] -> unit
    std::vector<Unit> _units;
};

}  // namespace Halvex::ContentTool::detail

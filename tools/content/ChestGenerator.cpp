#include "tools/content/ChestGenerator.h"

#include <map>

#include "tools/content/ChestSolver.h"
#include "tools/content/RouteLevelGenerator.h"
#include "tools/content/detail/Rng.h"

namespace Halvex::ContentTool {

using Core::Category;
using Core::CharacterKind;
using Core::LevelTemplate;

namespace {

struct Drawn {
    Category Lock;
    Category Next;
    int Coins;
};

// The chests along a route: each lock takes the key in hand when the bearer reaches it; now and
// then a chest inside a floor swaps the key, and the last of each floor always hands over the key
// of the next floor on the route (a group other than the one in hand).
std::vector<std::vector<Drawn>> DrawChests(const LevelRecipe& r, const std::vector<int>& route,
                                           Category first, detail::Rng& rng) {
    std::vector<std::vector<Drawn>> chests(static_cast<size_t>(r.Floors));
    auto other = [&](Category key) {
        Category next = key;
        while (next == key) next = RouteLevelGenerator::Group(rng.Below(12));
        return next;
    };
    Category key = first;
    for (size_t i = 0; i < route.size(); ++i) {
        const int count = 1 + rng.Below(r.ChestsPerFloor);
        for (int c = 0; c < count; ++c) {
            const bool last = c == count - 1;
            Drawn d{key, Category::Unknown, 10 + 5 * rng.Below(5)};
            if ((last && i + 1 < route.size()) || (!last && rng.Below(3) == 0)) d.Next = other(key);
            chests[static_cast<size_t>(route[i])].push_back(d);
            if (d.Next != Category::Unknown) key = d.Next;
        }
    }
    return chests;
}

// The keys renamed Group1, Group2, … in the order the bearer meets them along the route, his own
// first. Renaming keys alike changes no lock's fit, so the level stays the same puzzle.
void RenameKeysInOrder(Category& key, std::vector<std::vector<Drawn>>& chests,
                       const std::vector<int>& route) {
    std::map<Category, Category> renamed;
    auto rename = [&renamed](Category c) {
        if (c == Category::Unknown) return c;
        const auto [it, added] =
            renamed.try_emplace(c, RouteLevelGenerator::Group(static_cast<int>(renamed.size())));
        return it->second;
    };
    key = rename(key);
    for (int floor : route)
        for (Drawn& d : chests[static_cast<size_t>(floor)]) {
            d.Lock = rename(d.Lock);
            d.Next = rename(d.Next);
        }
}

// The board of one draw: the bearer with the first key; each other floor's chests, in the order
// they are opened, with their drawn locks, next keys and coins.
LevelTemplate MakeBoard(const LevelRecipe& r, const LevelLayout& layout, Category key,
                        const std::vector<std::vector<Drawn>>& chests) {
    LevelTemplate::CharacterEntry bearer;
    bearer.Kind = CharacterKind::ChestPlayer;
    bearer.Category = key;
    std::vector<std::vector<LevelTemplate::CharacterEntry>> entries(chests.size());
    for (size_t f = 1; f < chests.size(); ++f)
        for (const Drawn& drawn : chests[f]) {
            LevelTemplate::CharacterEntry chest;
            chest.Kind = CharacterKind::Chest;
            chest.Category = drawn.Lock;
            chest.NextCategory = drawn.Next;
            chest.Reward = {Core::RewardType::Money, drawn.Coins};
            entries[f].push_back(chest);
        }
    return RouteLevelGenerator::MakeBoard(r, layout, bearer, entries, Core::ElevatorKind::Chest);
}

}  // namespace

GeneratedLevel ChestGenerator::Generate(const LevelRecipe& r, uint64_t seed) const {
    return RouteLevelGenerator(_content, Core::LevelType::Chest, "chests")
        .Generate(
            r, seed,
            [&r](const LevelLayout& layout, const std::vector<int>& route, detail::Rng& rng) {
                Category key = RouteLevelGenerator::Group(rng.Below(12));
                auto chests = DrawChests(r, route, key, rng);
                if (r.KeysInOrder) RenameKeysInOrder(key, chests, route);
                return MakeBoard(r, layout, key, chests);
            },
            &RouteLevelGenerator::ProveWith<ChestSolver>);
}

}  // namespace Halvex::ContentTool

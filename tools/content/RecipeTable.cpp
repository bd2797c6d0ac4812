#include "tools/content/RecipeTable.h"

#include <fmt/format.h>

namespace Halvex::ContentTool {

namespace {

std::vector<LevelRecipe> Number(std::vector<LevelRecipe> rows, Core::LevelSequenceName sequence,
                                const char* prefix) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].Sequence = sequence;
        rows[i].Index = static_cast<int>(i);
        rows[i].Name = fmt::format("{}-{:03}", prefix, i + 1);
    }
    return rows;
}

// Every fifth level of the main line is a special one: the tower levels at 005, 015, …, 095 and
// the chest levels at 010, 020, …, 100.

// The main line, in play order. Bands of ten add a floor or two; a new idea comes alone on the
// level that teaches it, and joins the mix after. The slack over the optimum shrinks from 4 to 1.
std::vector<LevelRecipe> DefaultRows() {
    return {
        // 001–010: first steps, one idea at a time.
        Plain(2, 2, 2).Moves(2, 2).WithSlack(4).Teach("tap a floor to send the cabin; one trip up, one back"),
        Plain(2, 3, 3).Moves(2, 3).WithSlack(4).Teach(
            "riders of a floor's own kind trade places with its strangers"),
        Plain(3, 2, 2).Moves(3, 4).WithSlack(4).Teach("three floors: the order of the trips matters"),
        Plain(3, 3, 3).Moves(3, 5).WithSlack(4),
        TowerOf(3, 1, 3).Teach("a tower: beat weaker enemies first and grow stronger"),
        Plain(3, 3, 3).Fat(1).Moves(3, 5).WithSlack(4).Teach(
            "a fat character takes two places and rides as a pair"),
        Plain(4, 3, 3).Moves(4, 6).WithSlack(4).Teach("four floors"),
        Plain(3, 3, 3).Hidden(2).Moves(3, 6).WithSlack(4).Teach(
            "hidden characters (\"?\") show their kind when they move"),
        Plain(4, 3, 3).Moves(5, 7).WithSlack(4),
        ChestOf(4, 1).FirstKeysInOrder().Teach(
            "a chest level: open each lock with its key; a chest may hand over the next key"),
        // 011–020: a locked cabin place, a clock, the other side, wider floors.
        Plain(3, 3, 3).Closed(1).Moves(3, 6).WithSlack(4).Teach(
            "a locked cabin place; the level is won without unlocking it"),
        Plain(4, 3, 3).Timed(3.0f).Moves(4, 7).WithSlack(4).Teach("a time limit"),
        Plain(4, 3, 3).ShaftRight().Moves(5, 7).WithSlack(4).Teach("the shaft on the right"),
        Plain(4, 4, 4).Moves(5, 7).WithSlack(4).Teach("floors of four and a cabin of four"),
        TowerOf(4, 1, 3),
        Plain(3, 2, 4).BothSides().Moves(4, 6).WithSlack(4).Teach("floors on both sides of a middle shaft"),
        Plain(5, 3, 3).Moves(6, 8).WithSlack(4).Teach("five floors"),
        Plain(4, 4, 4).Fat(2).Moves(5, 7).WithSlack(4),
        Plain(4, 3, 3).Hidden(3).Moves(5, 8).WithSlack(4),
        ChestOf(4, 2),
        // 021–030: five floors, two ideas at once.
        Plain(5, 4, 4).Moves(7, 10).WithSlack(3),
        Plain(5, 3, 3).Closed(1).Moves(7, 10).WithSlack(3),
        Plain(5, 4, 4).Fat(1).Hidden(2).Moves(7, 10).WithSlack(3).Teach("fat and hidden characters together"),
        Plain(5, 4, 4).Timed(2.5f).Moves(7, 10).WithSlack(3),
        TowerOf(5, 2, 4),
        Plain(4, 3, 4).BothSides().Moves(6, 9).WithSlack(3),
        Plain(5, 4, 3).Moves(7, 10).WithSlack(3).Teach("a cabin smaller than the floors"),
        Plain(5, 4, 4).ShaftRight().Fat(2).Moves(7, 10).WithSlack(3),
        Plain(6, 3, 3).Moves(8, 11).WithSlack(3).Teach("six floors"),
        ChestOf(5, 2),
        // 031–040: six floors; the slack tightens to 2.
        Plain(6, 4, 4).Moves(8, 11).WithSlack(3),
        Plain(6, 4, 4).Hidden(3).Moves(8, 11).WithSlack(3),
        Plain(5, 4, 4).Closed(1).Fat(1).Moves(7, 10).WithSlack(3),
        Plain(5, 3, 4).BothSides().Hidden(2).Moves(7, 10).WithSlack(3),
        TowerOf(6, 2, 4),
        Plain(6, 4, 4).Timed(2.2f).Moves(8, 11).WithSlack(3),
        Plain(6, 5, 4).Moves(8, 11).WithSlack(3).Teach("floors of five"),
        Plain(6, 4, 4).ShaftRight().Fat(2).Moves(8, 11).WithSlack(3),
        Plain(6, 4, 3).Moves(8, 11).WithSlack(3),
        ChestOf(6, 2),
        // 041–050: seven floors.
        Plain(7, 4, 4).Moves(10, 13).WithSlack(3).Teach("seven floors"),
        Plain(7, 4, 4).Hidden(3).Moves(10, 13).WithSlack(3),
        Plain(6, 3, 4).BothSides().Fat(2).Moves(9, 12).WithSlack(3),
        Plain(7, 4, 4).Closed(1).Moves(10, 13).WithSlack(3),
        TowerOf(7, 2, 5),
        Plain(7, 5, 5).Moves(10, 13).WithSlack(3),
        Plain(7, 4, 4).Timed(2.0f).Fat(1).Moves(10, 13).WithSlack(3),
        Plain(7, 4, 4).ShaftRight().Hidden(4).Moves(10, 13).WithSlack(3),
        Plain(7, 4, 3).Moves(10, 13).WithSlack(3),
        ChestOf(7, 3),
        // 051–060: eight floors.
        Plain(8, 4, 4).Moves(11, 14).WithSlack(2).Teach("eight floors"),
        Plain(8, 4, 4).Fat(2).Moves(11, 14).WithSlack(2),
        Plain(7, 3, 4).BothSides().Hidden(3).Moves(10, 13).WithSlack(2),
        Plain(8, 4, 4).Closed(1).Hidden(2).Moves(11, 14).WithSlack(2),
        TowerOf(8, 2, 5),
        Plain(8, 5, 4).Timed(1.8f).Moves(11, 14).WithSlack(2),
        Plain(8, 4, 4).ShaftRight().Fat(2).Hidden(2).Moves(11, 14).WithSlack(2),
        Plain(8, 4, 3).Moves(11, 14).WithSlack(2),
        Plain(8, 3, 4).BothSides().Moves(11, 14).WithSlack(2),
        ChestOf(8, 3),
        // 061–070: nine floors; the slack tightens to 1.
        Plain(9, 4, 4).Moves(12, 15).WithSlack(2).Teach("nine floors"),
        Plain(9, 4, 4).Hidden(4).Moves(12, 15).WithSlack(2),
        Plain(9, 4, 4).Fat(2).Closed(1).Moves(12, 15).WithSlack(2),
        Plain(8, 3, 5).BothSides().Fat(2).Moves(11, 14).WithSlack(2),
        TowerOf(9, 3, 6),
        Plain(9, 4, 4).Timed(1.8f).Moves(12, 15).WithSlack(2),
        Plain(9, 5, 5).ShaftRight().Moves(12, 15).WithSlack(2),
        Plain(9, 4, 3).Hidden(2).Moves(12, 15).WithSlack(2),
        Plain(9, 4, 4).Fat(3).Moves(12, 15).WithSlack(2),
        ChestOf(8, 3),
        // 071–080: ten floors.
        Plain(10, 4, 4).Moves(13, 16).WithSlack(2).Teach("ten floors"),
        Plain(10, 4, 4).Hidden(4).Moves(13, 16).WithSlack(2),
        Plain(9, 3, 4).BothSides().Closed(1).Moves(12, 15).WithSlack(2),
        Plain(10, 4, 4).Fat(2).Moves(13, 16).WithSlack(2),
        TowerOf(10, 3, 6),
        Plain(10, 5, 5).Timed(1.7f).Moves(13, 16).WithSlack(2),
        Plain(10, 4, 4).ShaftRight().Closed(1).Hidden(3).Moves(13, 16).WithSlack(2),
        Plain(10, 4, 3).Moves(13, 16).WithSlack(2),
        Plain(10, 3, 5).BothSides().Fat(2).Hidden(2).Moves(13, 16).WithSlack(2),
        ChestOf(9, 3),
        // 081–090: eleven floors.
        Plain(11, 4, 4).Moves(14, 17).WithSlack(2).Teach("eleven floors"),
        Plain(11, 4, 4).Hidden(5).Moves(14, 17).WithSlack(2),
        Plain(11, 4, 4).Fat(3).Moves(14, 17).WithSlack(2),
        Plain(10, 3, 4).BothSides().Closed(1).Hidden(3).Moves(13, 16).WithSlack(2),
        TowerOf(11, 3, 8),
        Plain(11, 5, 5).Timed(1.6f).Fat(2).Moves(14, 17).WithSlack(2),
        Plain(11, 4, 4).ShaftRight().Moves(14, 17).WithSlack(2),
        Plain(11, 4, 3).Hidden(3).Moves(14, 17).WithSlack(2),
        Plain(11, 4, 5).Closed(1).Fat(2).Moves(14, 17).WithSlack(2),
        ChestOf(10, 3),
        // 091–100: twelve floors, the tallest building.
        Plain(12, 4, 4).Moves(15, 18).WithSlack(1).Teach("twelve floors"),
        Plain(12, 4, 4).Hidden(5).Moves(15, 18).WithSlack(1),
        Plain(12, 3, 4).BothSides().Fat(3).Moves(15, 18).WithSlack(1),
        Plain(12, 4, 4).Closed(1).Moves(15, 18).WithSlack(1),
        TowerOf(12, 3, 8),
        Plain(12, 5, 5).Timed(1.5f).Moves(15, 18).WithSlack(1),
        Plain(12, 4, 4).ShaftRight().Fat(2).Hidden(3).Moves(15, 18).WithSlack(1),
        Plain(12, 4, 3).Moves(15, 18).WithSlack(1),
        Plain(12, 4, 6).BothSides().Hidden(4).Closed(2).Moves(15, 18).WithSlack(1),
        ChestOf(11, 3),
    };
}

// The bonus line, offered between main-line levels: mostly two-sided buildings with wider cabins,
// a little easier than the main line at the same height.
std::vector<LevelRecipe> BonusRows() {
    return {
        Plain(3, 2, 4).BothSides().Moves(3, 5).WithSlack(4),
        Plain(4, 3, 3).ShaftRight().Moves(4, 6).WithSlack(4),
        Plain(3, 2, 4).BothSides().Fat(1).Hidden(2).Moves(4, 6).WithSlack(4),
        Plain(4, 2, 4).BothSides().Moves(5, 7).WithSlack(3),
        Plain(4, 3, 4).Hidden(3).Moves(5, 7).WithSlack(3),
        Plain(4, 2, 5).BothSides().Closed(1).Moves(5, 8).WithSlack(3),
        Plain(5, 3, 4).BothSides().Timed(2.5f).Moves(6, 9).WithSlack(3),
        Plain(5, 4, 4).ShaftRight().Fat(2).Moves(6, 9).WithSlack(3),
        Plain(5, 2, 4).BothSides().Hidden(3).Moves(6, 9).WithSlack(3),
        Plain(6, 4, 4).Moves(7, 10).WithSlack(3),
        Plain(5, 3, 5).BothSides().Fat(2).Moves(7, 10).WithSlack(3),
        Plain(6, 3, 4).BothSides().Closed(1).Moves(7, 10).WithSlack(2),
        Plain(6, 4, 4).Hidden(4).Timed(2.0f).Moves(8, 11).WithSlack(2),
        Plain(6, 3, 5).BothSides().Moves(8, 11).WithSlack(2),
        Plain(7, 4, 4).ShaftRight().Fat(2).Moves(8, 11).WithSlack(2),
        Plain(7, 3, 4).BothSides().Hidden(3).Moves(9, 12).WithSlack(2),
        Plain(7, 4, 5).Closed(1).Hidden(2).Moves(9, 12).WithSlack(2),
        Plain(8, 3, 5).BothSides().Fat(2).Moves(9, 12).WithSlack(2),
        Plain(8, 4, 4).Timed(1.8f).Moves(10, 13).WithSlack(2),
        Plain(8, 3, 6).BothSides().Hidden(4).Closed(1).Moves(10, 13).WithSlack(2),
    };
}

// The duels, drawn at random for each match: small to middling one-sided boards, so a match lasts
// about a minute. Every board keeps plain characters and an open cabin, so the opponent's rule
// always has a floor to deliver to. No move limit applies in a duel; MaxSteps only shows the pace.
LevelRecipe Duel(int floors, int places, int cabin) {
    return Plain(floors, places, cabin).WithSlack(4).AgainstOpponent();
}

std::vector<LevelRecipe> DuelRows() {
    return {
        Duel(3, 3, 3).Moves(3, 5),  Duel(4, 3, 3).Moves(4, 6),  Duel(4, 3, 3).Moves(5, 7),
        Duel(4, 4, 4).Moves(4, 6),  Duel(5, 3, 3).Moves(5, 7),  Duel(5, 3, 3).Moves(6, 8),
        Duel(5, 4, 4).Moves(5, 8),  Duel(4, 4, 3).Moves(5, 7),  Duel(5, 4, 4).Moves(6, 9),
        Duel(6, 3, 3).Moves(6, 9),  Duel(6, 3, 3).Moves(7, 10), Duel(6, 4, 4).Moves(7, 10),
        Duel(5, 4, 3).Moves(6, 9),  Duel(6, 4, 4).Moves(8, 11), Duel(7, 3, 3).Moves(7, 10),
        Duel(7, 4, 4).Moves(8, 11), Duel(6, 4, 3).Moves(7, 10), Duel(7, 4, 4).Moves(9, 12),
        Duel(7, 3, 4).Moves(8, 11), Duel(8, 4, 4).Moves(9, 12),
    };
}

// The tournament's ten stages, played against the clock: one-sided boards that grow a floor every
// other stage, with a few of the main line's ideas mixed in and no clock of their own (the total
// play time is what counts), so ten of them fit well inside the first place's three minutes.
std::vector<LevelRecipe> TournamentRows() {
    return {
        Plain(3, 3, 3).Moves(3, 5).WithSlack(4),
        Plain(4, 3, 3).Moves(4, 6).WithSlack(4),
        Plain(4, 3, 3).Hidden(2).Moves(4, 6).WithSlack(4),
        Plain(4, 4, 4).Moves(5, 7).WithSlack(3),
        Plain(4, 3, 3).ShaftRight().Fat(1).Moves(5, 7).WithSlack(3),
        Plain(5, 3, 3).Moves(5, 8).WithSlack(3),
        Plain(3, 2, 4).BothSides().Moves(4, 6).WithSlack(3),
        Plain(5, 4, 4).Closed(1).Moves(6, 9).WithSlack(3),
        Plain(5, 3, 4).Hidden(3).Moves(6, 9).WithSlack(3),
        Plain(6, 4, 4).Fat(2).Moves(7, 10).WithSlack(3),
    };
}

}  // namespace

const std::vector<LevelRecipe>& RecipeTable::Tournament() {
    static const std::vector<LevelRecipe> rows =
        Number(TournamentRows(), Core::LevelSequenceName::Tournament, "tournament");
    return rows;
}

const std::vector<LevelRecipe>& RecipeTable::Duel() {
    static const std::vector<LevelRecipe> rows = Number(DuelRows(), Core::LevelSequenceName::PvP, "duel");
    return rows;
}

// Three floors and a few moves: the first duel teaches that both cabins sort the same floors.
const LevelRecipe& RecipeTable::DuelTutorial() {
    static const LevelRecipe recipe = [] {
        LevelRecipe r = Plain(3, 2, 2).Moves(3, 4).WithSlack(4).AgainstOpponent().Teach(
            "the first duel: both cabins sort the same floors, and the side that fills more floors wins");
        r.Sequence = Core::LevelSequenceName::PvP;
        r.Index = -1;
        r.Name = "duel-tutorial";
        return r;
    }();
    return recipe;
}

const std::vector<LevelRecipe>& RecipeTable::Default() {
    static const std::vector<LevelRecipe> rows =
        Number(DefaultRows(), Core::LevelSequenceName::Default, "default");
    return rows;
}

const std::vector<LevelRecipe>& RecipeTable::Bonus() {
    static const std::vector<LevelRecipe> rows = Number(BonusRows(), Core::LevelSequenceName::Bonus, "bonus");
    return rows;
}

std::vector<LevelRecipe> RecipeTable::All() {
    std::vector<LevelRecipe> all = Default();
    all.insert(all.end(), Bonus().begin(), Bonus().end());
    all.insert(all.end(), Duel().begin(), Duel().end());
    all.insert(all.end(), Tournament().begin(), Tournament().end());
    all.push_back(DuelTutorial());
    return all;
}

const LevelRecipe* RecipeTable::Find(std::string_view name) {
    for (const auto* list : {&Default(), &Bonus(), &Duel(), &Tournament()})
        for (const auto& r : *list)
            if (r.Name == name) return &r;
    if (name == DuelTutorial().Name) return &DuelTutorial();
    return nullptr;
}

}  // namespace Halvex::ContentTool

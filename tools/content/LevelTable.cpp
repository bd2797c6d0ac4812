/*
 * Turns level recipes into text for people to read: one padded line for a single recipe, or a
 * Markdown table with one row per band of neighbouring recipes. The table walks the recipes once,
 * gathers extremes, shapes and feature counts from each band, and takes the optimum and slack from
 * the generated level at the same index. Both outputs share the small formatters below, and no
 * state is kept between calls.
 */
#include "tools/content/LevelTable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

namespace Halvex::ContentTool {

namespace {

// Equal ends collapse to one number: (3, 3) gives "3", (3, 5) gives "3–5".
std::string Range(int lo, int hi) {
    return lo == hi ? std::to_string(lo) : fmt::format("{}–{}", lo, hi);
}

// Takes a copy because it sorts. An even count averages the middle pair in whole numbers and adds
// ".5" when their sum is odd: {3, 4} gives 7 / 2 = 3, so "3.5". This relies on values that are not
// negative.
std::string Median(std::vector<int> values) {
    if (values.empty()) return "-";
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n % 2 == 1) return std::to_string(values[n / 2]);
    const int a = values[n / 2 - 1], b = values[n / 2];
    return (a + b) % 2 == 0 ? std::to_string((a + b) / 2) : fmt::format("{}.5", (a + b) / 2);
}

// A centred shaft has two parts per floor, so 3 places per part reads "2×3".
std::string Shape(const LevelRecipe& r) {
    return r.PartsPerFloor() == 2 ? fmt::format("2×{}", r.PlacesPerPart) : std::to_string(r.PlacesPerPart);
}

}  // namespace

std::string LevelTable::Describe(const LevelRecipe& r) {
    // Only departures from the plain recipe are listed; a left shaft or a zero count adds nothing.
    std::vector<std::string> features;
    if (r.Side == Core::ElevatorSide::Center) features.push_back("both sides");
    if (r.Side == Core::ElevatorSide::Right) features.push_back("shaft right");
    if (r.FatCharacters) features.push_back(fmt::format("{} fat", r.FatCharacters));
    if (r.HiddenCharacters) features.push_back(fmt::format("{} hidden", r.HiddenCharacters));
    if (r.ClosedPlaces) features.push_back(fmt::format("{} closed", r.ClosedPlaces));
    if (r.TimeFactor > 0) features.push_back(fmt::format("timed ×{}", r.TimeFactor));
    if (r.Placeholder) features.push_back("stand-in");
    if (r.Tower)
        features.push_back(fmt::format("tower: up to {} {} a floor, the player at level {}",
                                       r.EnemiesPerFloor, r.EnemiesPerFloor == 1 ? "enemy" : "enemies",
                                       r.PlayerLevel));
    if (r.Chest) features.push_back(fmt::format("chests: up to {} a floor", r.ChestsPerFloor));
    if (r.KeysInOrder) features.push_back("keys in order");
    // The widths are minimums: a longer value pushes the rest of the line right and is not cut.
    return fmt::format("{:<12} {:>2} floors, places {:<4} cabin {}  moves {:<6} slack {}  {}{}{}", r.Name,
                       r.Floors, Shape(r), r.CabinPlaces, Range(r.MinMoves, r.MaxMoves), r.Slack,
                       fmt::join(features, ", "), r.Teaches.empty() ? "" : "  — ", r.Teaches);
}

std::string LevelTable::Markdown(const std::vector<LevelRecipe>& recipes,
                                 const std::vector<GeneratedLevel>& levels) {
    std::string out =
        "| levels | floors | places per floor | cabin (closed) | features (levels with it) | median optimum "
        "| median slack |\n"
        "|---|---|---|---|---|---|---|\n";
    // No step in the loop header: the body moves `start` to the end of the band, which holds at
    // least the recipe at `start`. With bands of ten, 23 recipes of one sequence give rows of 10,
    // 10 and 3.
    for (size_t start = 0; start < recipes.size();) {
        // A band is up to ten levels of one catalogue.
        size_t end = start;
        while (end < recipes.size() && end - start < kBand &&
               recipes[end].Sequence == recipes[start].Sequence)
            ++end;
        int floorsLo = 99, floorsHi = 0, cabinLo = 99, cabinHi = 0, closedHi = 0;
        // A set drops repeated shapes and orders them as text, so "10" comes before "2".
        std::set<std::string> shapes;
        std::map<std::string, int> features;  // feature -> levels of the band that have it
        std::vector<int> optimum, slack;
        std::vector<std::string> standIns;
        for (size_t i = start; i < end; ++i) {
            const LevelRecipe& r = recipes[i];
            floorsLo = std::min(floorsLo, r.Floors);
            floorsHi = std::max(floorsHi, r.Floors);
            cabinLo = std::min(cabinLo, r.CabinPlaces);
            cabinHi = std::max(cabinHi, r.CabinPlaces);
            closedHi = std::max(closedHi, r.ClosedPlaces);
            shapes.insert(Shape(r));
            features["both sides"] += r.Side == Core::ElevatorSide::Center;
            features["shaft right"] += r.Side == Core::ElevatorSide::Right;
            features["fat"] += r.FatCharacters > 0;
            features["hidden"] += r.HiddenCharacters > 0;
            features["closed"] += r.ClosedPlaces > 0;
            features["timed"] += r.TimeFactor > 0;
            features["tower"] += r.Tower;
            features["chest"] += r.Chest;
            if (r.Placeholder) standIns.push_back(r.FileName().substr(0, 3));
            // A tower's route visits each enemy floor once and has no move budget.
            if (i < levels.size() && !r.Tower && !r.Chest) {
                // Slack is measured on the finished record, not read from the recipe. A band that
                // adds nothing here shows "-" for both medians.
                optimum.push_back(levels[i].Settings.StepsToSolve);
                slack.push_back(levels[i].Settings.MaxSteps - levels[i].Settings.StepsToSolve);
            }
        }
        std::vector<std::string> present;
        // This list fixes the order in the row, and its names must match the keys counted above: a
        // misspelt one would read as zero and drop out silently.
        for (const char* name :
             {"tower", "chest", "fat", "hidden", "closed", "timed", "both sides", "shaft right"})
            if (features[name] > 0) present.push_back(fmt::format("{} {}", name, features[name]));
        std::string featureText = present.empty() ? "plain" : fmt::format("{}", fmt::join(present, ", "));
        if (!standIns.empty()) featureText += fmt::format("; stand-ins at {}", fmt::join(standIns, ", "));
        // The file numbers come from the band's first and last recipes, so they describe the band
        // only if the recipes arrive in catalogue order.
        out += fmt::format("| {} {}–{} | {} | {} | {}{} | {} | {} | {} |\n", recipes[start].Folder(),
                           recipes[start].FileName().substr(0, 3), recipes[end - 1].FileName().substr(0, 3),
                           Range(floorsLo, floorsHi), fmt::join(shapes, ", "), Range(cabinLo, cabinHi),
                           closedHi ? fmt::format(" (≤{})", closedHi) : "", featureText, Median(optimum),
                           Median(slack));
        start = end;
    }
    return out;
}

}  // namespace Halvex::ContentTool

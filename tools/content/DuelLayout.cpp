/*
 * Rewrites a finished one-cabin board in place as a duel. It first shifts everything so the floors
 * stand at x = 0, then copies the player's cabin and negates its x values; the mirroring is only
 * right after that shift.
 */
#include "tools/content/DuelLayout.h"

#include <stdexcept>

#include "game/flow/content/LevelSettings.h"
#include "tools/content/LevelLayout.h"

namespace Halvex::ContentTool {

void DuelLayout::Apply(Core::LevelSettings& settings, const LevelLayout& layout) {
    Core::LevelTemplate& t = settings.Prefab;
    if (layout.Side() != Core::ElevatorSide::Left || t.Elevators.size() != 1)
        throw std::invalid_argument(
            "a duel is made from a board with one cabin left of the floors; drop ShaftRight and "
            "BothSides from the recipe");
    const float floorX = layout.PartPosition(0).x;
    for (auto& floor : t.Floors)
        for (auto& part : floor.Parts) part.Position.x -= floorX;
    Core::LevelTemplate::ElevatorEntry& player = t.Elevators[0];
    player.Position.x -= floorX;
    player.Ai = false;

    // With part 0 at x = 1 and the cabin at x = -2, the shift leaves the player at -3 and puts
    // this copy at 3. It is a separate value because push_back may move the entries and leave the
    // player reference dangling.
    Core::LevelTemplate::ElevatorEntry opponent = player;
    opponent.Side = Core::ElevatorSide::Right;
    opponent.Position.x = -player.Position.x;
    opponent.Ai = true;
    for (auto& place : opponent.Places) {
        place.Position.x = -place.Position.x;  // the mirror image: place 0 at the far right
        place.Character.reset();
        place.Closed = false;
    }
    t.Elevators.push_back(std::move(opponent));
    settings.Type = Core::LevelType::Duel;
    settings.Sequence = Core::LevelSequenceName::PvP;
}

}  // namespace Halvex::ContentTool

/*
 * Works out end-of-level coins from the level's type, and decides from a zero-based level index
 * which offers are due. The random results come from the generator passed in, and no state is
 * kept.
 */
#include "game/ui/screens/LevelPayout.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "game/core/board/Elevator.h"
#include "game/core/board/Level.h"
#include "game/core/special/IMoneyCollector.h"
#include "game/flow/content/LevelSettings.h"

namespace Halvex::FrameworkUI::HyperCasual {

int32_t LevelPayout::Plain(const Core::Level* level, Engine::Random& random) {
    // A null level or one without settings counts as Simple. The Chest case can therefore
    // dereference `level`, as that type is only reached with a level present.
    const Core::LevelType type = level && level->Settings ? level->Settings->Type : Core::LevelType::Simple;
    switch (type) {
        case Core::LevelType::Bonus:
            return kBonusLevelCoins;
        case Core::LevelType::Chest:
            return CollectedCoins(*level);
        default:
            // The upper bound is exclusive, hence the + 1 that lets 30 be drawn.
            return random.Range(kMinLevelCoins, kMaxLevelCoins + 1);
    }
}

int32_t LevelPayout::CollectedCoins(const Core::Level& level) {
    const Core::IMoneyCollector* collector = nullptr;
    if (!level.Elevators.empty() && level.Elevators[0])
        collector = level.Elevators[0]->GetNode().GetComponentInChildren<Core::IMoneyCollector>(true);
    // The bearer leaves the cabin for the chests' floors: look through the whole level too.
    if (!collector) collector = level.GetNode().GetComponentInChildren<Core::IMoneyCollector>(true);
    if (!collector) return 0;
    const int32_t coins = collector->CollectedMoney();
    // A negative total pays nothing instead of taking coins away.
    return coins > 0 ? coins : 0;
}

bool LevelPayout::IsBonusOfferDue(int completedIndex) {
    // Index 1 also leaves 1 when divided by 5; the lower bound keeps it out. Index 11 passes, as
    // 11 % 5 = 1.
    return completedIndex == 6 || (completedIndex >= 7 && completedIndex % 5 == 1);
}

bool LevelPayout::IsRatingPromptDue(int completedIndex) {
    // Compared as the number the player sees, so index 4 is level 5.
    const int number = completedIndex + 1;
    return number == 5 || number == 8 || number == 11;
}

int32_t LevelPayout::BetterThanPercent(Engine::Random& random) {
    return random.Range(95, 100);
}

}  // namespace Halvex::FrameworkUI::HyperCasual

/*
 * Turns a template's short chest texts into a level document: ChestEntry parses one text, and
 * RiderLevelJson calls it back for each chest that finds a place.
 */
#include "support/ChestTemplate.h"

#include "support/RiderTemplate.h"

namespace Liftwell::Testing {

namespace {
using J = nlohmann::ordered_json;

// "3>5:40" -> a Group3 lock, a Group5 key handed over, 40 coins.
J ChestEntry(const std::string& text) {
    int lock = 0, next = 0, coins = 10;
    // A mark that is absent gives npos, the largest size_t, so the lock number ends at whichever
    // mark comes first: "3:40" reads lock 3 and keeps next at 0, written as "Unknown".
    const size_t arrow = text.find('>'), colon = text.find(':');
    lock = std::stoi(text.substr(0, std::min(arrow, colon)));
    // With no colon the length is huge and substr stops at the end of the text.
    if (arrow != std::string::npos) next = std::stoi(text.substr(arrow + 1, colon - arrow - 1));
    if (colon != std::string::npos) coins = std::stoi(text.substr(colon + 1));
    return {{"kind", "Chest"},
            {"category", "Group" + std::to_string(lock)},
            {"nextCategory", next ? "Group" + std::to_string(next) : std::string("Unknown")},
            {"reward", {{"Type", "Money"}, {"Value", coins}}}};
}
}  // namespace

nlohmann::ordered_json ChestTemplate::Json() const {
    const J bearer = {{"kind", "ChestPlayer"}, {"category", "Group" + std::to_string(KeyCategory)}};
    return RiderLevelJson("Chest", bearer, Floors, PlacesPerFloor,
                          [](int, const std::string& chest) { return ChestEntry(chest); });
}

}  // namespace Liftwell::Testing

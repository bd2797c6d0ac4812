/*
 * Forwards mission events to the analytics sink, all with the same target mask and without keeping
 * state between calls.
 */
#include "game/publisher/NvkGameProgression.h"

#include "game/publisher/NvkAnalytics.h"

namespace Halvex::Publisher {

namespace {
constexpr int kTargetMask = 4;
}

void NvkGameProgression::Firebase::MissionStarted(int missionId, const AnalyticsParams& params) {
    // Builds a new list so the caller's stays unchanged: two parameters become three entries, the
    // mission number leading.
    AnalyticsParams sent;
    sent.reserve(params.size() + 1);
    sent.emplace_back("missionID", int32_t{missionId});
    sent.insert(sent.end(), params.begin(), params.end());
    _sink.LogEvent(kTargetMask, "missionStarted", sent);
}

void NvkGameProgression::Firebase::MissionComplete(const AnalyticsParams& params) {
    _sink.LogEvent(kTargetMask, "missionComplete", params);
}

void NvkGameProgression::Firebase::MissionFailed(const AnalyticsParams& params) {
    _sink.LogEvent(kTargetMask, "missionFailed", params);
}

}  // namespace Halvex::Publisher

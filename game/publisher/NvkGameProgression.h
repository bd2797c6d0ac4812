#pragma once
// NvkGameProgression: the game-progression events (a mission started, completed or failed), sent
// through FirebaseEvents. They land in the analytics sink as "missionStarted" (with the mission
// number first, as "missionID"), "missionComplete" and "missionFailed". Owned by PublisherServices.

#include "game/publisher/AnalyticsParams.h"

namespace Halvex::Publisher {

class NvkAnalytics;

class NvkGameProgression {
public:
    class Firebase {
    public:
        explicit Firebase(NvkAnalytics& sink) : _sink(sink) {}
        void MissionStarted(int missionId, const AnalyticsParams& params);
        void MissionComplete(const AnalyticsParams& params);
        void MissionFailed(const AnalyticsParams& params);

    private:
        NvkAnalytics& _sink;
    };

    explicit NvkGameProgression(NvkAnalytics& sink) : FirebaseEvents(sink) {}

    Firebase FirebaseEvents;
};

}  // namespace Halvex::Publisher

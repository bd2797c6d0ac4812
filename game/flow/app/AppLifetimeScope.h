#pragma once
// AppLifetimeScope: the application scope, built once per run on the node "[AppLifetimeScope]"
// (kept across scene loads): the content records, the five persisted records (loaded lazily on first
// use), the advertisement service on "[AdsManager]", the sound service, the country lookup (its
// request started with the scope), the pooled effects, the
// localiser (the class-wide one while the scope lives) and the save-all of the records. A component owned by
// its node; what it is given (content, environment, publisher) belongs to the composer and must outlive it.

#include "engine/di/LifetimeScope.h"

namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::Core {

struct AppContent;
struct AppEnvironment;
class EffectPool;

class AppLifetimeScope : public Engine::LifetimeScope {
public:
    static constexpr const char* kNodeName = "[AppLifetimeScope]";

    // Must be called before Build.
    void Provide(AppContent& content, AppEnvironment& environment, Publisher::PublisherServices& publisher);

protected:
    void Configure(Engine::Container& scope) override;

private:
    AppContent* _content = nullptr;
    AppEnvironment* _environment = nullptr;
    Publisher::PublisherServices* _publisher = nullptr;
};

}  // namespace Halvex::Core

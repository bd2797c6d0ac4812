/*
 * Fills the application container in two phases. Provide only notes where the composer's objects
 * are; Configure then registers ready-made instances (content records, effects, localiser) and
 * factories for the services that are created on first resolve. The factories hold references into
 * the content, the environment and the publisher, so these must stay in place as long as the
 * container can still resolve. The country lookup alone is resolved on the spot, at the end of
 * Configure.
 */
#include "game/flow/app/AppLifetimeScope.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/events/DuelSettings.h"
#include "game/events/DuelStorer.h"
#include "game/events/RaceEventSettings.h"
#include "game/events/RaceEventStorer.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/AppEnvironment.h"
#include "game/flow/content/CharacterLook.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/services/ads/AdsManager.h"
#include "game/flow/services/effects/EffectLibrary.h"
#include "game/flow/services/effects/EffectPool.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/hint/HintWorker.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/services/sound/SoundManager.h"
#include "game/flow/services/sound/SoundSettings.h"
#include "game/flow/storage/DataStorer.h"
#include "game/flow/storage/StoredRecords.h"
#include "game/publisher/PublisherServices.h"

namespace Halvex::Core {

namespace {
// A container handle to a scene component: the node owns it, the scope only refers to it.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // deletes nothing. When the node destroys the component the handle dangles, so the node has to
    // live as long as the container hands it out.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}
}  // namespace

// Stores three addresses and reads nothing yet, so the objects may still be changed until
// Configure runs.
void AppLifetimeScope::Provide(AppContent& content, AppEnvironment& environment,
                               Publisher::PublisherServices& publisher) {
    _content = &content;
    _environment = &environment;
    _publisher = &publisher;
}

void AppLifetimeScope::Configure(Engine::Container& scope) {
    // One missing pointer is enough to stop the build here, before anything is created or
    // registered.
    if (!_content || !_environment || !_publisher)
        throw std::logic_error(
            "AppLifetimeScope: call Provide(content, environment, publisher) before Build");
    AppContent& content = *_content;
    AppEnvironment& env = *_environment;
    Publisher::PublisherServices& publisher = *_publisher;
    Engine::World& world = GetWorld();

    // Effects are pre-created before anything can ask for one.
    auto effects = std::make_shared<EffectPool>(world, *content.Effects);
    effects->Prefill();
    scope.RegisterInstance<EffectPool>(effects).As<IEffectPool>();

    scope.RegisterInstance<GameSettings>(content.Game);
    scope.RegisterInstance<SoundSettings>(content.Sound);
    scope.RegisterInstance<RaceEventSettings>(content.Race);
    scope.RegisterInstance<TournamentEventSettings>(content.Tournament);
    scope.RegisterInstance<ShopSettings>(content.Shop);
    scope.RegisterInstance<DuelSettings>(content.Duel);
    scope.RegisterInstance<CharacterLookLibrary>(content.Looks);
    scope.RegisterInstance<Tools::DateTimeExt>(*env.Time);
    scope.RegisterInstance<AppEnvironment>(env);
    scope.RegisterInstance<Engine::World>(world);
    scope.RegisterInstance<Publisher::PublisherServices>(publisher);

    // These references go to the stores themselves, not to the unique_ptr members. Putting another
    // store into the environment after this point would leave the factories below with dangling
    // references.
    Engine::IKeyValueStore& records = *env.Records;
    Engine::IKeyValueStore& options = *env.Options;
    scope.RegisterSingleton<DataStorer>([&records, &options](Engine::Container&) {
        return std::shared_ptr<DataStorer>(DataStorer::Load(records, options));
    });
    // The race and tournament records also take the run's date helper, so with a manual clock
    // their time follows that clock and not the system's.
    scope.RegisterSingleton<RaceEventStorer>([&records, &content, &env](Engine::Container&) {
        return std::shared_ptr<RaceEventStorer>(RaceEventStorer::Load(records, content.Race, *env.Time));
    });
    scope.RegisterSingleton<ShopStorer>([&records, &content](Engine::Container&) {
        return std::shared_ptr<ShopStorer>(ShopStorer::Load(records, content.Shop));
    });
    scope.RegisterSingleton<TournamentEventStorer>([&records, &content, &env](Engine::Container&) {
        return std::shared_ptr<TournamentEventStorer>(
            TournamentEventStorer::Load(records, content.Tournament, *env.Time));
    });
    scope.RegisterSingleton<DuelStorer>([&records, &content](Engine::Container&) {
        return std::shared_ptr<DuelStorer>(DuelStorer::Load(records, content.Duel));
    });
    // Resolving this resolves all five storers, so the first save-all also loads the records that
    // nothing has used yet. A new persisted record has to be added here as well as registered
    // above, or SaveAll will not reach it.
    scope.RegisterSingleton<StoredRecords>([&records, &options](Engine::Container& c) {
        auto saved = std::make_shared<StoredRecords>(records, options);
        saved->Add(c.Resolve<DataStorer>());
        saved->Add(c.Resolve<RaceEventStorer>());
        saved->Add(c.Resolve<ShopStorer>());
        saved->Add(c.Resolve<TournamentEventStorer>());
        saved->Add(c.Resolve<DuelStorer>());
        return saved;
    });
    // The localiser starts in English with the application; it is the class-wide one for the run.
    auto localizer = std::make_shared<Lang::Localizer>(*content.Resources, options);
    // Done before the container can hand the localiser out, so code that uses the class-wide one
    // finds it from here on.
    localizer->MakeCurrent();
    scope.RegisterInstance<Lang::Localizer>(localizer);

    // The service is asked for by its interface, while the object is a component that
    // AdsManager::Create places in the world; the container therefore gets only a non-owning
    // handle.
    scope.RegisterSingleton<IAdsManager, AdsManager>([&records, &env, &publisher](Engine::Container& c) {
        AdsManager& ads = AdsManager::Create(c.Resolve<Engine::World>(), records, *env.Time, publisher);
        // A completed purchase is saved at once.
        Engine::Container* scopePtr = &c;
        // StoredRecords is resolved when the callback runs, not when the service is created, so
        // creating the advertisement service doesn't load the five records. The captured pointer
        // requires that the container outlives the callback.
        ads.SetSaveAll([scopePtr] { scopePtr->Resolve<StoredRecords>().SaveAll(); });
        return Unowned(ads);
    });
    scope.RegisterSingleton<GeoIP::GeoIPService>([&content, &env](Engine::Container& c) {
        // The environment's settings replace the content's as a whole; fields are not merged. An
        // in-memory run holds default-constructed settings, which count as present, so the
        // content's server is not used.
        const GeoIP::GeoIPSettings& lookup = env.CountryLookup ? *env.CountryLookup : *content.CountryLookup;
        return std::make_shared<GeoIP::GeoIPService>(content.Countries, lookup,
                                                     c.Resolve<Engine::World>().MainThread());
    });
    scope.RegisterSingleton<ISoundManager, SoundManager>([](Engine::Container& c) {
        Engine::Node& node = c.Resolve<Engine::World>().CreateNode("[SoundManager]");
        // The container keeps one handle to this component for the whole run, so its node must
        // survive the change from the loader scene to the gameplay scene.
        node.SetKeepAcrossLoads(true);
        auto& sound = node.AddComponent<SoundManager>();
        // The component is created by its node, not by the container, so its dependencies have to
        // be injected explicitly before the handle is given out.
        c.InjectNode(node);
        return Unowned(sound);
    });

    // The hint's search runs on a thread of its own, on a board of its own per level record.
    scope.RegisterSingleton<HintWorker>([&content](Engine::Container& c) {
        return std::make_shared<HintWorker>(content, c.Resolve<Engine::World>().MainThread());
    });

    // The country is asked for at start-up, so the answer is in by the time a duel needs it.
    scope.Resolve<GeoIP::GeoIPService>();
}

}  // namespace Halvex::Core

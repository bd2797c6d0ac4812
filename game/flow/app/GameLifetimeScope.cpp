/*
 * Fills the game scope when it is built, according to the sequence active at that moment. The
 * scene objects go in as they are, the sequence selects a level catalogue, and the level factory
 * and sequence service are registered on top of that same catalogue. Settings and stores are
 * resolved through this scope but not registered here; they come from the application scope above
 * it. A later change of the sequence does not alter a scope already configured.
 */
#include "game/flow/app/GameLifetimeScope.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/events/DuelLevelSequenceService.h"
#include "game/events/DuelSettings.h"
#include "game/events/DuelStorer.h"
#include "game/events/TournamentEventSettings.h"
#include "game/events/TournamentEventStorer.h"
#include "game/events/TournamentLevelSequenceService.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/Background.h"
#include "game/flow/content/DefaultLevelSequenceService.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelDatabase.h"
#include "game/flow/content/LevelFactory.h"
#include "game/flow/content/LevelIndexFacade.h"
#include "game/flow/storage/DataStorer.h"

namespace Halvex::Core {

void GameLifetimeScope::Configure(Engine::Container& scope) {
    if (!_mainCamera || !_background || !_gameManager)
        throw std::logic_error(
            "GameLifetimeScope: SetSceneObjects(camera, background, gameManager) before Build");
    auto& gameSettings = scope.Resolve<GameSettings>();
    auto& tournamentSettings = scope.Resolve<TournamentEventSettings>();
    auto& duelSettings = scope.Resolve<DuelSettings>();

    // Registered by reference: the scene's nodes own these three components, not the container.
    scope.RegisterInstance<GameManager>(*_gameManager);
    scope.RegisterInstance<Background>(*_background);
    scope.RegisterInstance<GameplayCamera>(*_mainCamera);
    // The stores are resolved inside the factory, when it runs, not while the scope is being
    // configured. The index is given the stores of the basic, tournament and duel progress
    // together, so one class serves the four sequences.
    scope.RegisterSingleton<ILevelIndex, LevelIndexFacade>([](Engine::Container& c) {
        return std::make_shared<LevelIndexFacade>(c.Resolve<DataStorer>(), c.Resolve<TournamentEventStorer>(),
                                                  c.Resolve<DuelStorer>());
    });

    std::shared_ptr<LevelDatabase> database;
    // There is no default case: a sequence without a branch leaves the pointer null, just like
    // content without that catalogue, and the check below reports both.
    switch (GameManager::Sequence) {
        case LevelSequenceName::Default:
            database = gameSettings.DefaultLevelDatabase;
            break;
        case LevelSequenceName::Bonus:
            database = gameSettings.BonusLevelDatabase;
            break;
        case LevelSequenceName::Tournament:
            database = tournamentSettings.Database;
            break;
        case LevelSequenceName::PvP:
            database = duelSettings.Database;
            break;
    }
    if (!database)
        throw std::runtime_error(std::string("GameLifetimeScope: the ") + ToString(GameManager::Sequence) +
                                 " sequence has no level catalogue in the content");
    scope.RegisterInstance<LevelDatabase>(database);

    LifetimeScope* self = this;
    // The lambda holds the catalogue by shared pointer, which keeps it alive, but this scope by
    // raw pointer, so it must not run after the component is gone.
    scope.RegisterSingleton<LevelFactory>([self, database](Engine::Container& c) {
        return std::make_shared<LevelFactory>(*self, c, database, c.Resolve<DataStorer>(),
                                              c.Resolve<GameSettings>(), c.Resolve<GameplayCamera>());
    });
    switch (GameManager::Sequence) {
        case LevelSequenceName::Default:
        case LevelSequenceName::Bonus:
            // Bonus shares the Default service; the two differ here only in the catalogue chosen
            // above. The first type is the one consumers ask for, so GameManager needs no
            // knowledge of the sequence's service class.
            scope.RegisterSingleton<LevelSequenceService, DefaultLevelSequenceService>(
                [database](Engine::Container& c) {
                    return std::make_shared<DefaultLevelSequenceService>(database, c.Resolve<LevelFactory>(),
                                                                         c.Resolve<ILevelIndex>());
                });
            break;
        case LevelSequenceName::PvP:
            scope.RegisterSingleton<LevelSequenceService, DuelLevelSequenceService>(
                [database](Engine::Container& c) {
                    return std::make_shared<DuelLevelSequenceService>(
                        c.Resolve<DuelStorer>(), c.Resolve<DuelSettings>(), database,
                        c.Resolve<LevelFactory>(), c.Resolve<ILevelIndex>());
                });
            break;
        case LevelSequenceName::Tournament:
            scope.RegisterSingleton<LevelSequenceService, TournamentLevelSequenceService>(
                [self, database](Engine::Container& c) {
                    // This service also receives the scope's own node, which is the root of the
                    // gameplay scene.
                    return std::make_shared<TournamentLevelSequenceService>(
                        c.Resolve<TournamentEventSettings>(), database, c.Resolve<LevelFactory>(),
                        c.Resolve<ILevelIndex>(), self->GetNode());
                });
            break;
    }
}

}  // namespace Halvex::Core

#include "game/flow/app/LevelStage.h"

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/LifetimeScope.h"
#include "game/core/board/Level.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/flow/app/AppEnvironment.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/content/GameSettings.h"
#include "game/flow/content/LevelFactory.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/storage/DataStorer.h"
#include "game/publisher/PublisherServices.h"

namespace Halvex::Core {

namespace {
// A stage of its own: the game scope holds just the camera and the level factory.
class StageScope : public Engine::LifetimeScope {
public:
    explicit StageScope(GameplayCamera& camera) : _camera(camera) {}

protected:
    // DataStorer and GameSettings are not registered here; they have to come from the application
    // scope that the constructor passes to Build.
    void Configure(Engine::Container& scope) override {
        scope.RegisterInstance<GameplayCamera>(_camera);
        LifetimeScope* self = this;
        scope.RegisterSingleton<LevelFactory>([self](Engine::Container& c) {
            return std::make_shared<LevelFactory>(*self, c, nullptr, c.Resolve<DataStorer>(),
                                                  c.Resolve<GameSettings>(), c.Resolve<GameplayCamera>());
        });
    }

private:
    GameplayCamera& _camera;
};

Publisher::PublisherSettings QuietPublisher() {
    Publisher::PublisherSettings settings;
    settings.AdsOff = true;  // nothing is shown on a stage; every request calls back at once
    return settings;
}
}  // namespace

struct LevelStage::Services {
    AppEnvironment Environment = AppEnvironment::InMemory();
    std::unique_ptr<Publisher::PublisherServices> Publisher;
};

LevelStage::LevelStage(AppContent content, uint64_t seed)
    : _content(std::move(content)),
      _world(std::make_unique<Engine::World>(seed)),
      _services(std::make_unique<Services>()) {
    _world->GetScreen().SetSize(1080, 1920);
    _services->Publisher = std::make_unique<Publisher::PublisherServices>(
        *_world, QuietPublisher(), std::filesystem::path(), IAPManager::NoAdsId);
    Engine::Node& appNode = _world->CreateNode(AppLifetimeScope::kNodeName);
    appNode.SetKeepAcrossLoads(true);
    _appScope = &appNode.AddComponent<AppLifetimeScope>();
    _appScope->Provide(_content, _services->Environment, *_services->Publisher);
    // A stage may be built inside the running game (the hint's search board): the game's texts stay
    // with the game's localiser.
    Lang::Localizer* current = Lang::Localizer::Current();
    _appScope->Build(nullptr);
    if (current) current->MakeCurrent();

    Engine::Node& cameraNode = _world->CreateNode("Main Camera");
    cameraNode.AddComponent<Engine::Camera>();
    _camera = &cameraNode.AddComponent<GameplayCamera>();
    _gameNode = &_world->CreateNode("Game");
    auto& stage = _gameNode->AddComponent<StageScope>(*_camera);
    stage.Build(&_appScope->Scope());
    stage.Scope().InjectNode(cameraNode);
}

LevelStage::~LevelStage() {
    // The scene refers to the publisher and the stores: tear it down first.
    _world->Clear();
    _services.reset();
}

// The returned reference is good only until the next call, which destroys that level.
Level& LevelStage::Build(LevelSettings& settings) {
    if (_level) {
        _level->GetNode().Destroy();
        // Carries the destruction out now, so the old level is gone before the factory makes the
        // new one.
        _world->FlushDestroyed();
    }
    auto& factory = _gameNode->GetComponent<StageScope>()->Scope().Resolve<LevelFactory>();
    _level = &factory.Create(settings);
    _level->GetNode().SetPosition({0, 0, 0});
    // Comes after the move to the origin, so the camera is aimed at the level's final place.
    _camera->LookAt(*_level);
    return *_level;
}

}  // namespace Halvex::Core

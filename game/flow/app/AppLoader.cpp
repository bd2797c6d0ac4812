/*
 * Start verifies that Setup was called and then runs Loading as a routine spread over many frames.
 * One running value, time, drives the bar throughout: elapsed seconds up to 1, then the scene's
 * load progress on top. The application scope is created and built between the two phases, so it
 * exists before the gameplay scene starts to load.
 */
#include "game/flow/app/AppLoader.h"

#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"

namespace Halvex::Core {

Engine::Ref<AppLifetimeScope> AppLoader::_appScopeInstance;

void AppLoader::Setup(AppContent& content, AppEnvironment& environment,
                      Publisher::PublisherServices& publisher) {
    _content = &content;
    _environment = &environment;
    _publisher = &publisher;
}

void AppLoader::SetProgressView(Engine::UI::Image* view) {
    _loadingProgressView = Engine::Ref<Engine::UI::Image>(view);
}

void AppLoader::UpdateProgressBar(float time) {
    _fillAmount = time / 3.0f;
    if (_loadingProgressView) _loadingProgressView->SetFillAmount(_fillAmount);
}

void AppLoader::Start() {
    if (!_content || !_environment || !_publisher) {
        Engine::Log::Error(
            "AppLoader: Setup(content, environment, publisher) was not called; nothing is loaded");
        return;
    }
    StartRoutine(Loading());
}

Engine::Routine AppLoader::Loading() {
    const Engine::Time& clock = GetWorld().GetTime();
    float time = 0;
    UpdateProgressBar(0);
    time += clock.DeltaTime;
    co_await Engine::NextFrame{};
    while (time < 0.1f) {
        UpdateProgressBar(time);
        time += clock.DeltaTime;
        co_await Engine::NextFrame{};
    }
    // Reached only after at least one frame has passed and 0.1 seconds have been counted, so the
    // bar is up before these start.
    IAPManager::Initialize(*_publisher);
    Analytics::Initialize(*_publisher);
    while (time < 1.0f) {
        UpdateProgressBar(time);
        time += clock.DeltaTime;
        co_await Engine::NextFrame{};
    }
    // The last frame may overshoot, for instance 0.99 + 0.03 = 1.02; resetting to 1 gives the load
    // phase a fixed starting point.
    time = 1;
    UpdateProgressBar(1);
    // A later visit to the loader scene finds the scope alive and skips straight to the scene
    // load.
    if (!_appScopeInstance) {
        Engine::Node& node = GetWorld().CreateNode(AppLifetimeScope::kNodeName);
        auto& scope = node.AddComponent<AppLifetimeScope>();
        // Provide must come before Build, because the scope's Configure throws without these
        // three.
        scope.Provide(*_content, *_environment, *_publisher);
        _appScopeInstance = Engine::Ref<AppLifetimeScope>(&scope);
        co_await Engine::NextFrame{};
        scope.Build(nullptr);
        node.SetKeepAcrossLoads(true);
        co_await Engine::NextFrame{};
    }
    auto& scenes = GetWorld().Scenes();
    auto load = scenes.LoadAsync(scenes.IndexOf(kGameplayScene));
    // Activation is held back until the progress reaches 0.9 in the loop below.
    load->SetAllowActivation(false);
    float prevProgress = 0;
    while (!load->IsDone()) {
        if (load->Progress() >= 0.9f) load->SetAllowActivation(true);
        // Only the growth since the last frame is added, so a progress of 0.9 gives time 1.9 and a
        // fill of about 0.63.
        time += load->Progress() - prevProgress;
        UpdateProgressBar(time);
        prevProgress = load->Progress();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Halvex::Core

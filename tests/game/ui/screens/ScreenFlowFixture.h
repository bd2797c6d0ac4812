#pragma once
// The whole game composed headless, with its screens, for the screen flow's tests. Stand-in canvases
// (a canvas with one panel) can take the place of screens that other parts of the game provide, so
// the flow's rules that lead to them can be seen.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/board/Level.h"
#include "game/flow/app/AppContent.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/UIScope.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIManager.h"

namespace Halvex::FrameworkUI::HyperCasual::Testing {

class ScreenFlowFixture : public ::testing::Test {
protected:
    ~ScreenFlowFixture() override {
        app.reset();
        Core::GameManager::Sequence = Core::LevelSequenceName::Default;
        Core::Analytics::Reset();
        Core::IAPManager::Reset();
    }

    // Composes the game at main-line index `startLevel` and runs it until the screen flow has shown
    // its first screens. `standIns` names UIManager fields ("_iapCanvas", "_shopCanvas"...) to fill
    // with stand-in canvases; without `dataDir` the records are kept in memory.
    void Start(std::optional<int> startLevel = {}, const std::vector<std::string>& standIns = {},
               const std::filesystem::path& dataDir = {}) {
        app.reset();
        Core::Analytics::Reset();
        Core::IAPManager::Reset();
        Core::GameApplication::Options options;
        options.InMemory = dataDir.empty();
        options.DataDir = dataDir;
        options.StartLevel = startLevel;
        app = std::make_unique<Core::GameApplication>(options);
        if (!standIns.empty()) PutStandIns(standIns);
        app->Start();
        ASSERT_TRUE(WaitUntilReady());
    }

    bool WaitUntilReady() {
        return World().StepUntil([&] { return FindFlow() && FindFlow()->IsReady(); }, 10);
    }

    // The loaded screen component of kind T (the first), or a failed test.
    template <class T>
    T& Get() {
        if (app->Screens())
            for (const auto& loaded : app->Screens()->Loaded())
                if (auto* c = dynamic_cast<T*>(loaded.Component.Get())) return *c;
        throw std::runtime_error("no such screen component is loaded");
    }
    // A stand-in canvas by the manager's field it fills.
    UIBaseCanvas& StandIn(const std::string& field) {
        for (const auto& loaded : app->Screens()->Loaded())
            if (loaded.Kind->Name == "UIManager")
                if (auto* c = dynamic_cast<UIBaseCanvas*>(loaded.Reference(field))) return *c;
        throw std::runtime_error("no stand-in for " + field);
    }
    static bool Shown(const UIBaseCanvas* canvas) { return canvas && !canvas->IsEveryoneHidden(); }

    UIManager& Flow() { return Get<UIManager>(); }
    Core::GameManager& Game() { return *app->Game(); }
    Core::Level& Level() { return *app->Game()->CurrentLevel(); }
    Engine::World& World() { return app->GetWorld(); }
    Engine::Container& AppScope() { return Core::AppLoader::_appScopeInstance->Scope(); }

    std::unique_ptr<Core::GameApplication> app;

private:
    UIManager* FindFlow() {
        if (!app->Screens()) return nullptr;
        for (const auto& loaded : app->Screens()->Loaded())
            if (auto* flow = dynamic_cast<UIManager*>(loaded.Component.Get())) return flow;
        return nullptr;
    }
    void PutStandIns(const std::vector<std::string>& fields) {
        UIScreenLibrary& library = *app->Content().Screens;
        nlohmann::json screens = library.Get("UIScreens").Json;
        for (const std::string& field : fields) {
            const std::string name = "StandIn" + field;
            nlohmann::json canvas = {
                {"name", name},
                {"active", false},
                {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                {"components", {{{"kind", "Canvas"}, {"sortingOrder", 50}}, {{"kind", "UIBaseCanvas"}}}},
                {"children",
                 {{{"name", "Root"},
                   {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                   {"children",
                    {{{"name", "Panel"},
                      {"active", false},
                      {"components", {{{"kind", "UIPanelView"}}, {{"kind", "UIViewTransition"}}}}}}}}}}};
            library.Put(name, canvas.dump());
            screens["children"].push_back({{"asset", name}});
            for (auto& component : screens["components"])
                if (component["kind"] == "UIManager") component[field] = name;
        }
        library.Put("UIScreens", screens.dump());
    }
};

}  // namespace Halvex::FrameworkUI::HyperCasual::Testing

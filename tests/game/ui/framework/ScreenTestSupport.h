#pragma once
// Screens built from asset text in a test world: the shipped theme, the standard kinds (plus any a
// test adds), and helpers to reach components by node path and to step time.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/flow/content/ContentLoader.h"
#include "game/ui/framework/UIComponentRegistry.h"
#include "game/ui/framework/UIScreenLibrary.h"
#include "game/ui/framework/UIScreenLoader.h"
#include "game/ui/screens/UIScreenKinds.h"

namespace Liftwell::Testing {

struct TestScreens {
    Engine::World World;
    Halvex::FrameworkUI::UIScreenLibrary Library{Halvex::Core::ContentLoader::DefaultContentDir()};
    Halvex::FrameworkUI::UIComponentRegistry Kinds = Halvex::FrameworkUI::HyperCasual::UIScreenKinds::Game();
    Engine::Node& Holder = World.CreateNode("UI");

    // Builds the asset text as "Test" below the holder and returns its top node.
    Engine::Node& Load(const std::string& json, const std::string& name = "Test") {
        Library.Put(name, json);
        Halvex::FrameworkUI::UIScreenLoader loader(Library, Kinds);
        return loader.Load(name, Holder);
    }

    template <class T>
    T& Get(Engine::Node& top, const std::string& path) {
        Engine::Node* node = path.empty() ? &top : top.Find(path);
        EXPECT_NE(node, nullptr) << path;
        T* component = node ? node->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    void Seconds(double seconds) { World.StepSeconds(seconds); }
};

}  // namespace Liftwell::Testing

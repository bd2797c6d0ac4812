#pragma once
// RiderLevelRules: the fixture the tower and chest rule tests share: a level built from a test
// template on its own stage, a scenario runner to start it and tap floors, the events it heard, and
// the one rider riding the cabin.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/app/ScenarioRunner.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"

namespace Liftwell::Testing {

// `TTemplate` writes the level file (Json()); `Cabin` is the level's own accessor of its cabin.
template <class TLevel, class TCabin, class TPlayer, class TTemplate, TCabin* (TLevel::*Cabin)() const>
class RiderLevelRules : public ::testing::Test {
protected:
    using LevelSettings = Halvex::Core::LevelSettings;
    using ContentLoader = Halvex::Core::ContentLoader;

    RiderLevelRules() : stage(Halvex::Core::AppContent::Load(ContentLoader::DefaultContentDir())) {}

    void Build(const TTemplate& t) {
        runner.reset();
        const auto json = t.Json();
        const std::string file = json["Name"].template get<std::string>() + ".json";
        settings = std::make_unique<LevelSettings>(ContentLoader::ParseLevel(json.dump(), file));
        level = dynamic_cast<TLevel*>(&stage.Build(*settings));
        ASSERT_NE(level, nullptr);
        cabin = (level->*Cabin)();
        ASSERT_NE(cabin, nullptr);
        runner = std::make_unique<Halvex::Core::ScenarioRunner>(stage.GetWorld(), *level);
    }
    void Start() { ASSERT_TRUE(runner->Start()); }
    bool Tap(int floor) { return runner->Tap(floor); }
    std::vector<std::string> Events() { return runner->TakeEvents(); }
    static int Count(const std::vector<std::string>& events, const std::string& name) {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    // The occupants of the floor's busy places that are of `TOccupant`, in place order.
    template <class TOccupant>
    std::vector<TOccupant*> OccupantsOn(int floor) const {
        std::vector<TOccupant*> out;
        for (Halvex::Core::CharacterPlace* p : level->Floors[static_cast<size_t>(floor)]->GetBusyPlaces())
            if (auto* o = dynamic_cast<TOccupant*>(p->Character)) out.push_back(o);
        return out;
    }
    TPlayer& Player() const { return *cabin->Player(); }
    // After a revive: the level plays on with the rider alive in the cabin's first place, the
    // cabin unlocked at `floor`, now its last completed one.
    void ExpectRevivedAt(int floor) const {
        const Halvex::Core::Floor* at = level->Floors[static_cast<size_t>(floor)];
        EXPECT_FALSE(level->IsFailed());
        EXPECT_FALSE(Player().IsDead());
        EXPECT_FALSE(cabin->IsLock());
        EXPECT_EQ(cabin->LastCompletedFloor(), at);
        EXPECT_FLOAT_EQ(cabin->GetNode().LocalPosition().y, at->GetNode().LocalPosition().y);
        EXPECT_EQ(cabin->Places()[0].Character, &Player());
    }
    Engine::World& World() { return stage.GetWorld(); }
    // Runs frames until `done`, at most `seconds`.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return World().StepUntil(done, seconds);
    }

    Halvex::Core::LevelStage stage;
    std::unique_ptr<LevelSettings> settings;
    TLevel* level = nullptr;
    TCabin* cabin = nullptr;
    std::unique_ptr<Halvex::Core::ScenarioRunner> runner;
};

}  // namespace Liftwell::Testing

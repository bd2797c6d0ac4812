#pragma once
// PublisherFixture: a World, a fresh data folder and the publisher simulation over it, with the
// class-wide purchase and analytics state reset around each test. Owned by the test.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/flow/services/analytics/Analytics.h"
#include "game/flow/services/purchases/IAPManager.h"
#include "game/flow/services/time/DateTimeExt.h"
#include "game/flow/services/time/ManualClock.h"
#include "game/publisher/PublisherServices.h"
#include "tests/engine/storage/TempFolder.h"

namespace LiftwellTests {

class PublisherFixture : public ::testing::Test {
protected:
    PublisherFixture() {
        Halvex::Core::IAPManager::Reset();
        Halvex::Core::Analytics::Reset();
    }
    ~PublisherFixture() override {
        _publisher.reset();
        Halvex::Core::IAPManager::Reset();
        Halvex::Core::Analytics::Reset();
    }

    // (Re)creates the simulation over the test's data folder, as a new run of the game would.
    Halvex::Publisher::PublisherServices& StartPublisher(Halvex::Publisher::PublisherSettings settings = {}) {
        _publisher.reset();
        _publisher = std::make_unique<Halvex::Publisher::PublisherServices>(
            _world, std::move(settings), _data.Path(), Halvex::Core::IAPManager::NoAdsId);
        return *_publisher;
    }
    // Sets the services up and runs the frame in which billing reports ready.
    void SetUpAndLetBillingStart() {
        _publisher->Core().Setup();
        _world.Step(Engine::kFixedStep);
    }

    // Every analytics line written so far, parsed.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(_data / Halvex::Publisher::NvkAnalytics::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    TempFolder _data;
    Engine::World _world;
    Halvex::Tools::ManualClock _clock{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}};
    Halvex::Tools::DateTimeExt _dateTime{_clock};
    std::unique_ptr<Halvex::Publisher::PublisherServices> _publisher;
};

}  // namespace LiftwellTests

/*
 * Captures a debug and a formatted warning message, checking that they are kept in order and that
 * Contains matches part of the final text at the given level only.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(Log, CaptureSeesEveryLevelInOrder) {
    Engine::CaptureLog capture;
    Engine::Log::Debug("CharactersMoveHandler: ");
    Engine::Log::Warningf("store {} kept aside", "records.dat");
    ASSERT_EQ(capture.Records().size(), 2u);
    EXPECT_EQ(capture.Records()[0].Level, Engine::LogLevel::Debug);
    EXPECT_TRUE(capture.Contains("records.dat kept aside", Engine::LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("records.dat", Engine::LogLevel::Error));
    EXPECT_EQ(capture.Count("CharactersMoveHandler"), 1);
}

}  // namespace

// The words of the simple HUD.

#include <gtest/gtest.h>

#include "game/core/board/SimpleLevel.h"
#include "game/flow/content/LevelSettings.h"
#include "render/HudModel.h"

namespace {

using Halvex::Core::LevelSequenceName;
using Liftwell::Render::HudModel;

TEST(HudModel, TitleCountsFromOneWithALeadingZeroBelowTen) {
    struct Case {
        int Index;
        LevelSequenceName Sequence;
        const char* Title;
    };
    // The number shown is the index plus one, padded to two digits: 8 gives "09", 9 gives "10" and
    // 123 gives "124". The sequence chooses the word, and a bonus level shows no number at all.
    for (const Case& c :
         {Case{0, LevelSequenceName::Default, "LEVEL 01"}, Case{8, LevelSequenceName::Default, "LEVEL 09"},
          Case{9, LevelSequenceName::Default, "LEVEL 10"}, Case{123, LevelSequenceName::Default, "LEVEL 124"},
          Case{2, LevelSequenceName::Tournament, "STAGE 03"},
          Case{4, LevelSequenceName::Bonus, "EXTRA LEVEL"}, Case{0, LevelSequenceName::PvP, "LEVEL 01"}})
        EXPECT_EQ(HudModel::TitleFor(c.Index, c.Sequence), c.Title) << c.Index;
}

// A level whose start flag the test sets, as StartGame would.
class StartedLevel : public Halvex::Core::SimpleLevel {
public:
    // Reaches the flag through inheritance, so the test needs no real game start.
    void MarkStarted() { isStarted = true; }
};

TEST(HudModel, MovesShowWhatIsAllowedUntilTheLevelStartsThenWhatIsLeft) {
    Halvex::Core::LevelSettings settings;
    settings.MaxSteps = 8;
    StartedLevel level;
    EXPECT_EQ(HudModel::MovesFor(level), "") << "a level without settings has nothing to show";
    // The level keeps a pointer to the test's own settings, so the change to MaxSteps further down
    // is seen without setting it again.
    level.Settings = &settings;
    EXPECT_EQ(HudModel::MovesFor(level), "MOVES 8");
    level.MarkStarted();
    // Differs from the allowed 8, so the text shows which of the two numbers was read.
    level.SetSteps(3);
    EXPECT_EQ(HudModel::MovesFor(level), "MOVES 3");
    // A limit of -1 means unlimited, and it wins even though the level has started and still holds
    // 3 steps.
    settings.MaxSteps = -1;
    EXPECT_EQ(HudModel::MovesFor(level), "MOVES \u221E");
}

}  // namespace

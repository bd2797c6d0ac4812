// The game script's parser: every command read into its values, and each fault named with its line.

#include <gtest/gtest.h>

#include "game/flow/app/GameScript.h"

namespace Halvex::Core {
namespace {

using Kind = GameScript::Kind;

// The fourteen lines hold a comment, a blank line and twelve commands, mixing both line endings,
// tabs, indentation and a trailing comment. The last line has no line break and must still be
// read.
TEST(GameScript, ReadsEveryCommandWithCommentsBlankLinesAndCarriageReturns) {
    std::string error;
    auto script = GameScript::Parse(
        "# the menu\r\n"
        "\n"
        "frames 30\n"
        "  wait\t2.5   # settle\n"
        "tap 540 960.5\n"
        "press UIMainMenuView._playButton\r\n"
        "floor 2\n"
        "key space\n"
        "clock +86400\n"
        "focus off\n"
        "focus on\n"
        "dump\n"
        "quit\n"
        "dump",
        error);
    // Stops here on a failed parse, because everything below reads through the result. The
    // parser's own message is printed as the reason.
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0].Type, Kind::Frames);
    EXPECT_EQ(c[0].Frames, 30);
    EXPECT_EQ(c[0].Line, 3);
    EXPECT_EQ(c[1].Type, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[1].Seconds, 2.5);
    // The stored text is tidied up: the indentation, the tab and the trailing comment are gone,
    // and one space separates the words.
    EXPECT_EQ(c[1].Text, "wait 2.5");
    EXPECT_EQ(c[2].Point, glm::vec2(540, 960.5f));
    // The argument is split at its dot into the view and the field. The carriage return at the end
    // of that line must not stay attached to the field name.
    EXPECT_EQ(c[3].View, "UIMainMenuView");
    EXPECT_EQ(c[3].Field, "_playButton");
    EXPECT_EQ(c[4].Floor, 2);
    EXPECT_EQ(c[5].Type, Kind::Key);
    EXPECT_EQ(c[5].Key, Engine::Key::Space);
    // A clock command shares the Seconds field with wait. The plus sign is required in the script
    // but is not part of the value.
    EXPECT_DOUBLE_EQ(c[6].Seconds, 86400);
    EXPECT_FALSE(c[7].On);
    EXPECT_TRUE(c[8].On);
    EXPECT_EQ(c[9].Type, Kind::Dump);
    EXPECT_EQ(c[10].Type, Kind::Quit);
    EXPECT_EQ(c[11].Type, Kind::Dump) << "a dump after quit shows what quitting saved";
    EXPECT_EQ(c[11].Line, 14);
}

// An empty script is a success with an empty list, which differs from the empty result returned
// for a faulty one.
TEST(GameScript, AnEmptyScriptIsNoCommands) {
    std::string error;
    auto script = GameScript::Parse("\n# nothing\n\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->Commands().empty());
}

// One faulty script with the complete message expected for it.
struct BadScript {
    const char* Name;
    const char* Text;
    const char* Error;  // the whole message
};

class GameScriptFaults : public ::testing::TestWithParam<BadScript> {};

// The message is compared as a whole, so a change of wording in the parser has to be repeated in
// the table below.
TEST_P(GameScriptFaults, AreRefusedWithTheLineAndTheFix) {
    std::string error;
    EXPECT_FALSE(GameScript::Parse(GetParam().Text, error));
    EXPECT_EQ(error, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    GameScript, GameScriptFaults,
    ::testing::Values(
        BadScript{"UnknownCommand", "dump\nclick 1 2",
                  "line 2: unknown command \"click\"; the commands are frames, wait, tap, press, key, floor, "
                  "settle, clock, focus, quit, start, dump"},
        BadScript{"FramesZero", "frames 0",
                  "line 1: frames: \"0\" is not a number of frames from 1 to 216000"},
        BadScript{"FramesFraction", "frames 2.5",
                  "line 1: frames: \"2.5\" is not a number of frames from 1 to 216000"},
        BadScript{"FramesTooMany", "frames 216001",
                  "line 1: frames: \"216001\" is not a number of frames from 1 to 216000"},
        BadScript{"FramesMissing", "frames", "line 1: frames takes one value: write \"frames N\""},
        BadScript{"WaitNegative", "wait -1",
                  "line 1: wait: \"-1\" is not a number of seconds above 0, up to 3600"},
        BadScript{"WaitNotANumber", "wait 1s",
                  "line 1: wait: \"1s\" is not a number of seconds above 0, up to 3600"},
        BadScript{"WaitHuge", "wait 1e400",
                  "line 1: wait: \"1e400\" is not a number of seconds above 0, up to 3600"},
        BadScript{"TapOneValue", "tap 5", "line 1: tap takes two values: write \"tap X Y\""},
        BadScript{
            "TapOffScreen", "tap 1081 10",
            "line 1: tap: (1081, 10) is off the screen; X runs from 0 to 1080, Y from 0 to 1920 (origin "
            "bottom-left)"},
        BadScript{"TapWords", "tap left top",
                  "line 1: tap: \"left top\" is not a point; write two numbers such as tap 540 960"},
        BadScript{"PressNoDot", "press UIMainMenuView",
                  "line 1: press: \"UIMainMenuView\" is not VIEW.FIELD; write the view's class and the field "
                  "that holds the button, e.g. press UIMainMenuView._playButton"},
        BadScript{"PressTwoDots", "press A.b.c",
                  "line 1: press: \"A.b.c\" is not VIEW.FIELD; write the view's class and the field that "
                  "holds the button, e.g. press UIMainMenuView._playButton"},
        BadScript{"PressEmptyField", "press A.",
                  "line 1: press: \"A.\" is not VIEW.FIELD; write the view's class and the field that holds "
                  "the button, e.g. press UIMainMenuView._playButton"},
        BadScript{"KeyUnknown", "key enter",
                  "line 1: key: \"enter\" is not a key the game knows; the keys are space"},
        BadScript{"KeyMissing", "key", "line 1: key takes one value: write \"key NAME\""},
        BadScript{"FloorNegative", "floor -1",
                  "line 1: floor: \"-1\" is not a floor index (a whole number from 0, the bottom floor)"},
        BadScript{
            "ClockWithoutPlus", "clock 60",
            "line 1: clock: \"60\" is not a move forward; write clock +SECONDS with SECONDS above 0, up "
            "to 316224000 (ten years)"},
        BadScript{"ClockBackwards", "clock -60",
                  "line 1: clock: \"-60\" is not a move forward; write clock +SECONDS with SECONDS above 0, "
                  "up to 316224000 (ten years)"},
        BadScript{"ClockPlusAlone", "clock +",
                  "line 1: clock: \"+\" is not a move forward; write clock +SECONDS with SECONDS above 0, up "
                  "to 316224000 (ten years)"},
        BadScript{"FocusMaybe", "focus maybe", "line 1: focus: \"maybe\" is neither on nor off"},
        BadScript{"DumpWithArgument", "dump all", "line 1: dump takes nothing after it: write \"dump\""},
        BadScript{"QuitWithArgument", "quit now", "line 1: quit takes nothing after it: write \"quit\""},
        BadScript{"CommandAfterQuit", "quit\ndump\n\nframes 1",
                  "line 4: frames follows quit; only dump, clock or start may (the game has stopped)"},
        BadScript{"StartWhileRunning", "dump\nstart", "line 2: start while the game runs; quit it first"},
        BadScript{"StartWithArgument", "quit\nstart now",
                  "line 2: start takes nothing after it: write \"start\""}),
    [](const auto& info) { return std::string(info.param.Name); });

// No line has been read yet, so the message starts with the path where the parser's messages start
// with a line number.
TEST(GameScript, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(GameScript::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "/nonexistent/script.txt: cannot be read (check the path and its permissions)");
}

}  // namespace
}  // namespace Halvex::Core

// The desktop's command line, its pointer positions and its keys.

#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "DesktopOptions.h"
#include "KeyboardInput.h"
#include "PointerInput.h"
#include "engine/app/Keyboard.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/core/board/InputManager.h"

namespace {

using namespace Liftwell::Desktop;

// An empty result means the arguments were refused, and `error` then holds the message. The caller
// passes a named string because it is filled by reference and read after the call.
std::optional<DesktopOptions> Parse(std::vector<std::string> args, std::string& error) {
    return ParseDesktopOptions(args, error);
}

TEST(DesktopOptions, ReadsAScreenshotRequest) {
    std::string error;
    // The taps are given out of ascending order on purpose: "2,1,0" must come back as {2, 1, 0},
    // neither sorted nor reversed, since the order is the order of play.
    auto o = Parse({"--screenshot", "out.png", "--level", "3", "--taps", "2,1,0", "--frames", "20", "--size",
                    "720x1280"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->Screenshot, "out.png");
    EXPECT_EQ(o->Level, 3);
    EXPECT_EQ(o->Taps, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(o->Frames, 20);
    EXPECT_EQ(o->Size, glm::ivec2(720, 1280));
}

// An option that has no effect is not an error. Parsing succeeds, and IgnoredOptions reports the
// option separately, so both results are checked here.
TEST(DesktopOptions, AScreenshotSaysThatItIgnoresTheDataFolder) {
    std::string error;
    auto shot = Parse({"--screenshot", "out.png", "--data-dir", "/tmp/mine"}, error);
    ASSERT_TRUE(shot) << error;
    // The size is asserted first because the next line indexes the list, and reading element 0 of
    // an empty vector is undefined.
    ASSERT_EQ(IgnoredOptions(*shot).size(), 1u);
    EXPECT_NE(IgnoredOptions(*shot)[0].find("--data-dir /tmp/mine is ignored"), std::string::npos);
    // The same folder without --screenshot is put to use, so the list must be empty.
    auto play = Parse({"--data-dir", "/tmp/mine", "--level", "0"}, error);
    ASSERT_TRUE(play) << error;
    EXPECT_TRUE(IgnoredOptions(*play).empty());
    EXPECT_EQ(play->Level, 0);  // the index: "LEVEL 01"

    // --tutorials-done depends on what is drawn: with --show duel-match it counts, while with
    // --level-file it gets one note.
    auto done = Parse({"--screenshot", "out.png", "--tutorials-done", "--show", "duel-match"}, error);
    ASSERT_TRUE(done) << error;
    EXPECT_TRUE(done->TutorialsDone);
    EXPECT_TRUE(IgnoredOptions(*done).empty());
    auto alone = Parse({"--screenshot", "out.png", "--level-file", "x.json", "--tutorials-done"}, error);
    ASSERT_TRUE(alone) << error;
    ASSERT_EQ(IgnoredOptions(*alone).size(), 1u);
    EXPECT_NE(IgnoredOptions(*alone)[0].find("--tutorials-done is ignored"), std::string::npos);
}

// Each case pairs arguments with a fragment of the expected message. Only the fragment is searched
// for, so the wording around it may change freely.
TEST(DesktopOptions, RefusesBadInputSayingWhatIsWrong) {
    struct Case {
        std::vector<std::string> Args;
        const char* Mentions;
    };
    for (const Case& c : {
             // Some cases sit on an edge: "1,,2" has an empty piece between its commas, which is
             // refused and not skipped, and "4x99999" breaks the range at both ends, 4 being under
             // 16 and 99999 over 8192.
             Case{{"--level"}, "--level needs a value"},
             Case{{"--level", "-1"}, "not a level index"},
             Case{{"--level", "two"}, "'two'"},
             Case{{"--screenshot", "a.png", "--taps", "2,x"}, "'x' is not a floor index"},
             Case{{"--screenshot", "a.png", "--taps", "1,,2"}, "'' is not a floor index"},
             Case{{"--screenshot", "a.png", "--taps", "-1"}, "'-1'"},
             Case{{"--screenshot", "a.png", "--frames", "-3"}, "--frames"},
             Case{{"--screenshot", "a.png", "--size", "1080"}, "'1080' is not a size"},
             Case{{"--screenshot", "a.png", "--size", "4x99999"}, "16 … 8192"},
             Case{{"--taps", "1"}, "add --screenshot"},
             Case{{"--tutorials-done"}, "add --screenshot"},
             Case{{"--screenshot", "a.png", "--show", "tutorial-duel", "--tutorials-done"},
                  "leave out --tutorials-done"},
             Case{{"--level", "2", "--level-file", "x.json"}, "give one of them"},
             Case{{"--fullscreen"}, "unknown argument '--fullscreen'"},
         }) {
        // A new string for each case keeps a message left by the previous one from satisfying the
        // search below.
        std::string error;
        EXPECT_FALSE(Parse(c.Args, error)) << c.Args.front();
        EXPECT_NE(error.find(c.Mentions), std::string::npos)
            << "'" << error << "' should mention " << c.Mentions;
    }
}

TEST(PointerPositions, AreDrawablePixelsFromTheBottomLeft) {
    // A high-DPI window: 540 x 960 screen units over 1080 x 1920 pixels.
    EXPECT_EQ(WindowToScreen({0, 0}, {540, 960}, {1080, 1920}), glm::vec2(0, 1920));
    // Both axes scale by 2 (1080 / 540 and 1920 / 960), so (10, 20) becomes 20 across and 40 down.
    // Window y grows downwards and screen y upwards, hence 1920 - 40 = 1880.
    EXPECT_EQ(WindowToScreen({10, 20}, {540, 960}, {1080, 1920}), glm::vec2(20, 1880));
    EXPECT_EQ(WindowToScreen({540, 960}, {540, 960}, {1080, 1920}), glm::vec2(1080, 0));
    // With no window size there is no ratio to divide by, so the position is taken as pixels
    // already and only y is flipped: 100 - 5 = 95.
    EXPECT_EQ(WindowToScreen({5, 5}, {0, 0}, {100, 100}), glm::vec2(5, 95)) << "a window of no size yet";
    EXPECT_EQ(TouchToScreen({0, 0}, {1080, 1920}), glm::vec2(0, 1920));
    // Touch positions are fractions of the window, not units: 0.5 × 1080 = 540, and 0.25 × 1920 =
    // 480 from the top leaves 1440 from the bottom.
    EXPECT_EQ(TouchToScreen({0.5f, 0.25f}, {1080, 1920}), glm::vec2(540, 1440));
}

}  // namespace

// Pointer events and where PointerInput sends them.
namespace {

using Liftwell::Desktop::PointerInput;

// Works for both button down and button up, which share the `button` part of the event. `which` is
// 0 to stand for a real mouse, as SDL marks mouse events made from touches with SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Counts the input manager's class-wide press events while it lives.
struct RawPresses {
    int Count = 0;
    glm::vec2 Last{0};
    // The handler writes to Count and Last through `this`, so the object must stay where it was
    // made. The token comes last among the fields: it connects once the other two are set and is
    // destroyed before them.
    Engine::Subscription Token = Halvex::Core::InputManager::OnPointerDown.Connect(
        [this](const Halvex::Core::InputEventArgs& a) { ++Count, Last = a.ScreenPosition; });
};

TEST(PointerInputRouting, WithoutAnEventSystemPressesReachTheInputManagerAsNextFramesInput) {
    Engine::World world;
    PointerInput input(world);
    RawPresses presses;
    ASSERT_TRUE(input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), {540, 960}, {1080, 1920}));
    EXPECT_EQ(presses.Count, 0) << "posted, not sent at once";
    // The step starts the next frame, which delivers the posted press. The position then matches
    // the high-DPI conversion tested above.
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(presses.Count, 1);
    EXPECT_EQ(presses.Last, glm::vec2(20, 1880));
}

TEST(PointerInputRouting, WithAnEventSystemPressesGoThroughIt) {
    // The EventSystem decides who takes a press (a widget above the input surface may); the front
    // end never calls the input manager past it.
    Engine::World world;
    // This component is the only difference in the world's setup from the test before. No widget
    // exists to pass the press on, so the count must stay at zero.
    world.CreateNode("EventSystem").AddComponent<Engine::UI::EventSystem>();
    PointerInput input(world);
    RawPresses presses;
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), {540, 960}, {1080, 1920});
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 20), {540, 960}, {1080, 1920});
    // Without this step the check would prove nothing, because a posted press also leaves the
    // count at zero until a frame runs.
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(presses.Count, 0);
}

// The key is named by scancode alone, its physical place on the keyboard, so the routing under
// test cannot rely on the layout's key symbol.
SDL_Event KeyDown(SDL_Scancode code, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(KeyboardInputRouting, SpaceIsOnePressForTheNextFrameWhateverTheRepeatsAndOtherKeys) {
    Engine::World world;
    Liftwell::Desktop::KeyboardInput keys(world);
    int spaces = 0;
    // The comparison adds 1 for Space and 0 for another key, so an A that got through would not be
    // counted.
    Engine::Subscription token =
        world.GetKeyboard().OnKeyDown.Connect([&](Engine::Key key) { spaces += key == Engine::Key::Space; });
    // The result says whether the event belonged to the keyboard, not whether it made a press: the
    // repeat and the A are taken too, yet one Space arrives in the end.
    EXPECT_TRUE(keys.Handle(KeyDown(SDL_SCANCODE_SPACE, false)));
    EXPECT_TRUE(keys.Handle(KeyDown(SDL_SCANCODE_SPACE, true)));
    EXPECT_TRUE(keys.Handle(KeyDown(SDL_SCANCODE_A, false)));
    EXPECT_FALSE(keys.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1))) << "left to the pointer";
    EXPECT_EQ(spaces, 0) << "posted, not sent at once";
    world.Step(Engine::kFixedStep);
    EXPECT_EQ(spaces, 1);
}

TEST(DesktopOptions, GalleryBelongsToAScreenshot) {
    std::string error;
    auto o = ParseDesktopOptions({"--screenshot", "g.png", "--gallery", "--size", "540x960"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->Gallery);
    EXPECT_FALSE(ParseDesktopOptions({"--gallery"}, error));
    EXPECT_NE(error.find("add --screenshot"), std::string::npos) << error;
}

TEST(DesktopOptions, ScreenFramesCountFromTheScreenAsset) {
    std::string error;
    auto o = Parse({"--screenshot", "e.png", "--screen", "UIGalleryEffects", "--screen-frames", "24"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->Screen, "UIGalleryEffects");
    EXPECT_EQ(o->ScreenFrames, 24);
    // Zero is a valid count and must not be mistaken for a missing option, which gives 60 below.
    auto still =
        Parse({"--screenshot", "e.png", "--screen", "UIGalleryEffects", "--screen-frames", "0"}, error);
    ASSERT_TRUE(still) << error;
    EXPECT_EQ(still->ScreenFrames, 0);  // the screen as it is built, before its first frame
    auto plain = Parse({"--screenshot", "e.png", "--screen", "UIGalleryEffects"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->ScreenFrames, 60);  // one second, as before the option

    struct Case {
        std::vector<std::string> Args;
        const char* Mentions;
    };
    // The last two cases show that the option depends on --screen: having --screenshot is not
    // enough, and with neither given the message still asks for --screen.
    for (const Case& c : {
             Case{{"--screenshot", "e.png", "--screen", "S", "--screen-frames"},
                  "--screen-frames needs a value"},
             Case{{"--screenshot", "e.png", "--screen", "S", "--screen-frames", "-1"},
                  "'-1' is not a number"},
             Case{{"--screenshot", "e.png", "--screen", "S", "--screen-frames", "1.5"}, "'1.5'"},
             Case{{"--screenshot", "e.png", "--screen-frames", "10"}, "add --screen NAME"},
             Case{{"--screen-frames", "10"}, "add --screen NAME"},
         }) {
        EXPECT_FALSE(Parse(c.Args, error)) << c.Args.back();
        EXPECT_NE(error.find(c.Mentions), std::string::npos)
            << "'" << error << "' should mention " << c.Mentions;
    }
}

TEST(DesktopOptions, LangNamesALanguageTheGameKnows) {
    std::string error;
    auto o = Parse({"--lang", "Russian"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->Lang, Halvex::Lang::Language::Russian);
    EXPECT_FALSE(Parse({}, error)->Lang);  // English, the game's own start
    // Names match by exact case, so "russian" is refused although "Russian" was accepted above.
    EXPECT_FALSE(Parse({"--lang", "russian"}, error));
    // Only the start of the list of names is compared, so languages further along can change
    // without touching this test.
    EXPECT_NE(error.find("--lang: 'russian' is not a language; write one of English, Spanish"),
              std::string::npos)
        << error;
    // A UI screen makes use of the language, whereas a level file does not and gets one note,
    // though both command lines parse.
    auto shot = Parse({"--screenshot", "g.png", "--screen", "UIGalleryScreens", "--lang", "Russian"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_TRUE(IgnoredOptions(*shot).empty());
    auto stage = Parse({"--level-file", "l.json", "--lang", "Russian"}, error);
    ASSERT_TRUE(stage) << error;
    EXPECT_EQ(IgnoredOptions(*stage).size(), 1u);
}

}  // namespace

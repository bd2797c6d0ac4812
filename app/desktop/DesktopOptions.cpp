/*
 * Turns the command-line words into a DesktopOptions value, or into one message saying what is
 * wrong. ParseDesktopOptions first reads the arguments from left to right, checking each value
 * alone, and then tests the combinations, rewriting the tutorial names into an ordinary moment and
 * level on the way. The order of those later tests matters, since some must see what the user
 * typed and others the rewritten result. IgnoredOptions then takes the parsed value and lists the
 * options that are legal but have no effect in that run. Nothing here opens a file or a window.
 */
#include "DesktopOptions.h"

#include <charconv>
#include <set>

namespace Liftwell::Desktop {

// Written by hand, so it must be kept in step with the code: the sizes and the 60 screen frames
// repeat the defaults in DesktopOptions, and the --show names repeat kShows. The frame defaults of
// each --show moment are mostly not applied by the parser, which leaves Frames empty for the
// caller to settle.
const char* kDesktopUsage =
    "usage: liftwell [--level N] [--data-dir DIR] [--content-dir DIR] [--window WxH] [--lang NAME]\n"
    "       liftwell --screenshot OUT.png [--level N | --level-file FILE.json] [--taps 2,1]\n"
    "                [--frames N] [--size 1080x1920] [--gallery] [--sprites] [--tutorials-done]\n"
    "                [--screen NAME [--screen-frames N]]\n"
    "                [--show loader|menu|play|hint|completed|failed|revive]\n"
    "\n"
    "Plays Liftwell in a window. With --screenshot it renders one frame offscreen (no window, no\n"
    "display needed), writes it as a PNG and exits; it plays on fresh records in memory, so the\n"
    "player's records are neither read nor touched and --data-dir is ignored. The glyphs of the\n"
    "fonts, once drawn, are kept for the next start in $XDG_CACHE_HOME/liftwell (~/.cache/liftwell).\n"
    "\n"
    "  --level N          start the main line at index N, shown as \"LEVEL N+1\" (0 is \"LEVEL 01\");\n"
    "                     it plays catalogue entry N mod the catalogue's size, as the game does\n"
    "  --level-file FILE  show one level file on its own, without menus or records\n"
    "  --data-dir DIR     keep the player's records in DIR (default $XDG_DATA_HOME/liftwell)\n"
    "  --content-dir DIR  read the game's content from DIR (default: <prefix>/share/liftwell when\n"
    "                     installed, the source tree's content/ in a build tree)\n"
    "  --window WxH       the window's size in screen units (default 540x960)\n"
    "  --lang NAME        switch the texts to this language once the game has started in English\n"
    "                     (English, Russian; the other names the game knows have no texts yet)\n"
    "  --screenshot OUT   render offscreen into the PNG file OUT\n"
    "  --taps LIST        screenshots: start the level, then send the cabin to these floors in turn\n"
    "                     (comma-separated, 0 is the bottom floor), waiting for each move to end\n"
    "  --frames N         screenshots: run N frames (1/60 s each) after the last tap instead of\n"
    "                     waiting for it to end, to catch a move half-way\n"
    "  --size WxH         screenshots: the image size in pixels (default 1080x1920)\n"
    "  --gallery          screenshots: show the widget gallery (every kind of widget) over the\n"
    "                     level instead of the HUD\n"
    "  --sprites          screenshots: show the sprite gallery (sprite renderers: an icon, faded,\n"
    "                     and outlined in white) in front of the camera instead of the HUD\n"
    "  --screen NAME      screenshots: build the screen asset content/screens/NAME.json over the\n"
    "                     level instead of the HUD (e.g. UIGalleryScreens, UIGalleryEffects), one\n"
    "                     second after it appears\n"
    "  --screen-frames N  screenshots: run N frames (1/60 s each) once the screen asset appears\n"
    "                     instead of 60, to catch its animations on the way\n"
    "  --show WHAT        screenshots: the loader (after --frames N frames, 30 by default), the main\n"
    "                     menu (N frames after it first shows, 60 by default) or play (the default:\n"
    "                     the level started from the menu's play button, then --taps); hint: play, then\n"
    "                     the hint button pressed and its answer shown (N frames after, 60); completed\n"
    "                     or failed: play --taps to the level's end, then the level-completed or\n"
    "                     level-failed screen --frames N frames after it shows (120 and 60 by\n"
    "                     default); revive: the same on the first bonus level, whose first failure\n"
    "                     shows the revive countdown (150 frames by default), e.g.\n"
    "                     --show completed --taps 1,0   --show revive --taps 1,2,1,2,1,2,1;\n"
    "                     or a screen opened over the menu as its button opens it: shop,\n"
    "                     shop-backgrounds (its second tab), settings or noads (the no-ads offer),\n"
    "                     N frames after (60); tournament-welcome (its invitation),\n"
    "                     tournament-play (the first stage entered, with --frames 240 to see it\n"
    "                     fly in and start) or tournament-completed (the last stage won after\n"
    "                     4:10: the flight to the pedestal and second place's chest, with\n"
    "                     --frames 330 to see it opened and the coins counted);\n"
    "                     with --level 6 the race started there: race-welcome,\n"
    "                     race-track (joined, half of it won, the next level played) or\n"
    "                     race-result (the race won);\n"
    "                     the duel's screens: duel-welcome, duel-table (the\n"
    "                     league table), duel-search (the opponent search; --frames 150 shows the\n"
    "                     opponent found), duel-countdown, duel-match (the score bar, the opponent\n"
    "                     playing; --frames 900 for a later moment), duel-won or duel-lost (the\n"
    "                     result screens over the match so far), N frames after (60);\n"
    "                     a tutorial's first step on fresh records: tutorial-basic (LEVEL 01),\n"
    "                     tutorial-tower (LEVEL 05), tutorial-chest (LEVEL 10) as play shows them,\n"
    "                     or tutorial-duel (the first duel once its countdown is over)\n"
    "  --tutorials-done   screenshots: play on records whose four tutorials are done, so no lesson\n"
    "                     covers the screen (the first level, the towers, the chests, the first duel)\n"
    "  --help             this text\n"
    "\n"
    "Exit status: 0 on success, 2 on bad input, 1 when the game or the graphics could not start.\n";

namespace {

// Accepts a whole decimal number and nothing else. from_chars skips no spaces and takes no plus
// sign, the pointer test refuses trailing text such as "12a", and a number too large for int fails
// through ec. A minus sign is accepted, so callers check the range themselves. Use out only when
// this returns true: "12a" leaves 12 in it.
bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first lower-case x: "1080x1920" gives 1080 and 1920. "1080x" fails on its empty
// right half, and "10x20x30" fails because "20x30" is not a number. When the left half fails,
// out.y is never written.
bool ParseSize(const std::string& text, glm::ivec2& out) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), out.x) && ParseInt(text.substr(x + 1), out.y);
}

}  // namespace

// On nullopt, error holds the text for the user; the first fault ends the parse, so only one is
// reported. Giving an option twice keeps the last value, except for --taps, which adds to the
// list.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions o;
    // These record that an option was typed, which the value alone can't show where the field has
    // a default: --size 1080x1920 equals the default size but still needs --screenshot.
    bool sizeGiven = false, tapsGiven = false, showGiven = false, screenFramesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop doesn't
        // read it again as an option. Call it once per option. The reference a was bound before i
        // moved and still names the option in later messages. An empty argument counts as a
        // missing value.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value; see liftwell --help";
                return nullptr;
            }
            return &args[++i];
        };
        // Only sets the flag and reads on, so a fault elsewhere on the line still wins: "--help
        // --bogus" returns the error for --bogus.
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--gallery") {
            o.Gallery = true;
        } else if (a == "--sprites") {
            o.Sprites = true;
        } else if (a == "--tutorials-done") {
            o.TutorialsDone = true;
        } else if (a == "--level") {
            const std::string* v = value();
            int n = 0;
            if (!v) return std::nullopt;
            // ParseInt lets "-1" through, so the sign is tested here. There is no upper limit,
            // because an index past the catalogue wraps round.
            if (!ParseInt(*v, n) || n < 0) {
                error = "--level: '" + *v + "' is not a level index (0 for the first level)";
                return std::nullopt;
            }
            o.Level = n;
        } else if (a == "--level-file" || a == "--data-dir" || a == "--content-dir" || a == "--screenshot" ||
                   a == "--screen") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // The last else stands for --screenshot. An option added to the condition above needs
            // its own branch here, or its value would land in Screenshot.
            if (a == "--level-file")
                o.LevelFile = *v;
            else if (a == "--data-dir")
                o.DataDir = *v;
            else if (a == "--content-dir")
                o.ContentDir = *v;
            else if (a == "--screen")
                o.Screen = *v;
            else
                o.Screenshot = *v;
        } else if (a == "--show") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // Built once, on the first --show. A new moment has to be added here, in the message
            // below and in the usage text, and a screen opened over the menu also needs its branch
            // in AppSession::OpenScreen.
            static const std::set<std::string> kShows = {"loader",
                                                         "menu",
                                                         "play",
                                                         "hint",
                                                         "completed",
                                                         "failed",
                                                         "revive",
                                                         "shop",
                                                         "shop-backgrounds",
                                                         "settings",
                                                         "noads",
                                                         "tournament-welcome",
                                                         "tournament-play",
                                                         "tournament-completed",
                                                         "race-welcome",
                                                         "race-track",
                                                         "race-result",
                                                         "duel-welcome",
                                                         "duel-table",
                                                         "duel-search",
                                                         "duel-countdown",
                                                         "duel-match",
                                                         "duel-won",
                                                         "duel-lost",
                                                         "tutorial-basic",
                                                         "tutorial-tower",
                                                         "tutorial-chest",
                                                         "tutorial-duel"};
            if (!kShows.count(*v)) {
                error =
                    "--show: '" + *v +
                    "' is not a moment to show; write loader, menu, play, hint, completed, failed, revive, "
                    "shop, "
                    "shop-backgrounds, settings, noads, tournament-welcome, tournament-play, "
                    "tournament-completed, race-welcome, race-track, race-result, duel-welcome, duel-table, "
                    "duel-search, duel-countdown, duel-match, duel-won, duel-lost, tutorial-basic, "
                    "tutorial-tower, tutorial-chest or tutorial-duel";
                return std::nullopt;
            }
            o.Show = *v;
            showGiven = true;
        } else if (a == "--lang") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // The error string is handed on so that the message about a bad name comes from the
            // code that knows the languages; an empty result stops the parse.
            o.Lang = Halvex::Lang::LanguageFromOption(*v, error);
            if (!o.Lang) return std::nullopt;
        } else if (a == "--frames") {
            const std::string* v = value();
            int n = 0;
            if (!v) return std::nullopt;
            if (!ParseInt(*v, n) || n < 0) {
                error = "--frames: '" + *v + "' is not a number of frames (a whole number from 0)";
                return std::nullopt;
            }
            // Frames stays empty unless given, so 0 is a real request for no extra frames and
            // differs from leaving the option out.
            o.Frames = n;
        } else if (a == "--screen-frames") {
            const std::string* v = value();
            int n = 0;
            if (!v) return std::nullopt;
            if (!ParseInt(*v, n) || n < 0) {
                error = "--screen-frames: '" + *v + "' is not a number of frames (a whole number from 0)";
                return std::nullopt;
            }
            o.ScreenFrames = n;
            // ScreenFrames already holds 60, so only this flag lets the check after the loop see
            // that the option was typed.
            screenFramesGiven = true;
        } else if (a == "--taps") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            tapsGiven = true;
            size_t start = 0;
            // Cuts one item per pass. For "2,1" the first pass finds the comma at 1 and takes "2",
            // start becomes 2, and the second pass finds no comma, takes "1" and leaves. The break
            // comes after the item is stored, so the last one is kept. "2," fails, because its
            // second item is empty.
            while (true) {
                size_t comma = v->find(',', start);
                std::string item =
                    v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int floor = 0;
                // Only the lower bound can be tested: no level is loaded here, so the number of
                // floors is unknown.
                if (!ParseInt(item, floor) || floor < 0) {
                    error =
                        "--taps: '" + item + "' is not a floor index (whole numbers from 0, e.g. --taps 2,1)";
                    return std::nullopt;
                }
                o.Taps.push_back(floor);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--size" || a == "--window") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            glm::ivec2 size;
            // ParseSize must come first: size has no values of its own until it succeeds, and the
            // || stops before the bounds read it. Both limits are allowed, so 16x16 and 8192x8192
            // pass.
            if (!ParseSize(*v, size) || size.x < 16 || size.y < 16 || size.x > 8192 || size.y > 8192) {
                error = a + ": '" + *v + "' is not a size such as 1080x1920 (16 … 8192 on each side)";
                return std::nullopt;
            }
            if (a == "--size") {
                o.Size = size;
                sizeGiven = true;
            } else {
                // No flag is set for --window, since it needs no --screenshot and the checks below
                // don't ask about it.
                o.WindowSize = size;
            }
        } else {
            // Words without dashes end here too, as the program takes no positional arguments.
            error = "unknown argument '" + a + "'; see liftwell --help";
            return std::nullopt;
        }
    }
    // Runs before the screenshot test, so --screen-frames alone is told about --screen first. That
    // is also why the screenshot test doesn't list it: by then --screen is known to be there.
    if (screenFramesGiven && o.Screen.empty()) {
        error = "--screen-frames counts the frames after --screen NAME appears; add --screen NAME";
        return std::nullopt;
    }
    // Level holds only what the user typed at this point; the tutorials fill it in further down.
    if (o.Level && !o.LevelFile.empty()) {
        error = "--level and --level-file name two different levels; give one of them";
        return std::nullopt;
    }
    // Frames is tested for being present and not for its value, so --frames 0 without --screenshot
    // is refused as well. A new option that only serves screenshots belongs in this condition and
    // in its message.
    if (o.Screenshot.empty() && (sizeGiven || tapsGiven || showGiven || o.Frames || o.Gallery || o.Sprites ||
                                 !o.Screen.empty() || o.TutorialsDone)) {
        error =
            "--size, --taps, --frames, --show, --gallery, --sprites, --screen and --tutorials-done belong to "
            "a "
            "screenshot; add --screenshot OUT.png";
        return std::nullopt;
    }
    // Must come before Show is rewritten below, because afterwards no name starts with "tutorial-"
    // and the conflict could no longer be seen.
    if (o.Show.starts_with("tutorial-") && o.TutorialsDone) {
        error = "--show " + o.Show + " shows a tutorial; leave out --tutorials-done";
        return std::nullopt;
    }
    if (o.Show.starts_with("tutorial-")) {
        // Tests the user's own --level, so it has to stay above the assignment that gives Level
        // the tutorial's index.
        if (o.Level) {
            error = "--show " + o.Show + " plays its own level; leave out --level";
            return std::nullopt;
        }
        // Each tutorial teaches on one level: the main line's first plain, tower and chest levels,
        // and the first duel, whose score bar opens 3.5 s after the countdown.
        if (o.Show == "tutorial-duel") {
            // The first duel is an ordinary match on fresh records, so it takes the duel-match
            // path. 300 frames at 1/60 s are 5 s, which is past the 3.5 s (210 frames) of the
            // countdown; a --frames from the user is kept, even 0.
            o.Show = "duel-match";
            if (!o.Frames) o.Frames = 300;
        } else {
            // Indices count from 0: 0 is LEVEL 01, 4 is LEVEL 05 and 9 is LEVEL 10. The last arm
            // can stand for tutorial-chest without a test, because kShows admits no other name
            // this far.
            o.Level = o.Show == "tutorial-basic" ? 0 : o.Show == "tutorial-tower" ? 4 : 9;
            // Code that receives the options therefore never meets a tutorial name and sees a
            // plain level being played.
            o.Show = "play";
        }
    }
    // Looks at the rewritten Show, so a tutorial combined with --taps passes as play or
    // duel-match. The loader and the menu are refused because no level is being played there.
    if (tapsGiven && (o.Show == "loader" || o.Show == "menu")) {
        error = "--taps play the level; they need --show play (the default), completed, failed or revive";
        return std::nullopt;
    }
    return o;
}

// These combinations are harmless enough to run, unlike the faults above, so they become notices
// and not errors. The tests are independent, and one command line can yield several lines; the
// result is empty when every option counts.
std::vector<std::string> IgnoredOptions(const DesktopOptions& o) {
    std::vector<std::string> ignored;
    // A non-empty DataDir means that the user typed it, as the parser leaves it empty otherwise.
    // Call this before any default folder is written into the options, or the notice would appear
    // for an option nobody gave.
    if (!o.Screenshot.empty() && !o.DataDir.empty())
        ignored.push_back("--data-dir " + o.DataDir.string() +
                          " is ignored: --screenshot plays on fresh records in memory");
    // Lang has no default value, so its presence alone shows that --lang was given.
    if (!o.LevelFile.empty() && o.Lang)
        ignored.push_back("--lang is ignored: --level-file shows the level on its own, without texts");
    // Only screenshot runs get this far with TutorialsDone set, since the parser refuses it
    // without --screenshot.
    if (!o.LevelFile.empty() && o.TutorialsDone)
        ignored.push_back(
            "--tutorials-done is ignored: --level-file shows the level on its own, without records or "
            "lessons");
    return ignored;
}

}  // namespace Liftwell::Desktop

/*
 * Turns the command line of the headless simulator into a SimOptions, or into nullopt with a
 * one-line error. One pass reads the arguments in any order, checking values as it goes and noting
 * which flags belong to a single mode. The mode is known only after that pass, so misplaced flags
 * and missing arguments are judged at the end. The advertisement, purchase and billing flags are
 * translated into publisher switches and join the --publisher ones in one list, which keeps the
 * order of the command line.
 */
#include "SimOptions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "game/publisher/PublisherSettings.h"

namespace Liftwell::Sim {

// Plain text that the parser never reads: the defaults, limits and mode names quoted here are
// repeated by hand and must be changed together with the checks and tables below.
const char* kSimUsage =
    "usage: liftwell-sim level FILE.json [--taps 2,1,0] [--start-floor N] [--seed S] [--step SECONDS]\n"
    "                    [--autoplay] [--hint] [--content-dir DIR] [--lang NAME]\n"
    "       liftwell-sim game --data-dir DIR --script FILE.txt [--seed S] [--clock-now] [--content-dir DIR]\n"
    "                    [--ads ready|fail|early|off] [--purchase ok|cancel|fail] [--billing ok|fail]\n"
    "                    [--publisher Name=value]... [--lang NAME]\n"
    "\n"
    "level mode\n"
    "\n"
    "Builds the level of FILE.json, starts it (on floor N with --start-floor), lets the start settle,\n"
    "then sends the cabin to each tapped floor in turn and waits until the move has completed and\n"
    "every walk has ended. Prints one JSON object per line: the board after the start, after each\n"
    "tap, and a final {\"result\": won|failed|playing, \"steps\", \"moves\", \"time\"}.\n"
    "\n"
    "A duel level (Type Duel) is played against the computer opponent, which drives the second\n"
    "cabin by itself, its random choices seeded by --seed. The taps drive the player's cabin; each\n"
    "step ends when that cabin is free again. Each line adds \"opponentCabin\" and\n"
    "\"opponentSorted\" (\"cabin\" and \"sorted\" are the player's), and the events say whose cabin\n"
    "raised them (\"player:OnMoveStarted\", \"opponent:OnMoveCompleted\"). After the taps the match\n"
    "runs on to its end (at most 600 s more), shown in a line \"after\": \"end\"; the final line adds\n"
    "\"winner\" (player, opponent, or null while undecided) and both sides' sorted floors.\n"
    "\n"
    "  --taps LIST        comma-separated floor indices, 0 is the bottom floor\n"
    "  --start-floor N    start as if the first touch hit floor N\n"
    "  --seed S           seed of the game's random numbers (default 1)\n"
    "  --step SECONDS     the fixed frame step (default 0.0166667)\n"
    "  --hint             a plain or bonus level: each line adds \"hint\", the game's hint for that\n"
    "                     board: {\"floor\": F, \"movesToWin\": M} (tap F next; a shortest win takes M\n"
    "                     moves), {\"deadEnd\": true} (no win within the moves left), {\"unknown\":\n"
    "                     true} (the search gave up), or null once the level has ended\n"
    "  --autoplay         a duel: after the taps the player's cabin plays on by the opponent's own\n"
    "                     rule (its own random choices, also from --seed)\n"
    "  --content-dir DIR  the game's content (default: <prefix>/share/liftwell when installed, the\n"
    "                     source tree's content/ in a build tree)\n"
    "  --lang NAME        switch the game's texts to this language after the start (English,\n"
    "                     Russian); a damaged language file is reported on stderr\n"
    "\n"
    "game mode\n"
    "\n"
    "Runs the whole game headless (loader, menu, levels, screens, records in DIR, the publisher\n"
    "simulation, silent audio) at a fixed step of 1/60 s, from the loader scene, and plays the\n"
    "script's commands, one a line (blank lines and # comments allowed):\n"
    "\n"
    "  frames N           run N frames\n"
    "  wait SECONDS       run frames for SECONDS of game time\n"
    "  tap X Y            a finger down and up at X Y (pixels of 1080 x 1920, origin bottom-left)\n"
    "  press VIEW.FIELD   tap the centre of the button (or switch) the view class VIEW holds in\n"
    "                     FIELD, e.g. press UIMainMenuView._playButton; refused when the view is\n"
    "                     hidden, the button disabled or covered by another element there.\n"
    "                     VIEW[N] picks the N-th of that class built, e.g. the shop's cells:\n"
    "                     press UIShopElement[2].buyForMoneyButton (skins first, then backgrounds)\n"
    "  key space          press a key and let it go as the next frame's input (space is the one\n"
    "                     the game reads: the duel's won screen and league table)\n"
    "  floor N            tap where floor N of the current level is drawn (0 is the bottom floor)\n"
    "  settle             run frames until the cabin and every walker rest (at most 60 s)\n"
    "  clock +SECONDS     move the game's wall clock forward (events, timed offers)\n"
    "  focus on|off       the application gains or loses focus (losing it saves every record)\n"
    "  quit               quit as the window closing does (saves every record); only dump, clock\n"
    "                     or start may follow\n"
    "  start              after quit: launch the game again on the same data folder, the clock going\n"
    "                     on from where it stands (a return after time away)\n"
    "  dump               print one JSON line: sequence, level {index, type, title}, money, the shown\n"
    "                     canvases and views with their visible texts, and the five stored records\n"
    "\n"
    "A tap or press runs 1 frame with the finger down and 6 after it lifts. The wall clock starts at\n"
    "2026-01-01T12:00:00Z (so stored times repeat from run to run) and moves with the frames played;\n"
    "--clock-now starts it at the system time instead. The end of the script is not a quit: what\n"
    "the game has not saved by then is not written.\n"
    "\n"
    "  --data-dir DIR     the data folder of this run: records, options, publisher.json (created if\n"
    "                     missing; use a fresh one for a fresh player)\n"
    "  --script FILE      the script; - reads commands from standard input as they come (for a\n"
    "                     driver): a bad or refused one prints {\"refused\": \"line N: why\"} and\n"
    "                     the run goes on until the input ends\n"
    "  --ads MODE         rewarded advertisements: ready (default), fail (none ready), early (the\n"
    "                     player closes them halfway: no reward), off (no advertisement of any kind)\n"
    "  --purchase MODE    the purchase's confirm step ends ok (default), cancel or fail\n"
    "  --billing MODE     the store starts ok (default) or fail (billing unavailable)\n"
    "  --publisher N=V    any publisher switch (see game/publisher/PublisherSettings.h)\n"
    "  --seed S, --content-dir DIR, --lang NAME   as in the level mode\n"
    "\n"
    "The publisher flags apply over DIR/publisher.json, in the order given.\n"
    "\n"
    "  --help             this text\n"
    "\n"
    "Exit status: 0 when the run completed (game: every command ran), 2 on bad input or a refused\n"
    "command (with one line on stderr naming the script line).\n";

namespace {
// True only when the whole text is one number that fits an int. "12" passes; "3x" stops at the x,
// "+3" and " 3" do not start a number, and 99999999999 is out of range. A minus sign is accepted,
// so callers that need a floor test for negatives themselves. After a failure out may already hold
// the leading digits, as 3 for "3x", and must not be used.
bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

// A named mode of a publisher flag and the switches it stands for.
struct FlagMode {
    const char* Mode;
    // Each entry is a Name=value text, the same form --publisher takes, so both kinds can share
    // one list.
    std::vector<const char*> Switches;
};

// "--ads fail" and the like onto the publisher switches; false with `error` for an unknown mode.
bool MapModeFlag(const std::string& flag, const std::string& mode, const std::vector<FlagMode>& modes,
                 std::vector<std::string>& out, std::string& error) {
    // Collects the modes passed over, so by the time none has matched it holds the full list for
    // the message: "--ads: 'x' is not one of ready, fail, early, off".
    std::string names;
    for (const FlagMode& m : modes) {
        if (mode == m.Mode) {
            // Appended, never replacing what an earlier flag put there: "--ads fail --ads early"
            // leaves both RewardedReady=false and RewardedClosesEarly=true in the list.
            out.insert(out.end(), m.Switches.begin(), m.Switches.end());
            return true;
        }
        names += (names.empty() ? "" : ", ") + std::string(m.Mode);
    }
    error = flag + ": '" + mode + "' is not one of " + names;
    return false;
}

// "ready" spells out all three switches, so it also overrides an AdsOff or an early close set
// before it. The other modes name only the switch they change and leave the rest as already set.
const std::vector<FlagMode> kAdsModes{
    {"ready", {"AdsOff=false", "RewardedReady=true", "RewardedClosesEarly=false"}},
    {"fail", {"RewardedReady=false"}},
    {"early", {"RewardedClosesEarly=true"}},
    {"off", {"AdsOff=true"}},
};
// The default named in the usage text is not added by the parser: without the flag no switch is
// put in the list, and the outcome stays as set elsewhere. The same holds for the other two
// tables.
const std::vector<FlagMode> kPurchaseModes{
    {"ok", {"PurchaseOutcome=Success"}},
    {"cancel", {"PurchaseOutcome=Cancelled"}},
    {"fail", {"PurchaseOutcome=Failed"}},
};
const std::vector<FlagMode> kBillingModes{
    {"ok", {"BillingInitError=NO_ERROR"}},
    {"fail", {"BillingInitError=BILLING_UNAVAILABLE"}},
};
}  // namespace

// On failure the partly filled options are dropped and error holds the reason. The first fault met
// from left to right ends the parse, so only one is reported.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    std::vector<std::string> positional;
    // Filled in command-line order, so front() in the checks at the end names the first misplaced
    // flag.
    std::vector<std::string> levelOnly, gameOnly;  // the mode-specific flags given
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop does not read it again as an argument. Whatever
        // follows is taken, even another flag: "--taps --hint" tries "--hint" as the list and is
        // refused there. The pointer leads into args and stays valid for the whole parse.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // Parsing goes on after this, so a bad argument elsewhere on the line is still reported
        // instead of the help.
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--taps") {
            levelOnly.push_back(a);
            const std::string* v = value("--taps");
            if (!v) return std::nullopt;
            size_t start = 0;
            // The test is <= and not < so that an empty last item is still looked at. "2,1," gives
            // "2", "1" and then "" at start == size, which is refused, as is an empty list. With <
            // the trailing comma would pass unnoticed.
            while (start <= v->size()) {
                size_t comma = v->find(',', start);
                std::string item =
                    v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int floor = 0;
                if (!ParseInt(item, floor) || floor < 0) {
                    error = "--taps: '" + item + "' is not a floor index (a whole number from 0)";
                    return std::nullopt;
                }
                // Added to the floors already read, so a second --taps continues the list, while a
                // second --start-floor replaces the first.
                o.Taps.push_back(floor);
                // Needed before the next line: npos + 1 wraps to 0, and the list would be read
                // again from its beginning.
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--start-floor") {
            levelOnly.push_back(a);
            const std::string* v = value("--start-floor");
            if (!v) return std::nullopt;
            int floor = 0;
            // Only the lower bound can be tested, since the level and its number of floors are not
            // loaded at this point.
            if (!ParseInt(*v, floor) || floor < 0) {
                error = "--start-floor: '" + *v + "' is not a floor index (a whole number from 0)";
                return std::nullopt;
            }
            o.StartFloor = floor;
        } else if (a == "--content-dir") {
            const std::string* v = value("--content-dir");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--content-dir needs a folder";
                return std::nullopt;
            }
            o.ContentDir = *v;
        } else if (a == "--lang") {
            const std::string* v = value("--lang");
            if (!v) return std::nullopt;
            // The language lookup writes its own message into error, so the failure is passed on
            // as it is.
            o.Lang = Halvex::Lang::LanguageFromOption(*v, error);
            if (!o.Lang) return std::nullopt;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return std::nullopt;
            // Read straight into Seed, not through ParseInt, so the limits are those of the
            // field's own type and not of int.
            auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), o.Seed);
            if (ec != std::errc() || ptr != v->data() + v->size() || v->empty()) {
                error = "--seed: '" + *v + "' is not a whole number";
                return std::nullopt;
            }
        } else if (a == "--autoplay") {
            levelOnly.push_back(a);
            o.Autoplay = true;
        } else if (a == "--hint") {
            levelOnly.push_back(a);
            o.Hint = true;
        } else if (a == "--step") {
            levelOnly.push_back(a);
            const std::string* v = value("--step");
            if (!v) return std::nullopt;
            // stof throws when there is no number or it is too large; the other faults throw an
            // empty exception to reach the same message.
            try {
                size_t used = 0;
                o.Step = std::stof(*v, &used);
                // stof stops quietly at trailing text: "0.02s" uses 4 of 5 characters and is
                // refused by the length test. It also reads "nan" and "inf"; a NaN would pass both
                // range comparisons, so isfinite is needed.
                if (used != v->size() || !std::isfinite(o.Step) || o.Step <= 0 || o.Step > 1)
                    throw std::invalid_argument("");
            } catch (const std::exception&) {
                error = "--step: '" + *v + "' is not a frame step in seconds (above 0, at most 1)";
                return std::nullopt;
            }
        } else if (a == "--data-dir" || a == "--script") {
            gameOnly.push_back(a);
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            // Refused here with its own message; once stored, an empty value would look the same
            // as a flag that was never given.
            if (v->empty()) {
                error = a + (a == "--data-dir" ? " needs a folder" : " needs a file");
                return std::nullopt;
            }
            (a == "--data-dir" ? o.DataDir : o.Script) = *v;
        } else if (a == "--clock-now") {
            gameOnly.push_back(a);
            o.ClockNow = true;
        } else if (a == "--ads" || a == "--purchase" || a == "--billing") {
            gameOnly.push_back(a);
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            // The last branch stands for --billing, so a further flag added to the condition above
            // needs its own case here.
            const auto& modes = a == "--ads" ? kAdsModes : a == "--purchase" ? kPurchaseModes : kBillingModes;
            if (!MapModeFlag(a, *v, modes, o.Publisher, error)) return std::nullopt;
        } else if (a == "--publisher") {
            gameOnly.push_back(a);
            const std::string* v = value("--publisher");
            if (!v) return std::nullopt;
            // Checked now, so a typo is refused before the game starts.
            Halvex::Publisher::PublisherSettings scratch;
            std::string fault;
            // The scratch settings serve only as a test and are thrown away. The switches from the
            // mode tables do not pass through this check, so a misspelt name there is not caught
            // here.
            if (!scratch.ApplyFlag(*v, fault)) {
                error = "--publisher: " + fault;
                return std::nullopt;
            }
            // Kept as text and in order with the switches of the mode flags, since they are
            // applied later, over publisher.json, and order decides between two settings of the
            // same switch.
            o.Publisher.push_back(*v);
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        } else {
            // Only two dashes mark an option, so "-x" lands here and counts as the mode or the
            // level file.
            positional.push_back(a);
        }
    }
    // Comes before the mode checks, so --help works without a mode or the folders a run needs.
    if (o.Help) return o;
    if (positional.empty()) {
        error =
            "missing the mode: liftwell-sim level FILE.json or liftwell-sim game --data-dir DIR --script "
            "FILE.txt (see --help)";
        return std::nullopt;
    }
    // The first positional wherever it stands: "--seed 5 level a.json" and "level a.json --seed 5"
    // mean the same.
    o.Mode = positional[0];
    if (o.Mode == "level") {
        // Tested before the file, so "level --script x" names the misplaced flag and not the
        // missing level file. --seed, --content-dir and --lang are in neither list and pass in
        // both modes.
        if (!gameOnly.empty()) {
            error = "level: " + gameOnly.front() + " belongs to the game mode";
            return std::nullopt;
        }
        // The count includes the mode word itself: 1 means no file was given, 3 or more means too
        // many.
        if (positional.size() != 2) {
            error = positional.size() < 2 ? "level: missing the level file"
                                          : "level: only one level file is taken";
            return std::nullopt;
        }
        // Only the name is stored; whether the file exists is not looked at here.
        o.File = positional[1];
        return o;
    }
    if (o.Mode == "game") {
        if (!levelOnly.empty()) {
            error = "game: " + levelOnly.front() + " belongs to the level mode";
            return std::nullopt;
        }
        if (positional.size() > 1) {
            error = "game: unexpected '" + positional[1] + "'; the script is given with --script FILE.txt";
            return std::nullopt;
        }
        if (o.DataDir.empty()) {
            error =
                "game: --data-dir DIR is needed (the folder for this run's records; it is created when "
                "missing)";
            return std::nullopt;
        }
        // "-" for standard input is an ordinary non-empty value to the parser and is handed on
        // unchanged.
        if (o.Script.empty()) {
            error = "game: --script FILE.txt is needed";
            return std::nullopt;
        }
        return o;
    }
    // Mode names are compared exactly, so "Level" with a capital ends here too.
    error = "unknown mode '" + o.Mode + "' (known: level, game)";
    return std::nullopt;
}

}  // namespace Liftwell::Sim

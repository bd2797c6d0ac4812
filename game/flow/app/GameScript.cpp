/*
 * Turns the text of a headless script into a list of checked commands, or into one message that
 * names the faulty line. Parse cuts the text into lines, drops comments, splits the rest into
 * words and hands them to a LineParser, which fills in one Command or leaves its reason in Error.
 * Parse itself tracks whether the game would be running at that point, because a single line
 * cannot tell. Load adds the reading of the file and puts its name in front of the message. The
 * words are views into the text, so what a Command keeps is copied out of them.
 */
#include "game/flow/app/GameScript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace Halvex::Core {

namespace {

// Splits at runs of spaces and tabs and returns views into the caller's text, which must outlive
// them. A line of blanks gives an empty list, which Parse relies on to skip it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks bring the scan to the end of the line with no word left; without this
        // test they would add an empty word and upset the argument count.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Accepts a minus sign but no plus sign, and leaves the range to the caller.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused instead of read as 12. A value too large
    // for an int comes back as an error, not as a clipped number.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A decimal number as JSON writes it ("2", "0.5", "1e3"): read the same in every locale.
std::optional<double> Number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, a parse fault gives a discarded value. The JSON grammar also
    // refuses forms such as ".5", "+5" and "05".
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // Text such as true or a quoted string is valid JSON, so the type is checked as well.
    if (value.is_discarded() || !value.is_number()) return std::nullopt;
    double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// Serves one line: its Parse either fills the command and returns true, or returns false with
// Error set. After false the command may be half filled, since Type is set before the arguments
// are checked, so the caller must drop it.
struct LineParser {
    std::string_view Name;
    std::vector<std::string_view> Args;
    std::string Error;

    bool Fail(std::string message) {
        Error = std::move(message);
        return false;
    }
    // Has to pass before a branch reads Args, so that the indexing stays in range. The wording
    // covers counts of zero, one and two; a command with three values would need its own words
    // here.
    bool Arity(size_t count, const char* usage) {
        if (Args.size() == count) return true;
        return Fail(fmt::format("{} takes {}: write \"{}\"", Name,
                                count == 0   ? "nothing after it"
                                : count == 1 ? "one value"
                                             : "two values",
                                usage));
    }

    bool Parse(GameScript::Command& c) {
        using Kind = GameScript::Kind;
        if (Name == "frames") {
            c.Type = Kind::Frames;
            if (!Arity(1, "frames N")) return false;
            auto n = WholeNumber(Args[0]);
            // Whether a number was found is tested first, since *n may be read only then. Both
            // ends are allowed: 1 and 216000 pass.
            if (!n || *n < 1 || *n > GameScript::kMaxFrames)
                return Fail(fmt::format("frames: \"{}\" is not a number of frames from 1 to {}", Args[0],
                                        GameScript::kMaxFrames));
            c.Frames = *n;
        } else if (Name == "wait") {
            c.Type = Kind::Wait;
            if (!Arity(1, "wait SECONDS")) return false;
            auto s = Number(Args[0]);
            if (!s || !(*s > 0) || *s > GameScript::kMaxWaitSeconds)
                return Fail(fmt::format("wait: \"{}\" is not a number of seconds above 0, up to {}", Args[0],
                                        GameScript::kMaxWaitSeconds));
            c.Seconds = *s;
        } else if (Name == "tap") {
            c.Type = Kind::Tap;
            if (!Arity(2, "tap X Y")) return false;
            auto x = Number(Args[0]);
            auto y = Number(Args[1]);
            if (!x || !y)
                return Fail(
                    fmt::format("tap: \"{} {}\" is not a point; write two numbers such as tap 540 960",
                                Args[0], Args[1]));
            // The edges count as on the screen, so X may be exactly 1080 and Y exactly 1920.
            if (*x < 0 || *x > GameScript::kReferenceWidth || *y < 0 || *y > GameScript::kReferenceHeight)
                return Fail(
                    fmt::format("tap: ({}, {}) is off the screen; X runs from 0 to {}, Y from 0 to {} "
                                "(origin bottom-left)",
                                *x, *y, GameScript::kReferenceWidth, GameScript::kReferenceHeight));
            c.Point = {static_cast<float>(*x), static_cast<float>(*y)};
        } else if (Name == "press") {
            c.Type = Kind::Press;
            if (!Arity(1, "press VIEW.FIELD")) return false;
            std::string_view target = Args[0];
            size_t dot = target.find('.');
            // Demands exactly one dot with text on both sides: ".b", "A." and "A.b.c" are refused.
            // The npos test must come first, because npos + 1 wraps round to 0.
            if (dot == std::string_view::npos || dot == 0 || dot + 1 == target.size() ||
                target.find('.', dot + 1) != std::string_view::npos)
                return Fail(fmt::format(
                    "press: \"{}\" is not VIEW.FIELD; write the view's class and the field that holds the "
                    "button, e.g. press UIMainMenuView._playButton",
                    target));
            // Copied into strings because the script text may be gone before the command runs;
            // Load frees its text on return.
            c.View = std::string(target.substr(0, dot));
            c.Field = std::string(target.substr(dot + 1));
        } else if (Name == "key") {
            c.Type = Kind::Key;
            if (!Arity(1, "key NAME")) return false;
            auto key = Engine::KeyFromName(Args[0]);
            if (!key)
                return Fail(fmt::format("key: \"{}\" is not a key the game knows; the keys are {}", Args[0],
                                        Engine::KeyNames()));
            c.Key = *key;
        } else if (Name == "floor") {
            c.Type = Kind::Floor;
            if (!Arity(1, "floor N")) return false;
            auto n = WholeNumber(Args[0]);
            // The upper end depends on the level being played when the command runs, so the runner
            // checks it then.
            if (!n || *n < 0)
                return Fail(
                    fmt::format("floor: \"{}\" is not a floor index (a whole number from 0, the "
                                "bottom floor)",
                                Args[0]));
            c.Floor = *n;
        } else if (Name == "settle") {
            c.Type = Kind::Settle;
            if (!Arity(0, "settle")) return false;
        } else if (Name == "clock") {
            c.Type = Kind::Clock;
            if (!Arity(1, "clock +SECONDS")) return false;
            std::string_view by = Args[0];
            // The plus sign is required and cut off before Number sees it, as JSON has no leading
            // plus: "+86400" is read as 86400. "+-5" reaches Number as -5 and then fails the test
            // for above 0.
            auto s = by.size() > 1 && by[0] == '+' ? Number(by.substr(1)) : std::nullopt;
            if (!s || !(*s > 0) || *s > GameScript::kMaxClockSeconds)
                return Fail(
                    fmt::format("clock: \"{}\" is not a move forward; write clock +SECONDS with "
                                "SECONDS above 0, up to {} (ten years)",
                                by, GameScript::kMaxClockSeconds));
            c.Seconds = *s;
        } else if (Name == "focus") {
            c.Type = Kind::Focus;
            if (!Arity(1, "focus on|off")) return false;
            if (Args[0] != "on" && Args[0] != "off")
                return Fail(fmt::format("focus: \"{}\" is neither on nor off", Args[0]));
            c.On = Args[0] == "on";
        } else if (Name == "quit") {
            c.Type = Kind::Quit;
            if (!Arity(0, "quit")) return false;
        } else if (Name == "start") {
            c.Type = Kind::Start;
            if (!Arity(0, "start")) return false;
        } else if (Name == "dump") {
            c.Type = Kind::Dump;
            if (!Arity(0, "dump")) return false;
        } else {
            return Fail(
                fmt::format("unknown command \"{}\"; the commands are {}", Name, GameScript::CommandNames()));
        }
        return true;
    }
};

}  // namespace

// Kept in step by hand with the names compared in LineParser::Parse; a new command has to be added
// in both places.
const char* GameScript::CommandNames() {
    return "frames, wait, tap, press, key, floor, settle, clock, focus, quit, start, dump";
}

// Stops at the first fault and gives back no partial script. `error` is written only on a fault,
// and an empty text gives a script without commands.
std::optional<GameScript> GameScript::Parse(std::string_view text, std::string& error) {
    GameScript script;
    bool quit = false;
    int number = 0;
    size_t start = 0;
    // A start equal to the size still makes a pass, which reads an empty last line. Once no
    // newline is left, start becomes the size plus one and the loop ends: for "a\nb" it goes 0, 2,
    // 4.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // Without a further newline, end is npos and serves as the length, which substr takes as
        // everything up to the end of the text.
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++number;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Words does not split at a carriage return, so with Windows line ends "quit" would arrive
        // as "quit\r" and be an unknown command.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = Words(line);
        if (words.empty()) continue;

        LineParser parser{words[0], {words.begin() + 1, words.end()}, {}};
        Command command;
        command.Line = number;
        // Rebuilt from the words, so a message shows "tap 540 960" whatever spacing or comment the
        // line had.
        for (auto word : words) {
            if (!command.Text.empty()) command.Text += ' ';
            command.Text.append(word);
        }
        if (!parser.Parse(command)) {
            error = fmt::format("line {}: {}", number, parser.Error);
            return std::nullopt;
        }
        if (quit && command.Type != Kind::Dump && command.Type != Kind::Clock &&
            command.Type != Kind::Start) {
            error =
                fmt::format("line {}: {} follows quit; only dump, clock or start may (the game has stopped)",
                            number, words[0]);
            return std::nullopt;
        }
        if (!quit && command.Type == Kind::Start) {
            error = fmt::format("line {}: start while the game runs; quit it first", number);
            return std::nullopt;
        }
        // Carries the state to the next line: after quit, dump, start and frames 30 it is true,
        // true, false and false, so the frames are accepted again once the game has been started.
        quit = (quit || command.Type == Kind::Quit) && command.Type != Kind::Start;
        script._commands.push_back(std::move(command));
    }
    return script;
}

std::optional<GameScript> GameScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read (check the path and its permissions)", file.string());
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto script = Parse(text, error);
    if (!script) error = fmt::format("{}: {}", file.string(), error);
    return script;
}

}  // namespace Halvex::Core

#include "SimOptions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Liftwell::Sim {

const char* kSimUsage =
    "usage: liftwell-sim level FILE.json [--taps 2,1,0] [--start-floor N] [--seed S] [--step SECONDS]\n"
    "                    [--content-dir DIR] [--lang NAME]\n"
    "\n"
    "Builds the level of FILE.json, starts it (on floor N with --start-floor), lets the start settle,\n"
    "then sends the cabin to each tapped floor in turn and waits until the move has completed and\n"
    "every walk has ended. Prints one JSON object per line: the board after the start, after each\n"
    "tap, and a final {\"result\": won|failed|playing, \"steps\", \"moves\", \"time\"}.\n"
    "\n"
    "  --taps LIST        comma-separated floor indices, 0 is the bottom floor\n"
    "  --start-floor N    start as if the first touch hit floor N\n"
    "  --seed S           seed of the game's random numbers (default 1)\n"
    "  --step SECONDS     the fixed frame step (default 0.0166667)\n"
    "  --content-dir DIR  the game's content (default: <prefix>/share/liftwell when installed, the\n"
    "                     source tree's content/ in a build tree)\n"
    "  --lang NAME        switch the game's texts to this language after the start (English,\n"
    "                     Russian); a damaged language file is reported on stderr\n"
    "  --help             this text\n"
    "\n"
    "Exit status: 0 when the run completed, 2 on bad input (with a message on stderr).\n";

namespace {
bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}
}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--taps") {
            const std::string* v = value("--taps");
            if (!v) return std::nullopt;
            size_t start = 0;
            while (start <= v->size()) {
                size_t comma = v->find(',', start);
                std::string item =
                    v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int floor = 0;
                if (!ParseInt(item, floor) || floor < 0) {
                    error = "--taps: '" + item + "' is not a floor index (a whole number from 0)";
                    return std::nullopt;
                }
                o.Taps.push_back(floor);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--start-floor") {
            const std::string* v = value("--start-floor");
            if (!v) return std::nullopt;
            int floor = 0;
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
            o.Lang = Halvex::Lang::LanguageFromName(*v);
            if (!o.Lang) {
                error =
                    "--lang: '" + *v + "' is not a language; write one of " + Halvex::Lang::LanguageNames();
                return std::nullopt;
            }
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return std::nullopt;
            auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), o.Seed);
            if (ec != std::errc() || ptr != v->data() + v->size() || v->empty()) {
                error = "--seed: '" + *v + "' is not a whole number";
                return std::nullopt;
            }
        } else if (a == "--step") {
            const std::string* v = value("--step");
            if (!v) return std::nullopt;
            try {
                size_t used = 0;
                o.Step = std::stof(*v, &used);
                if (used != v->size() || !std::isfinite(o.Step) || o.Step <= 0 || o.Step > 1)
                    throw std::invalid_argument("");
            } catch (const std::exception&) {
                error = "--step: '" + *v + "' is not a frame step in seconds (above 0, at most 1)";
                return std::nullopt;
            }
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    if (o.Help) return o;
    if (positional.empty()) {
        error = "missing the mode: liftwell-sim level FILE.json (see --help)";
        return std::nullopt;
    }
    o.Mode = positional[0];
    if (o.Mode != "level") {
        error = "unknown mode '" + o.Mode + "' (known: level)";
        return std::nullopt;
    }
    if (positional.size() != 2) {
        error =
            positional.size() < 2 ? "level: missing the level file" : "level: only one level file is taken";
        return std::nullopt;
    }
    o.File = positional[1];
    return o;
}

}  // namespace Liftwell::Sim

/*
 * Parses the theme into one JSON tree and looks names up in it on demand. Parse requires every
 * top-level entry to be an object and tries each colour, following references, so a bad colour
 * fails at load. Entries of other groups stay unchecked until Resolve is asked for them. Resolve
 * walks the dotted name from the root and repeats while the result is itself a reference.
 */
#include "game/ui/framework/UITheme.h"

#include <fmt/format.h>

#include "game/flow/content/ContentLoader.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

using Core::detail::JsonCursor;

namespace {
// An entry naming an entry naming … : a chain this long is a loop.
constexpr int kMaxChain = 8;

// Lists an object's keys for the unknown-name message, such as "play, title", or "none" when it is
// empty.
std::string Names(const nlohmann::json& object) {
    std::string names;
    for (auto it = object.begin(); it != object.end(); ++it) names += (names.empty() ? "" : ", ") + it.key();
    return names.empty() ? "none" : names;
}
}  // namespace

UITheme UITheme::Parse(std::string_view text, const std::string& file) {
    UITheme theme;
    theme._file = file;
    theme._json = Core::ContentLoader::ParseJson(text, file);
    JsonCursor root(theme._json, theme._file);
    root.RequireObject();
    for (auto it = theme._json.begin(); it != theme._json.end(); ++it) {
        JsonCursor group = root.Member(it.key().c_str());
        group.RequireObject();
        // Only colours have their values tested here; other groups need only be objects.
        if (it.key() != "color") continue;
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            JsonCursor color = group.Member(entry.key().c_str());
            const bool reference = color.Value().is_string() && !color.Value().get<std::string>().empty() &&
                                   color.Value().get<std::string>()[0] == '@';
            // A referenced colour is parsed under the path of the entry that names it, so a fault
            // points to that entry.
            UIFieldReader::ParseColor(
                reference ? JsonCursor(theme.Resolve(color, color.AsString()), file, color.Path()) : color);
        }
    }
    return theme;
}

UITheme UITheme::Load(const std::filesystem::path& contentDir) {
    return Parse(Core::ContentLoader::ReadText(contentDir / DefaultFile), DefaultFile);
}

// The result refers into this theme's own JSON, so it is valid only while the theme lives
// unchanged.
const nlohmann::json& UITheme::Resolve(const JsonCursor& where, std::string_view reference) const {
    std::string current(reference);
    // Each pass follows one link; the eighth lookup must land on a plain value, or the chain is
    // reported as a loop.
    for (int chain = 0; chain < kMaxChain; ++chain) {
        if (current.size() < 2 || current[0] != '@')
            where.Fail(fmt::format("\"{}\" is not a theme name; write \"@group.name\"", current));
        const nlohmann::json* node = &_json;
        std::string walked;
        size_t start = 1;
        // "@button.play.face" steps through button, play and face. The <= lets a trailing dot, as
        // in "@color.", produce an empty step, which is refused below instead of passing as
        // "@color".
        while (start <= current.size()) {
            size_t end = current.find('.', start);
            if (end == std::string::npos) end = current.size();
            const std::string step = current.substr(start, end - start);
            auto it = node->is_object() ? node->find(step) : node->end();
            if (step.empty() || !node->is_object() || it == node->end()) {
                const std::string known = node->is_object() ? Names(*node) : "none (it is not a group)";
                where.Fail(fmt::format("unknown theme name \"{}\"{}: {} has no \"{}\"; it has: {}", current,
                                       current == reference ? "" : fmt::format(" (named by {})", reference),
                                       _file, walked.empty() ? step : walked + "." + step, known));
            }
            node = &*it;
            walked += (walked.empty() ? "" : ".") + step;
            start = end + 1;
        }
        // Anything but a string starting with '@' ends the search, including a whole group when
        // the name stops at one.
        if (!(node->is_string() && !node->get_ref<const std::string&>().empty() &&
              node->get_ref<const std::string&>()[0] == '@'))
            return *node;
        current = node->get<std::string>();
    }
    where.Fail(fmt::format("the theme name \"{}\" leads round in a loop in {}", reference, _file));
}

}  // namespace Halvex::FrameworkUI

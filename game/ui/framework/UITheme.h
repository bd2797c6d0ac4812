#pragma once
// UITheme: the one look every screen shares, read from screens/theme.json: groups of named entries
// (colours, corner radii, shadows, font sizes, button styles…). Screen assets name an entry by
// "@group.name" ("@color.play", "@fontSize.title", "@button.play.face"); an entry may itself name
// another. Colours are checked when the theme is read; an unknown name is a ContentError in the
// asset that uses it. A plain value, shared by the screen loaders.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

#include "game/flow/content/detail/JsonCursor.h"

namespace Halvex::FrameworkUI {

class UITheme {
public:
    static constexpr const char* DefaultFile = "screens/theme.json";

    // Reads and checks the theme; `file` names it in messages.
    static UITheme Parse(std::string_view text, const std::string& file);
    static UITheme Load(const std::filesystem::path& contentDir);

    // The entry that `reference` ("@group.name…") names, its own references followed; a ContentError
    // at `where` when it names nothing.
    const nlohmann::json& Resolve(const Core::detail::JsonCursor& where, std::string_view reference) const;
    const std::string& File() const { return _file; }
    const nlohmann::json& Json() const { return _json; }

private:
    nlohmann::json _json;
    std::string _file;
};

}  // namespace Halvex::FrameworkUI

/*
 * Reads screen assets from the content folder on demand and keeps the parsed JSON by name, next to
 * assets put in as text.
 */
#include "game/ui/framework/UIScreenLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/flow/content/ContentLoader.h"

namespace Halvex::FrameworkUI {

// The theme is loaded from the member, not the parameter, which has been moved from; this needs
// _contentDir declared before _theme.
UIScreenLibrary::UIScreenLibrary(std::filesystem::path contentDir)
    : _contentDir(std::move(contentDir)), _theme(UITheme::Load(_contentDir)) {}

const UIScreenAsset& UIScreenLibrary::Get(const std::string& name) const {
    if (auto it = _assets.find(name); it != _assets.end()) return *it->second;
    const std::string file = fmt::format("{}/{}.json", Folder, name);
    // A name is one file in the folder, so "a/b" is refused, and "theme" is the theme's own file.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "theme")
        throw Core::ContentError(file, "", fmt::format("\"{}\" is not the name of a screen asset", name));
    auto asset = std::make_unique<UIScreenAsset>();
    asset->Name = name;
    asset->File = file;
    asset->Json = Core::ContentLoader::ParseJson(Core::ContentLoader::ReadText(_contentDir / file), file);
    // Stored only once parsed, so a failed read is tried again next time. The pointer keeps
    // returned references valid as the map grows.
    return *_assets.emplace(name, std::move(asset)).first->second;
}

void UIScreenLibrary::Put(const std::string& name, std::string_view text) {
    auto asset = std::make_unique<UIScreenAsset>();
    asset->Name = name;
    asset->File = fmt::format("{}/{}.json", Folder, name);
    asset->Json = Core::ContentLoader::ParseJson(text, asset->File);
    // Replacing an asset destroys the old one, and with it references Get returned for it.
    _assets[name] = std::move(asset);
}

std::vector<std::string> UIScreenLibrary::AssetNames() const {
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(_contentDir / Folder, error)) {
        const auto& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".json" && path.stem() != "theme")
            names.push_back(path.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Halvex::FrameworkUI

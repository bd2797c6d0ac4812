#pragma once
// UIScreenLibrary: the screen assets of the content folder (screens/<name>.json) and the theme
// they share (screens/theme.json). The theme is read when the library is made; an asset is read the
// first time it is asked for and kept. Broken files are ContentErrors naming the file. Owned by the
// screen scope (or a tool or test); the loaders borrow it.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/framework/UITheme.h"

namespace Halvex::FrameworkUI {

struct UIScreenAsset {
    std::string Name;  // "UIGalleryCanvas"
    std::string File;  // "screens/UIGalleryCanvas.json", as messages name it
    nlohmann::json Json;
};

class UIScreenLibrary {
public:
    static constexpr const char* Folder = "screens";

    explicit UIScreenLibrary(std::filesystem::path contentDir);

    const UITheme& Theme() const { return _theme; }
    const std::filesystem::path& ContentDir() const { return _contentDir; }
    // The asset screens/<name>.json; a missing or malformed file is a ContentError.
    const UIScreenAsset& Get(const std::string& name) const;
    // An asset given as text instead of a file (tools and tests); replaces one of the same name.
    void Put(const std::string& name, std::string_view text);
    // Every asset in the folder (the theme aside), by name.
    std::vector<std::string> AssetNames() const;

private:
    std::filesystem::path _contentDir;
    UITheme _theme;
    mutable std::map<std::string, std::unique_ptr<UIScreenAsset>> _assets;
};

}  // namespace Halvex::FrameworkUI

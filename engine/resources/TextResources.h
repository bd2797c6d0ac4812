#pragma once
// TextResources: named resources the game ships, found by a name without extension ("Lang/English/
// English") below folders mounted at a name prefix ("Lang/" -> content/lang). A name is a path of
// plain steps joined by "/": an empty step, "." or "..", a backslash or a NUL never reaches the
// disk. A plain value owned by whoever composes the game; it reads the disk on every call.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextResources {
public:
    // Names beginning with `prefix` are looked up in `folder` (the rest of the name below it). A
    // later mount of a longer prefix wins over a shorter one.
    void Mount(std::string prefix, std::filesystem::path folder);

    // The file holding the resource `name` with `extension` (".xml"), when it exists.
    std::optional<std::filesystem::path> Locate(std::string_view name, std::string_view extension) const;
    // Its whole text; none when it is missing or cannot be read.
    std::optional<std::string> Load(std::string_view name, std::string_view extension) const;

    // Whether `name` is a name Locate accepts.
    static bool IsValidName(std::string_view name);

private:
    struct Mounted {
        std::string Prefix;
        std::filesystem::path Folder;
    };
    std::vector<Mounted> _mounts;
};

}  // namespace Engine

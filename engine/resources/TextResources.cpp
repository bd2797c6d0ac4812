/*
 * Maps a resource name to a file through the mount with the longest matching prefix, then reads
 * the file whole. Locate does the matching and checking, and Load builds on it. Failures come back
 * as an empty optional, with no reason given.
 */
#include "engine/resources/TextResources.h"

#include <fstream>
#include <sstream>

namespace Engine {

void TextResources::Mount(std::string prefix, std::filesystem::path folder) {
    _mounts.push_back({std::move(prefix), std::move(folder)});
}

bool TextResources::IsValidName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes name.size() so that a trailing slash is caught: "a/" leaves an empty step
    // at index 2 and is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view step = name.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> TextResources::Locate(std::string_view name,
                                                           std::string_view extension) const {
    const Mounted* best = nullptr;
    for (const Mounted& m : _mounts)
        if (name.substr(0, m.Prefix.size()) == m.Prefix && (!best || m.Prefix.size() >= best->Prefix.size()))
            best = &m;
    if (!best) return std::nullopt;
    const std::string_view rest = name.substr(best->Prefix.size());
    // Checked after the prefix is cut off: a rest such as "/x" would be an absolute path on POSIX
    // systems, and joining it would discard the mount's folder. A refused rest does not fall back
    // to a shorter prefix.
    if (!IsValidName(rest)) return std::nullopt;
    std::filesystem::path file =
        best->Folder / std::filesystem::path(std::string(rest) + std::string(extension));
    // The error_code overload reports a failed file query as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::optional<std::string> TextResources::Load(std::string_view name, std::string_view extension) const {
    auto file = Locate(name, extension);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it loads as an empty string rather
    // than as none.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace Engine

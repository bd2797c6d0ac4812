/*
 * Builds the one-line messages for faults in content files. The constructor joins file, path and
 * fault into the text of the exception and also keeps them apart for callers. Quote and Show
 * prepare values for the fault text, cutting long ones, and everything passes through OneLine.
 */
#include "game/flow/content/ContentError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Halvex::Core {

namespace {

// Control characters as escapes, so that a message stays on one line and cannot drive a terminal.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\t')
            out += "\\t";
        else if (ch == '\r')
            out += "\\r";
        else if (byte < 0x20 || byte == 0x7F)
            out += fmt::format("\\u{:04X}", byte);
        else
            out += ch;
    }
    return out;
}

std::string Describe(const std::string& file, const std::string& path, const std::string& fault) {
    if (path.empty()) return OneLine(fmt::format("content error in {}: {}", file, fault));
    return OneLine(fmt::format("content error in {} at {}: {}", file, path, fault));
}

// In UTF-8 every byte of a character after the first has the bits 10xxxxxx: "é" is C3 A9, and A9 &
// C0 gives 80.
bool IsContinuationByte(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

}  // namespace

// The base is constructed before the members, so Describe reads the three strings before they are
// moved from.
ContentError::ContentError(std::string file, std::string path, std::string fault)
    : std::runtime_error(Describe(file, path, fault)),
      _file(std::move(file)),
      _path(std::move(path)),
      _fault(std::move(fault)) {}

std::string ContentError::Quote(std::string_view text) {
    size_t keep = text.size();
    if (keep > QuotedLength) {
        // text[keep] is the first byte dropped. If a two-byte character fills bytes 39 and 40,
        // byte 40 is a continuation, so keep falls to 39 and the whole character goes.
        keep = QuotedLength;
        while (keep > 0 && IsContinuationByte(text[keep])) --keep;  // never half a character
    }
    std::string out = "\"";
    for (char ch : text.substr(0, keep)) {
        // Backslashes are doubled before OneLine adds its own, so a real line break shows as \n
        // and a typed backslash with an n as \\n. The limit counts bytes before escaping; the
        // result can be longer.
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    out += keep < text.size() ? "...\"" : "\"";
    return OneLine(out);
}

std::string ContentError::Show(const nlohmann::json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return fmt::format("an array of {}", value.size());
    if (value.is_null()) return "null";
    if (value.is_string()) return fmt::format("string {}", Quote(value.get_ref<const std::string&>()));
    // Numbers and booleans print short.
    return fmt::format("{} {}", value.type_name(), value.dump());
}

}  // namespace Halvex::Core

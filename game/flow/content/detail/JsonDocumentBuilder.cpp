/*
 * Turns the JSON parser's events into a document in the caller's root value, while a stack of open
 * containers records where the next value belongs and what its pointer is. Scalars go straight to
 * Add; a container is added first and then pushed, and its end event pops it. A refused depth or a
 * parser fault is noted in the members and returns false, which stops the parse. Fail then turns
 * those notes into a ContentError, and needs the stack as it stood at the stop.
 */
#include "game/flow/content/detail/JsonDocumentBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/flow/content/ContentError.h"
#include "game/flow/content/detail/JsonCursor.h"

namespace Halvex::Core::detail {

namespace {

// The library's error ids: 406 is a number it cannot hold.
constexpr int kNumberOverflow = 406;

// "[json.exception.parse_error.101] parse error at line 1, column 8: syntax error ..." -> "syntax
// error ...", cut short: the library quotes the last token read, which may be a whole long string.
std::string ParserFault(const std::string& what) {
    std::string fault = what;
    if (auto colon = fault.find(": "); colon != std::string::npos) fault = fault.substr(colon + 2);
    constexpr size_t kLongest = 160;
    if (fault.size() > kLongest) {
        // Step back over UTF-8 continuation bytes so the cut never splits a character: if a
        // two-byte character fills bytes 159 and 160, keep drops from 160 to 159 and the whole
        // character goes.
        size_t keep = kLongest;
        while (keep > 0 && (static_cast<unsigned char>(fault[keep]) & 0xC0) == 0x80) --keep;
        fault = fault.substr(0, keep) + "...";
    }
    return fault;
}

}  // namespace

bool JsonDocumentBuilder::Add(nlohmann::json value) {
    if (_open.empty()) {
        _root = std::move(value);
        return true;
    }
    Frame& top = _open.back();
    // An object member goes under the name from the latest key event, so a repeated name replaces
    // the earlier value.
    if (top.Value->is_array())
        top.Value->push_back(std::move(value));
    else
        (*top.Value)[top.Key] = std::move(value);
    return true;
}

bool JsonDocumentBuilder::Open(nlohmann::json container) {
    // With 64 containers open, the 65th is refused before it is added, so the pointer noted here
    // names the place where it would have stood.
    if (_open.size() >= MaxDepth) {
        _tooDeep = true;
        _tooDeepAt = Pointer();
        return false;
    }
    Add(std::move(container));
    // The frame must point at the stored copy, not at the parameter, which has been moved from;
    // later children are written through this pointer.
    nlohmann::json* added = &_root;
    if (!_open.empty()) {
        nlohmann::json& parent = *_open.back().Value;
        added = parent.is_array() ? &parent.back() : &parent[_open.back().Key];
    }
    // The parent does not grow while this child is open, so the pointer stays valid.
    _open.push_back({added, {}});
    return true;
}

bool JsonDocumentBuilder::Close() {
    _open.pop_back();
    return true;
}

bool JsonDocumentBuilder::key(std::string& key) {
    _open.back().Key = std::move(key);
    return true;
}

bool JsonDocumentBuilder::parse_error(size_t position, const std::string& lastToken,
                                      const nlohmann::json::exception& ex) {
    _errorByte = position;
    _errorId = ex.id;
    _errorToken = lastToken;
    _errorMessage = ex.what();
    return false;
}

std::string JsonDocumentBuilder::Pointer() const {
    std::string pointer;
    // For {"floors": [{}, {"parts": ... the frames give "/floors/1/parts": the array already
    // counts its open second element, hence count - 1. With no container open the pointer is
    // empty, which means the whole document.
    for (size_t i = 0; i < _open.size(); ++i) {
        const Frame& f = _open[i];
        pointer += '/';
        if (f.Value->is_object()) {
            pointer += JsonCursor::EscapeKey(f.Key);
        } else {
            // An open child is the last element of its parent; the value being read comes next.
            const size_t count = f.Value->size();
            pointer += std::to_string(i + 1 < _open.size() ? count - 1 : count);
        }
    }
    return pointer;
}

void JsonDocumentBuilder::Fail(std::string_view text, const std::string& file) const {
    if (_tooDeep)
        throw ContentError(file, _tooDeepAt,
                           fmt::format("the values nest deeper than {} levels; no content file needs "
                                       "more than a dozen, so this is not content the game can read",
                                       MaxDepth));
    // The position counts from 1 and points just past the offending character.
    const size_t at = std::min(_errorByte > 0 ? _errorByte - 1 : 0, text.size());
    // For the text "{\n  x" and error byte 5, at is 4: one newline lies before it, so the line is
    // 2, and the column is 4 - 2 + 1 = 3. Columns count bytes, not characters.
    const std::string_view before = text.substr(0, at);
    const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const size_t lineStart = before.rfind('\n');
    const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    // A number out of range is still well-formed, so the open containers name its exact member;
    // other parser faults are placed by line, column and byte alone.
    if (_errorId == kNumberOverflow)
        throw ContentError(file, Pointer(),
                           fmt::format("the number {} at line {}, column {} is beyond the range of a "
                                       "double; content numbers are far smaller",
                                       _errorToken.size() > ContentError::QuotedLength
                                           ? _errorToken.substr(0, ContentError::QuotedLength) + "..."
                                           : _errorToken,
                                       line, column));
    throw ContentError(file, "",
                       fmt::format("malformed JSON at line {}, column {} (byte {}): {}", line, column,
                                   _errorByte, ParserFault(_errorMessage)));
}

}  // namespace Halvex::Core::detail

#pragma once
// ContentError: a content file the game refuses. It names the file, the JSON path inside it (a JSON
// pointer such as /Template/floors/2/parts/0/places/1/character; empty for the whole file) and the
// fault. Thrown by ContentLoader; the game never starts on broken content, tools exit with status 2.
// The message is one line: control characters in it are written as escapes.

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvex::Core {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string path, std::string fault);

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const std::string& Fault() const { return _fault; }

    // How a value of a content file appears in a message. A file may hold megabytes in one string
    // or nest thousands of levels deep, so nothing is quoted whole: Quote escapes and quotes a text
    // and cuts it short (at a character boundary); Show gives a value's type and, for a string, a
    // number or a boolean, the value itself cut short; an object or an array only by its size.
    static std::string Quote(std::string_view text);
    static std::string Show(const nlohmann::json& value);
    // The longest part of a text that Quote keeps, in bytes.
    static constexpr size_t QuotedLength = 40;

private:
    std::string _file;
    std::string _path;
    std::string _fault;
};

}  // namespace Halvex::Core

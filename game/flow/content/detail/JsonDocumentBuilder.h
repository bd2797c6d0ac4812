#pragma once
// JsonDocumentBuilder: the handler that nlohmann's parser feeds (its SAX interface) to build a
// content file's document. Unlike the library's own builder it refuses nesting deeper than
// MaxDepth (no content file needs more than a dozen levels, and code that walks a value
// recursively, such as dump(), must never meet thousands), and it knows the JSON pointer of the
// value being read, so a number beyond a double is reported where it stands. Builds into the
// document it is given; one parse per builder. Internal to ContentLoader.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Core::detail {

class JsonDocumentBuilder {
public:
    static constexpr size_t MaxDepth = 64;

    explicit JsonDocumentBuilder(nlohmann::json& root) : _root(root) {}

    // The parser's events; false stops the parse.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(nlohmann::json::number_integer_t value) { return Add(value); }
    bool number_unsigned(nlohmann::json::number_unsigned_t value) { return Add(value); }
    bool number_float(nlohmann::json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(size_t) { return Open(nlohmann::json::object()); }
    bool key(std::string& key);
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(nlohmann::json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(size_t position, const std::string& lastToken, const nlohmann::json::exception& ex);

    // After a parse that stopped: a ContentError naming `file`, where the fault lies in `text` and
    // what it is.
    [[noreturn]] void Fail(std::string_view text, const std::string& file) const;

private:
    struct Frame {
        nlohmann::json* Value;
        std::string Key;  // of the member being read, in an object
    };

    bool Add(nlohmann::json value);
    bool Open(nlohmann::json container);
    bool Close();
    // The JSON pointer of the value being read.
    std::string Pointer() const;

    nlohmann::json& _root;
    std::vector<Frame> _open;  // the containers being read, outermost first
    bool _tooDeep = false;
    std::string _tooDeepAt;
    size_t _errorByte = 0;
    int _errorId = 0;
    std::string _errorToken;
    std::string _errorMessage;
};

}  // namespace Halvex::Core::detail

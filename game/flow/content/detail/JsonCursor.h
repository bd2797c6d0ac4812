#pragma once
// JsonCursor: a read position in a parsed content file: the value, the file it came from and its
// JSON pointer. Every read checks the value's type and throws ContentError naming file, path and
// fault. Each reader declares the members an object may hold (KnownMembers); the read options say
// whether others are ignored (the game) or refused (the content tool's validator). A cursor refers
// to the document, the file name and the options it was given and must not outlive them. Internal
// to the content loaders.

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/flow/content/ContentError.h"
#include "game/flow/content/ContentReadOptions.h"
#include "game/flow/content/detail/EnumTraits.h"

namespace Halvex::Core::detail {

class JsonCursor {
public:
    // Without options the cursor reads as the game does: unknown members are ignored.
    JsonCursor(const nlohmann::json& value, const std::string& file, std::string path = "",
               const ContentReadOptions* options = nullptr)
        : _value(&value), _file(&file), _path(std::move(path)), _options(options) {}

    const nlohmann::json& Value() const { return *_value; }
    const std::string& File() const { return *_file; }
    const std::string& Path() const { return _path; }
    const ContentReadOptions& Options() const;

    // The cursor must be on an object whose members are all among `known` (or `extra`) when the
    // options refuse unknown members; the first other member is a fault at its own path.
    void KnownMembers(std::initializer_list<std::string_view> known,
                      const std::vector<std::string>& extra = {}) const;

    // One member name as a JSON pointer segment (RFC 6901 escapes), cut short when it is long.
    static std::string EscapeKey(std::string_view key);

    [[noreturn]] void Fail(const std::string& fault) const;

    // Members of an object (the cursor must be on an object).
    JsonCursor Member(const char* key) const;                         // missing -> ContentError
    std::optional<JsonCursor> OptionalMember(const char* key) const;  // missing -> nullopt
    // Elements of an array (the cursor must be on an array).
    size_t Size() const;
    JsonCursor Element(size_t index) const;

    void RequireObject() const;
    void RequireArray() const;
    bool IsNull() const { return _value->is_null(); }

    int32_t AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    // A file named relative to the content folder: a non-empty string of a sane length, without
    // a NUL (which would cut the name short).
    std::string AsFileName() const;
    glm::vec2 AsVec2() const;
    glm::vec3 AsVec3() const;
    glm::vec4 AsVec4() const;

    template <class E>
    E AsEnum() const {
        if (!_value->is_string())
            Fail(fmt::format("expected the name of a {} (a string), found {}", EnumTraits<E>::Name, Shown()));
        const auto& name = _value->get_ref<const std::string&>();
        if (auto v = EnumTraits<E>::FromName(name)) return *v;
        Fail(fmt::format("unknown {} name {}; expected one of {}", EnumTraits<E>::Name,
                         ContentError::Quote(name), AcceptedNames<E>()));
    }

    // The value in a short form for messages: its type, and the value itself cut short.
    std::string Shown() const { return ContentError::Show(*_value); }

private:
    template <int N>
    void RequireNumbers(const char* what) const;

    const nlohmann::json* _value;
    const std::string* _file;
    std::string _path;
    const ContentReadOptions* _options;
};

// Typed reads used by the loader: Get for a value, Read for an optional member (kept when absent).
inline void Get(const JsonCursor& c, int32_t& out) {
    out = c.AsInt();
}
inline void Get(const JsonCursor& c, float& out) {
    out = c.AsFloat();
}
inline void Get(const JsonCursor& c, bool& out) {
    out = c.AsBool();
}
inline void Get(const JsonCursor& c, std::string& out) {
    out = c.AsString();
}
inline void Get(const JsonCursor& c, glm::vec2& out) {
    out = c.AsVec2();
}
inline void Get(const JsonCursor& c, glm::vec3& out) {
    out = c.AsVec3();
}
inline void Get(const JsonCursor& c, glm::vec4& out) {
    out = c.AsVec4();
}
template <class E>
requires std::is_enum_v<E>
void Get(const JsonCursor& c, E& out) {
    out = c.AsEnum<E>();
}
template <class T>
void Get(const JsonCursor& c, std::vector<T>& out) {
    c.RequireArray();
    out.clear();
    out.resize(c.Size());
    for (size_t i = 0; i < out.size(); ++i) Get(c.Element(i), out[i]);
}

template <class T>
void Read(const JsonCursor& object, const char* key, T& out) {
    if (auto member = object.OptionalMember(key)) Get(*member, out);
}
template <class T>
void ReadRequired(const JsonCursor& object, const char* key, T& out) {
    Get(object.Member(key), out);
}

}  // namespace Halvex::Core::detail

#include "game/flow/content/detail/JsonCursor.h"

#include <cmath>
#include <limits>

namespace Halvex::Core::detail {

namespace {
// JSON pointer escaping of one member name (RFC 6901).
std::string EscapeKey(std::string_view key) {
    std::string out;
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}
}  // namespace

void JsonCursor::Fail(const std::string& fault) const {
    throw ContentError(*_file, _path, fault);
}

std::string JsonCursor::Shown() const {
    const nlohmann::json& v = *_value;
    if (v.is_object()) return "an object";
    if (v.is_array()) return fmt::format("an array of {}", v.size());
    if (v.is_null()) return "null";
    std::string text = v.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return fmt::format("{} {}", v.type_name(), text);
}

void JsonCursor::RequireObject() const {
    if (!_value->is_object()) Fail(fmt::format("expected an object, found {}", Shown()));
}

void JsonCursor::RequireArray() const {
    if (!_value->is_array()) Fail(fmt::format("expected an array, found {}", Shown()));
}

JsonCursor JsonCursor::Member(const char* key) const {
    if (auto member = OptionalMember(key)) return *member;
    throw ContentError(*_file, _path + "/" + EscapeKey(key),
                       fmt::format("the member \"{}\" is missing; add it", key));
}

std::optional<JsonCursor> JsonCursor::OptionalMember(const char* key) const {
    RequireObject();
    auto it = _value->find(key);
    if (it == _value->end()) return std::nullopt;
    return JsonCursor(*it, *_file, _path + "/" + EscapeKey(key));
}

size_t JsonCursor::Size() const {
    RequireArray();
    return _value->size();
}

JsonCursor JsonCursor::Element(size_t index) const {
    RequireArray();
    return JsonCursor((*_value)[index], *_file, fmt::format("{}/{}", _path, index));
}

int32_t JsonCursor::AsInt() const {
    const nlohmann::json& v = *_value;
    if (v.is_number_integer()) {
        const bool fits =
            v.is_number_unsigned()
                ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                      v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) Fail(fmt::format("the integer {} does not fit in 32 bits", v.dump()));
        return static_cast<int32_t>(v.get<int64_t>());
    }
    if (v.is_number_float()) {
        // Tools may write 3.0 for 3; a fraction is a fault.
        const double d = v.get<double>();
        if (std::floor(d) == d && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(d);
        Fail(fmt::format("expected an integer, found {}", Shown()));
    }
    Fail(fmt::format("expected an integer, found {}", Shown()));
}

float JsonCursor::AsFloat() const {
    if (!_value->is_number()) Fail(fmt::format("expected a number, found {}", Shown()));
    const double d = _value->get<double>();
    if (!std::isfinite(static_cast<float>(d)))
        Fail(fmt::format("the number {} is out of range", _value->dump()));
    return static_cast<float>(d);
}

bool JsonCursor::AsBool() const {
    if (!_value->is_boolean()) Fail(fmt::format("expected true or false, found {}", Shown()));
    return _value->get<bool>();
}

std::string JsonCursor::AsString() const {
    if (!_value->is_string()) Fail(fmt::format("expected a string, found {}", Shown()));
    return _value->get<std::string>();
}

template <int N>
void JsonCursor::RequireNumbers(const char* what) const {
    if (!_value->is_array() || _value->size() != N)
        Fail(fmt::format("expected {} as an array of {} numbers, found {}", what, N, Shown()));
}

glm::vec2 JsonCursor::AsVec2() const {
    RequireNumbers<2>("a pair [x, y]");
    return {Element(0).AsFloat(), Element(1).AsFloat()};
}

glm::vec3 JsonCursor::AsVec3() const {
    RequireNumbers<3>("a position [x, y, z]");
    return {Element(0).AsFloat(), Element(1).AsFloat(), Element(2).AsFloat()};
}

glm::vec4 JsonCursor::AsVec4() const {
    RequireNumbers<4>("a colour [r, g, b, a]");
    return {Element(0).AsFloat(), Element(1).AsFloat(), Element(2).AsFloat(), Element(3).AsFloat()};
}

}  // namespace Halvex::Core::detail

#pragma once
// RecordJson: turns a persisted record into its stored JSON text and back, from one declaration of
// its fields. A record (or a value record inside one) declares
//
//     template <class Self, class Visitor>
//     static void VisitFields(Self& self, Visitor&& field) {
//         field("_currentBaseLevel", self._currentBaseLevel);
//         field("_money", self._money);
//     }
//
// and both directions follow: Write gives compact JSON, one member per field in declaration order,
// no whitespace; Read fills the fields found in the text and leaves the others at their current
// (fresh) values; members it does not know are ignored. Anything not declared (events, settings
// references) is never written.
//
// Field types: bool; integers (range-checked on reading); double; std::string; enums (as their
// underlying integer); std::optional<T> (null when empty); std::vector<T> (a JSON array); and value
// records that declare VisitFields themselves (a JSON object). Free functions; they own nothing.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvex::Core::RecordJson {

using Json = nlohmann::ordered_json;

namespace detail {

struct IgnoreField {
    template <class F>
    void operator()(const char*, F&) const {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace detail

template <class T>
concept HasStoredFields = requires(T& record) {
    T::VisitFields(record, detail::IgnoreField{});
};

template <class T>
Json ToJson(const T& value);

// Fills `value` from `json`. On a mismatch returns false with `error` naming the member path.
template <class T>
bool FromJson(const Json& json, T& value, std::string& error);

template <HasStoredFields R>
std::string Write(const R& record) {
    // Text that is not UTF-8 is saved with U+FFFD in place of its bad bytes rather than thrown on.
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses `text` into `record`. Returns false with `error` (the parser's message, or the member
// that does not fit) when the text is not a JSON object that fits the record; `record` may then be
// partly filled and should be thrown away.
template <HasStoredFields R>
bool Read(std::string_view text, R& record, std::string& error) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {  // parse errors, and numbers too large for a double
        error = e.what();
        return false;
    }
    return FromJson(json, record, error);
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double> ||
                  std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const typename T::value_type& element : value) array.push_back(ToJson(element));
        return array;
    } else if constexpr (HasStoredFields<T>) {
        Json object = Json::object();
        T::VisitFields(value, [&object](const char* name, const auto& field) {
            if (object.contains(name))
                throw std::logic_error(std::string("RecordJson: the field \"") + name +
                                       "\" is declared twice in VisitFields; remove one");
            object.emplace(name, ToJson(field));
        });
        return object;
    } else {
        static_assert(
            detail::kUnsupported<T>,
            "RecordJson: unsupported field type; use bool, an integer, double, std::string, an enum, "
            "std::optional, std::vector or a value record with VisitFields");
    }
}

namespace detail {

// `path` names the value for messages, as a JSON pointer ("/_opponents/2/_score").
template <class T>
bool ReadValue(const Json& json, T& value, const std::string& path, std::string& error) {
    auto mismatch = [&](const char* expected) {
        error = "at " + (path.empty() ? std::string("/") : path) + ": expected " + expected + ", found " +
                json.type_name();
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return mismatch("true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                    std::type_identity<T>>::type;
        if (!json.is_number_integer()) return mismatch("an integer");
        const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<uint64_t>())
                                                    : std::in_range<Integer>(json.get<int64_t>());
        if (!fits) {
            error = "at " + path + ": the integer " + json.dump() + " is out of range";
            return false;
        }
        value = static_cast<T>(json.get<Integer>());
    } else if constexpr (std::is_same_v<T, double>) {
        if (!json.is_number()) return mismatch("a number");
        value = json.get<double>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return mismatch("a string");
        value = json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type inner = value.value_or(typename T::value_type{});
        if (!ReadValue(json, inner, path, error)) return false;
        value = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return mismatch("an array");
        T elements;
        elements.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            if (!ReadValue(json[i], element, path + "/" + std::to_string(i), error)) return false;
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
    } else if constexpr (HasStoredFields<T>) {
        if (!json.is_object()) return mismatch("an object");
        bool ok = true;
        T::VisitFields(value, [&](const char* name, auto& field) {
            if (!ok) return;
            auto it = json.find(name);
            if (it == json.end()) return;  // absent: keeps its fresh value
            ok = ReadValue(*it, field, path + "/" + name, error);
        });
        return ok;
    } else {
        static_assert(kUnsupported<T>, "RecordJson: unsupported field type");
    }
    return true;
}

}  // namespace detail

template <class T>
bool FromJson(const Json& json, T& value, std::string& error) {
    return detail::ReadValue(json, value, "", error);
}

}  // namespace Halvex::Core::RecordJson

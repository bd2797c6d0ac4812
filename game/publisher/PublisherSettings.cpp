/*
 * Turns a JSON file or single Name=value texts into checked publisher switches, refusing a bad one
 * with a message that names the switch and shows the value found. Both routes end in the same
 * table, kFields, whose rows hold the check and the assignment for one switch. A file goes from
 * Load to Parse, which applies each member to a fresh set of defaults; a flag goes from ApplyFlag
 * to Set, where FromText first turns its text into the JSON value a file would have held. One
 * fault fails the whole load, while a failed flag leaves the settings as they were. The table is
 * constant, so calls share no changing state.
 */
#include "game/publisher/PublisherSettings.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Halvex::Publisher {

namespace {

using Json = nlohmann::json;

// How a flag's text becomes the JSON value the field reads.
enum class TextKind { Bool, Number, Text };

// One row of the switch table. Kind matters to flags alone, where the text carries no type; values
// from a file arrive already typed and go straight to Apply.
struct Field {
    const char* Name;
    TextKind Kind;
    // Sets the field from `value`; on a bad value returns false with `fault` and changes nothing.
    bool (*Apply)(PublisherSettings& s, const Json& value, std::string& fault);
};

// Renders a value for an error message. A flag's text enters Json without a UTF-8 check, and dump
// throws on invalid bytes by default, so they are replaced instead.
std::string Shown(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadBool(const Json& value, bool& out, std::string& fault) {
    if (!value.is_boolean()) {
        fault = fmt::format("expected true or false, found {}", Shown(value));
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadSeconds(const Json& value, double& out, std::string& fault) {
    // The type test comes first because get<double> throws on a string. Whole numbers pass too, so
    // 5 is read as 5.0. NaN makes both range comparisons false, so it needs the finite test to be
    // refused.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
        value.get<double>() > PublisherSettings::kMaxSeconds) {
        fault = fmt::format("expected a number of seconds from 0 to {}, found {}",
                            PublisherSettings::kMaxSeconds, Shown(value));
        return false;
    }
    out = value.get<double>();
    return true;
}

template <class E>
bool ReadEnum(const Json& value, E& out, std::optional<E> (*parse)(std::string_view),
              std::string_view accepted, std::string& fault) {
    std::optional<E> parsed;
    // A value that is not a string never reaches the parser and leaves parsed empty, so a number
    // such as 1 is refused like an unknown name: enumerations are accepted by name only.
    if (value.is_string()) parsed = parse(value.get_ref<const std::string&>());
    if (!parsed) {
        fault = fmt::format("expected one of {}, found {}", accepted, Shown(value));
        return false;
    }
    out = *parsed;
    return true;
}

// An address the system browser may open: https only.
bool ReadHttpsUrl(const Json& v, std::string& out, std::string& fault) {
    if (!v.is_string() || v.get_ref<const std::string&>().rfind("https://", 0) != 0 ||
        v.get_ref<const std::string&>().size() <= 8) {
        fault =
            fmt::format("expected an https address such as \"https://example.com/page\", found {}", Shown(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// The switches known to files and flags alike: a name without a row is refused as unknown, and the
// row order is the order in which messages list the names. The lambdas capture nothing, which lets
// them convert to the plain function pointer in Field.
const Field kFields[] = {
    {"AdsOff", TextKind::Bool,
     [](PublisherSettings& s, const Json& v, std::string& f) { return ReadBool(v, s.AdsOff, f); }},
    {"RewardedReady", TextKind::Bool,
     [](PublisherSettings& s, const Json& v, std::string& f) { return ReadBool(v, s.RewardedReady, f); }},
    {"RewardedClosesEarly", TextKind::Bool,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         return ReadBool(v, s.RewardedClosesEarly, f);
     }},
    {"RewardedSeconds", TextKind::Number,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         return ReadSeconds(v, s.RewardedSeconds, f);
     }},
    {"InterstitialSeconds", TextKind::Number,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         return ReadSeconds(v, s.InterstitialSeconds, f);
     }},
    {"BannerHeight", TextKind::Number,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         // A number written with a fraction or exponent, such as 50.0, is a float in JSON and is
         // refused. An unsigned value too large for int64 turns negative in the conversion and
         // fails the lower bound. The range is checked before the value is narrowed to int.
         if (!v.is_number_integer() || v.get<int64_t>() < 0 ||
             v.get<int64_t>() > PublisherSettings::kMaxBannerHeight) {
             f = fmt::format("expected a whole number of pixels from 0 to {}, found {}",
                             PublisherSettings::kMaxBannerHeight, Shown(v));
             return false;
         }
         s.BannerHeight = v.get<int>();
         return true;
     }},
    {"BillingInitError", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         return ReadEnum(v, s.BillingInitError, &ParseBillerErrors, BillerErrorsNames(), f);
     }},
    {"PurchaseOutcome", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         // The list of names serves only the message; ParsePurchaseResult decides what is
         // accepted, so the two must be kept in step.
         return ReadEnum(v, s.PurchaseOutcome, &ParsePurchaseResult, "Success, Cancelled, Failed", f);
     }},
    {"PurchaseConfirmSeconds", TextKind::Number,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         return ReadSeconds(v, s.PurchaseConfirmSeconds, f);
     }},
    {"LocalPrice", TextKind::Number,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
             v.get<double>() > 1e6) {
             f = fmt::format("expected a price from 0 to 1000000, found {}", Shown(v));
             return false;
         }
         s.LocalPrice = v.get<double>();
         return true;
     }},
    {"CurrencyCode", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         // The size is tested only once the value is known to be a string, because get_ref throws
         // on another type. The loop below then clears ok at the first character outside A to Z,
         // so "Eur" fails at its second letter.
         bool ok = v.is_string() && v.get_ref<const std::string&>().size() == 3;
         if (ok)
             for (char c : v.get_ref<const std::string&>()) ok = ok && c >= 'A' && c <= 'Z';
         if (!ok) {
             f = fmt::format("expected an ISO 4217 code of three capital letters such as \"EUR\", found {}",
                             Shown(v));
             return false;
         }
         s.CurrencyCode = v.get<std::string>();
         return true;
     }},
    {"Consent", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         return ReadEnum(v, s.Consent, &ParseConsentType, "UA, NPA, PA, NE, UNKNOWN", f);
     }},
    {"RateUsUrl", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) { return ReadHttpsUrl(v, s.RateUsUrl, f); }},
    {"TermsOfUseUrl", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) { return ReadHttpsUrl(v, s.TermsOfUseUrl, f); }},
    {"PrivacyPolicyUrl", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         return ReadHttpsUrl(v, s.PrivacyPolicyUrl, f);
     }},
    {"Offline", TextKind::Bool,
     [](PublisherSettings& s, const Json& v, std::string& f) { return ReadBool(v, s.Offline, f); }},
    {"RemoteValues", TextKind::Text,
     [](PublisherSettings& s, const Json& v, std::string& f) {
         if (!v.is_object()) {
             f = fmt::format("expected an object of texts such as {{\"key\": \"value\"}}, found {}",
                             Shown(v));
             return false;
         }
         // Collected apart and moved in at the end, so a bad entry halfway leaves the earlier
         // values whole. A success replaces the entire map, unlike the RemoteValues.<key> form in
         // Set, which changes one entry.
         std::map<std::string, std::string, std::less<>> values;
         for (const auto& [key, text] : v.items()) {
             if (!text.is_string()) {
                 f = fmt::format("/{}: expected a text, found {}", key, Shown(text));
                 return false;
             }
             values[key] = text.get<std::string>();
         }
         s.RemoteValues = std::move(values);
         return true;
     }},
};

constexpr std::string_view kRemotePrefix = "RemoteValues.";

// Exact, case-sensitive lookup; null means the name is unknown, and both callers turn that into an
// error listing FieldNames().
const Field* FindField(std::string_view name) {
    for (const Field& f : kFields)
        if (name == f.Name) return &f;
    return nullptr;
}

std::string FieldNames() {
    std::string names;
    for (const Field& f : kFields) {
        if (!names.empty()) names += ", ";
        names += f.Name;
    }
    return names;
}

// The JSON value a flag's text stands for, or nullopt with `fault`.
std::optional<Json> FromText(TextKind kind, std::string_view text, std::string& fault) {
    switch (kind) {
        case TextKind::Bool:
            if (text == "true" || text == "1" || text == "on" || text == "yes") return Json(true);
            if (text == "false" || text == "0" || text == "off" || text == "no") return Json(false);
            fault = fmt::format("expected true or false, found \"{}\"", text);
            return std::nullopt;
        case TextKind::Number: {
            // Whole numbers stay integers so integer fields accept them.
            int64_t whole = 0;
            // Succeeds only when the whole text is consumed: "12" becomes the integer 12, while
            // "12.5" stops at the point and goes on to strtod. So do "1e3" and integers beyond
            // int64, which end up as floats and are therefore refused by BannerHeight.
            auto [wEnd, wErr] = std::from_chars(text.data(), text.data() + text.size(), whole);
            if (wErr == std::errc() && wEnd == text.data() + text.size() && !text.empty()) return Json(whole);
            // strtod reads the "C" locale's numbers (the game never changes the locale); the web
            // build's libc++ has no floating-point from_chars.
            const std::string digits(text);
            // strtod sets errno on a range error but does not clear it on success, so a stale
            // ERANGE would reject a good number. The copy above gives it the terminating null that
            // a string_view does not promise.
            errno = 0;
            char* end = nullptr;
            const double number = std::strtod(digits.c_str(), &end);
            if (!digits.empty() && end == digits.c_str() + digits.size() && errno != ERANGE &&
                std::isfinite(number))
                return Json(number);
            fault = fmt::format("expected a number, found \"{}\"", text);
            return std::nullopt;
        }
        case TextKind::Text:
            // Cannot fail here; the row's Apply judges the text afterwards.
            return Json(std::string(text));
    }
    return std::nullopt;
}

}  // namespace

std::optional<PublisherSettings> PublisherSettings::Load(const std::filesystem::path& file,
                                                         std::string& error) {
    std::error_code ec;
    // A missing file is normal and gives the defaults. When its existence cannot be determined, ec
    // is set and the open below decides, so an access problem is reported rather than mistaken for
    // a missing file.
    if (!std::filesystem::exists(file, ec) && !ec) return PublisherSettings{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error =
            fmt::format("{}: cannot be read; check its permissions, or delete it to use the default switches",
                        file.string());
        return std::nullopt;
    }
    // An empty file gives an empty text, which Parse refuses as invalid JSON; only a missing file
    // means defaults.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, file.string(), error);
}

std::optional<PublisherSettings> PublisherSettings::Parse(std::string_view json, std::string_view source,
                                                          std::string& error) {
    // The last argument turns exceptions off: malformed input comes back as a discarded value,
    // tested next.
    Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        error = fmt::format("{}: not valid JSON; fix it, or delete it to use the default switches", source);
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = fmt::format(
            "{}: expected one JSON object of switches such as {{\"RewardedReady\": false}}, found {}", source,
            Shown(document));
        return std::nullopt;
    }
    // Starts from the defaults, so a file needs to name only the switches it changes. Being local,
    // it is dropped on the first fault and no half-applied set is returned.
    PublisherSettings settings;
    // Json keeps object members sorted by name, so with several faults the one reported is first
    // by name, not by place in the file.
    for (const auto& [name, value] : document.items()) {
        const Field* field = FindField(name);
        if (!field) {
            error = fmt::format("{}: /{}: unknown switch; the switches are {}", source, name, FieldNames());
            return std::nullopt;
        }
        // For a number under the key "greeting", the fault begins "/greeting: expected a text" and
        // the path joins to "/RemoteValues/greeting".
        std::string fault;
        if (!field->Apply(settings, value, fault)) {
            // RemoteValues reports the inner key as a path of its own.
            error = fmt::format("{}: /{}{}{}", source, name, fault.starts_with("/") ? "" : ": ", fault);
            return std::nullopt;
        }
    }
    return settings;
}

bool PublisherSettings::Set(std::string_view name, std::string_view value, std::string& error) {
    // Everything after the first dot is the key, further dots included, and its text is stored
    // unchecked. A bare "RemoteValues." fails the size test and ends as an unknown switch.
    if (name.starts_with(kRemotePrefix) && name.size() > kRemotePrefix.size()) {
        RemoteValues[std::string(name.substr(kRemotePrefix.size()))] = std::string(value);
        return true;
    }
    const Field* field = FindField(name);
    if (!field) {
        error =
            fmt::format("publisher switch \"{}\" is unknown; the switches are {} (and RemoteValues.<key>)",
                        name, FieldNames());
        return false;
    }
    std::string fault;
    std::optional<Json> json = FromText(field->Kind, value, fault);
    PublisherSettings changed = *this;
    // The order matters: when FromText failed, json is empty and must not be dereferenced, and
    // fault already holds its reason. Apply works on the copy, which replaces the settings only
    // after success.
    if (!json || !field->Apply(changed, *json, fault)) {
        error = fmt::format("publisher switch {}: {}", name, fault);
        return false;
    }
    *this = std::move(changed);
    return true;
}

bool PublisherSettings::ApplyFlag(std::string_view assignment, std::string& error) {
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        error = fmt::format("publisher switch \"{}\": write it as Name=value, e.g. RewardedReady=false",
                            assignment);
        return false;
    }
    return Set(assignment.substr(0, eq), assignment.substr(eq + 1), error);
}

}  // namespace Halvex::Publisher

#pragma once
// Whether a URL is an https address with something after the scheme (the scheme's letters in any
// case): both HTTP clients refuse every other address before anything goes on the wire.

#include <cctype>
#include <string>
#include <string_view>

namespace Engine {

inline bool IsHttpsUrl(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace Engine

#pragma once
// NvkAnalyticsHelper: reads the publisher's remote text values through the services Analytics was
// initialised with. Static functions only; nothing to own.

#include <string>
#include <string_view>

namespace Halvex::Core {

class NvkAnalyticsHelper {
public:
    NvkAnalyticsHelper() = delete;

    // The remote text value for `key`, or `defaultVal` when it is empty or the services are not
    // initialised.
    static std::string GetStringValue(std::string_view key, std::string_view defaultVal);
};

}  // namespace Halvex::Core

#pragma once
// AnalyticsParams: the parameters of one analytics event, in the order they are sent. A value is a
// 32-bit integer, a decimal number, a truth value or a text. Value types.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Halvex::Publisher {

using AnalyticsValue = std::variant<int32_t, double, bool, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Halvex::Publisher

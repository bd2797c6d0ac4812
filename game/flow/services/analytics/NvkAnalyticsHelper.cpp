/*
 * Looks up a remote text through Analytics::Library(), so missing services and an empty value both
 * lead to the caller's default, and a lookup before initialisation logs no warning here.
 */
#include "game/flow/services/analytics/NvkAnalyticsHelper.h"

#include "game/flow/services/analytics/Analytics.h"
#include "game/publisher/PublisherServices.h"

namespace Halvex::Core {

std::string NvkAnalyticsHelper::GetStringValue(std::string_view key, std::string_view defaultVal) {
    Publisher::PublisherServices* publisher = Analytics::Library();
    std::string value = publisher ? publisher->Analytics().GetStringValue(key) : std::string();
    return value.empty() ? std::string(defaultVal) : value;
}

}  // namespace Halvex::Core

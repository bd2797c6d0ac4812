#include "game/flow/content/ContentError.h"

#include <fmt/format.h>

namespace Halvex::Core {

namespace {
std::string Describe(const std::string& file, const std::string& path, const std::string& fault) {
    if (path.empty()) return fmt::format("content error in {}: {}", file, fault);
    return fmt::format("content error in {} at {}: {}", file, path, fault);
}
}  // namespace

ContentError::ContentError(std::string file, std::string path, std::string fault)
    : std::runtime_error(Describe(file, path, fault)),
      _file(std::move(file)),
      _path(std::move(path)),
      _fault(std::move(fault)) {}

}  // namespace Halvex::Core

#pragma once
// LevelTemplateWriter: writes a LevelSettings in the level file format the loader reads (the record's
// fields by name, then "Template"), so tools and benchmarks can author level files. Stateless.

#include <nlohmann/json.hpp>

namespace Halvex::Core {

class LevelSettings;

class LevelTemplateWriter {
public:
    static nlohmann::ordered_json ToJson(const LevelSettings& settings);
};

}  // namespace Halvex::Core

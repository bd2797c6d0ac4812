#pragma once
// PlainKeyValueStore: a file store kept as readable text, for entries that need no secrecy (the
// vibration reset marker, the chosen language). Owned by the application scope.
//
// File format: the line "liftwell-store 1" then the store's JSON object (see FileKeyValueStore):
//   liftwell-store 1
//   {"VIBRO_UPDATED":1,"currentLang":"en"}

#include <filesystem>

#include "engine/storage/FileKeyValueStore.h"

namespace Engine {

class PlainKeyValueStore final : public FileKeyValueStore {
public:
    static constexpr const char* kHeader = "liftwell-store 1\n";

    // Opens the store kept in `file` (created by the first Flush). `clock` names kept-aside files.
    explicit PlainKeyValueStore(std::filesystem::path file, Clock clock = {});

private:
    bool Encode(const std::string& json, std::string& bytes, std::string& error) override;
    bool Decode(const std::string& bytes, std::string& json, std::string& error) override;
};

}  // namespace Engine

/*
 * Stores the JSON text unencrypted between a fixed header line and a final newline; the base class
 * drives both conversions.
 */
#include "engine/storage/PlainKeyValueStore.h"

#include <string_view>

namespace Engine {

PlainKeyValueStore::PlainKeyValueStore(std::filesystem::path file, Clock clock)
    : FileKeyValueStore(std::move(file), std::move(clock), "PlainKeyValueStore") {
    // Load needs Decode, and virtual calls reach this class's override only once the base
    // constructor has finished.
    Load();
}

bool PlainKeyValueStore::Encode(const std::string& json, std::string& bytes, std::string&) {
    bytes = kHeader;
    bytes += json;
    bytes += '\n';
    return true;
}

bool PlainKeyValueStore::Decode(const std::string& bytes, std::string& json, std::string& error) {
    std::string_view header = kHeader;
    if (std::string_view(bytes).substr(0, header.size()) != header) {
        error = "it does not start with the line \"liftwell-store 1\"";
        return false;
    }
    // The newline added by Encode stays at the end of the JSON.
    json = bytes.substr(header.size());
    return true;
}

}  // namespace Engine

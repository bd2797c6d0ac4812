/*
 * Serves every read and write from one ordered map whose entries hold either a string or an int32.
 * Lookups take a string_view without building a std::string, because the map's comparator is
 * std::less<>.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace Engine {

std::string MemoryKeyValueStore::ReadText(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    // get_if yields null when the entry holds an integer, so a number is never converted to text;
    // the caller gets its default.
    if (auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::string(defaultValue);
}

int32_t MemoryKeyValueStore::ReadInt(std::string_view key, int32_t defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (auto* number = std::get_if<int32_t>(&it->second)) return *number;
    return defaultValue;
}

void MemoryKeyValueStore::WriteText(std::string_view key, std::string_view value) {
    // Assigning a whole Value also switches an integer entry to text.
    _values.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryKeyValueStore::WriteInt(std::string_view key, int32_t value) {
    _values.insert_or_assign(std::string(key), Value(value));
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

bool MemoryKeyValueStore::Flush() {
    ++_flushCount;
    return true;
}

}  // namespace Engine

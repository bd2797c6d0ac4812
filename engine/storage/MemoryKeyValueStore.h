#pragma once
// MemoryKeyValueStore: a key-value store that keeps its values in memory only. The file stores build
// on it; on its own it serves tests and runs that must leave nothing behind. Owned by whoever
// creates it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/storage/IKeyValueStore.h"

namespace Engine {

class MemoryKeyValueStore : public IKeyValueStore {
public:
    using Value = std::variant<std::string, int32_t>;
    using Values = std::map<std::string, Value, std::less<>>;

    MemoryKeyValueStore() = default;
    MemoryKeyValueStore(const MemoryKeyValueStore&) = delete;
    MemoryKeyValueStore& operator=(const MemoryKeyValueStore&) = delete;

    std::string ReadText(std::string_view key, std::string_view defaultValue) const override;
    int32_t ReadInt(std::string_view key, int32_t defaultValue) const override;
    void WriteText(std::string_view key, std::string_view value) override;
    void WriteInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    // Nothing to make durable: counts the call and succeeds.
    bool Flush() override;

    int FlushCount() const { return _flushCount; }
    const Values& AllValues() const { return _values; }

protected:
    Values _values;

private:
    int _flushCount = 0;
};

}  // namespace Engine

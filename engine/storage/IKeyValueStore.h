#pragma once
// IKeyValueStore: named text and integer values that survive between runs. Writes live in memory
// until Flush(), which writes the whole store at once. The owner of a store (the application scope)
// keeps it alive for the run; everybody else holds a reference.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // The text under `key`, or `defaultValue` when the key is absent or holds an integer.
    virtual std::string ReadText(std::string_view key, std::string_view defaultValue) const = 0;
    // The integer under `key`, or `defaultValue` when the key is absent or holds a text.
    virtual int32_t ReadInt(std::string_view key, int32_t defaultValue) const = 0;
    // Sets the value under `key`, replacing whatever it held (of either kind).
    virtual void WriteText(std::string_view key, std::string_view value) = 0;
    virtual void WriteInt(std::string_view key, int32_t value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes every write so far durable. Returns false (after logging why) when it could not; the
    // values stay in memory, so a later Flush can still save them.
    virtual bool Flush() = 0;
};

}  // namespace Engine

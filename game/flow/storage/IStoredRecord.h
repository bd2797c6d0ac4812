#pragma once
// IStoredRecord: what saving needs from a persisted record (a storer): the key it lives under in the
// encrypted store and its stored JSON text. Implemented by every storer (usually through
// StoredRecord<T>); the records are application-wide singletons owned by the application scope.

#include <string>

namespace Halvex::Core {

class IStoredRecord {
public:
    virtual ~IStoredRecord() = default;
    virtual const char* Key() const = 0;
    virtual std::string ToStoredText() const = 0;

    // The backup key that holds the stored text this record could not read at loading
    // ("dataStorer.unreadable"); empty when it was read or nothing was stored.
    const std::string& KeptUnreadableUnder() const { return _keptUnreadableUnder; }
    void SetKeptUnreadableUnder(std::string key) { _keptUnreadableUnder = std::move(key); }

private:
    std::string _keptUnreadableUnder;
};

}  // namespace Halvex::Core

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
};

}  // namespace Halvex::Core

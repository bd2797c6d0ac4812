#pragma once
// StoredRecord<T>: the IStoredRecord of a record type T that declares `static constexpr const char*
// StoreKey` and VisitFields (see RecordJson). Deriving from it is all a storer needs to be saved;
// RecordLoader loads it. A base class only; the record itself is owned by the application scope.

#include <string>

#include "game/flow/storage/IStoredRecord.h"
#include "game/flow/storage/RecordJson.h"

namespace Halvex::Core {

template <class T>
class StoredRecord : public IStoredRecord {
public:
    const char* Key() const override { return T::StoreKey; }
    std::string ToStoredText() const override { return RecordJson::Write(static_cast<const T&>(*this)); }

protected:
    StoredRecord() = default;
    ~StoredRecord() override = default;
};

}  // namespace Halvex::Core

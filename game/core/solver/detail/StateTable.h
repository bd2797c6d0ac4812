#pragma once
// StateTable: the solver's store of board states. Each state is a fixed-size byte key (one code per
// place and the cabin's floor) with its best known move count, the state it was reached from and
// the tap that led there. Keys live in one arena; an open-addressing hash table finds them. Owned
// by the solver for one search.

#include <cstdint>
#include <optional>
#include <vector>

namespace Halvex::Core::detail {

class StateTable {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    explicit StateTable(size_t keySize);

    size_t Size() const { return _parent.size(); }
    size_t KeySize() const { return _keySize; }

    // The index of `key`, if stored.
    std::optional<uint32_t> Find(const uint8_t* key) const;
    // Stores a key that is not stored yet; returns its index.
    uint32_t Add(const uint8_t* key, uint16_t moves, uint32_t parent, uint8_t tap);

    const uint8_t* Key(uint32_t i) const { return _keys.data() + static_cast<size_t>(i) * _keySize; }
    uint16_t Moves(uint32_t i) const { return _moves[i]; }
    uint32_t Parent(uint32_t i) const { return _parent[i]; }
    uint8_t Tap(uint32_t i) const { return _tap[i]; }
    // A shorter way to a stored state.
    void Improve(uint32_t i, uint16_t moves, uint32_t parent, uint8_t tap);

private:
    uint64_t Hash(const uint8_t* key) const;
    void Grow();

    size_t _keySize;
    std::vector<uint8_t> _keys;
    std::vector<uint64_t> _hashes;
    std::vector<uint16_t> _moves;
    std::vector<uint32_t> _parent;
    std::vector<uint8_t> _tap;
    std::vector<uint32_t> _slots;  // indices, kNone when free; a power of two, at most half full
};

}  // namespace Halvex::Core::detail

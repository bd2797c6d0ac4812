/*
 * Keeps fixed-length keys and their search data in parallel arrays addressed by insertion index,
 * while a linear-probing hash table holds only those indices. Nothing is ever removed, so an index
 * stays valid and a probe may stop at the first free slot.
 */
#include "game/core/solver/detail/StateTable.h"

#include <cstring>

namespace Halvex::Core::detail {

StateTable::StateTable(size_t keySize) : _keySize(keySize), _slots(1024, kNone) {}

uint64_t StateTable::Hash(const uint8_t* key) const {
    // Eight bytes at a time, each word multiplied in, with a final mix: keys are about a hundred
    // bytes and differ in few of them, so a byte-wise hash costs more than the table look-up.
    uint64_t h = 0x9e3779b97f4a7c15ull ^ _keySize;
    size_t i = 0;
    for (; i + 8 <= _keySize; i += 8) {
        uint64_t w;
        std::memcpy(&w, key + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    // The remaining bytes go into a zeroed word: a key of 100 bytes takes twelve full words and a
    // tail of 4.
    if (i < _keySize) {
        uint64_t w = 0;
        std::memcpy(&w, key + i, _keySize - i);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

std::optional<uint32_t> StateTable::Find(const uint8_t* key) const {
    const uint64_t h = Hash(key);
    const size_t mask = _slots.size() - 1;
    // The loop ends because Add keeps at least half of the slots free.
    for (size_t s = static_cast<size_t>(h) & mask;; s = (s + 1) & mask) {
        const uint32_t i = _slots[s];
        if (i == kNone) return std::nullopt;
        if (_hashes[i] == h && std::memcmp(Key(i), key, _keySize) == 0) return i;
    }
}

uint32_t StateTable::Add(const uint8_t* key, uint16_t moves, uint32_t parent, uint8_t tap) {
    // With 1024 slots, 512 keys fit; the next one gives 513 * 2 = 1026 and doubles the table
    // first.
    if ((_parent.size() + 1) * 2 > _slots.size()) Grow();
    const auto index = static_cast<uint32_t>(_parent.size());
    const uint64_t h = Hash(key);
    // `key` must not point into _keys, since a vector cannot insert a range of its own elements.
    _keys.insert(_keys.end(), key, key + _keySize);
    _hashes.push_back(h);
    _moves.push_back(moves);
    _parent.push_back(parent);
    _tap.push_back(tap);
    const size_t mask = _slots.size() - 1;
    size_t s = static_cast<size_t>(h) & mask;
    while (_slots[s] != kNone) s = (s + 1) & mask;
    _slots[s] = index;
    return index;
}

void StateTable::Improve(uint32_t i, uint16_t moves, uint32_t parent, uint8_t tap) {
    _moves[i] = moves;
    _parent[i] = parent;
    _tap[i] = tap;
}

void StateTable::Grow() {
    std::vector<uint32_t> slots(_slots.size() * 2, kNone);
    const size_t mask = slots.size() - 1;
    // The stored hashes are enough to place each index again under the wider mask; the keys are
    // distinct, so none are compared.
    for (uint32_t i = 0; i < _parent.size(); ++i) {
        size_t s = static_cast<size_t>(_hashes[i]) & mask;
        while (slots[s] != kNone) s = (s + 1) & mask;
        slots[s] = i;
    }
    _slots = std::move(slots);
}

}  // namespace Halvex::Core::detail

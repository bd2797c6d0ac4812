#pragma once
// SlotPool: the TweenSlots (and their TweenExtras) of one TweenService, in fixed-size chunks so that a slot
// never moves (callbacks may create tweens while a slot is being played). Freed slots are reused last-in
// first-out. Owned by TweenService::Impl.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenSlot.h"

namespace Engine::detail {

class SlotPool {
public:
    static constexpr uint32_t kChunkSize = 256;

    // A free slot, marked Live with fresh settings; its generation is kept.
    uint32_t Acquire() {
        uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            if (_size % kChunkSize == 0) AddChunk();
            index = _size++;
        }
        (*this)[index].State = SlotState::Live;
        return index;
    }

    // Resets the slot to its defaults and bumps its generation, so old handles read it as dead.
    void Release(uint32_t index) {
        TweenSlot& slot = (*this)[index];
        TweenExtras& extra = *slot.Extra;
        // Callbacks' captures die after the slot is consistent again (these locals go last), in case
        // their destructors reach back into the service. The extras are emptied in place, so a
        // sequence's timeline keeps its capacity for the next sequence in this slot.
        AnyTrack value = std::move(extra.Value);
        std::function<void()> onUpdate = std::move(extra.OnUpdate);
        std::function<void()> onComplete = std::move(extra.OnComplete);
        Ref<const Object> target = std::move(extra.Target);
        extra.Value.emplace<std::monostate>();
        extra.OnUpdate = nullptr;
        extra.OnComplete = nullptr;
        extra.Target.Reset();
        extra.TargetKey = nullptr;
        std::vector<SequenceItem> items = std::move(extra.Items);
        extra.LastInsert = 0;
        extra.Position = 0;
        extra.Pass = 0;
        const uint32_t generation = slot.Generation + 1 == 0 ? 1 : slot.Generation + 1;
        slot = TweenSlot{};
        slot.Extra = &extra;
        slot.Generation = generation;
        items.clear();
        extra.Items = std::move(items);
        _free.push_back(index);
    }

    TweenSlot& operator[](uint32_t index) { return _chunks[index / kChunkSize][index % kChunkSize]; }
    const TweenSlot& operator[](uint32_t index) const {
        return _chunks[index / kChunkSize][index % kChunkSize];
    }

    // The slot if it is live and still has this generation.
    TweenSlot* FindLive(uint32_t index, uint32_t generation) {
        if (index >= _size) return nullptr;
        TweenSlot& slot = (*this)[index];
        return slot.Generation == generation && slot.State == SlotState::Live ? &slot : nullptr;
    }
    const TweenSlot* FindLive(uint32_t index, uint32_t generation) const {
        return const_cast<SlotPool*>(this)->FindLive(index, generation);
    }

    uint32_t Size() const { return _size; }  // slots ever used (free or not)

private:
    void AddChunk() {
        _chunks.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
        _extras.push_back(std::make_unique<TweenExtras[]>(kChunkSize));
        for (uint32_t i = 0; i < kChunkSize; ++i) _chunks.back()[i].Extra = &_extras.back()[i];
    }

    // The hot slots and their extras, chunk for chunk; the hot ones are packed for the frame's sweep.
    std::vector<std::unique_ptr<TweenSlot[]>> _chunks;
    std::vector<std::unique_ptr<TweenExtras[]>> _extras;
    std::vector<uint32_t> _free;
    uint32_t _size = 0;
};

}  // namespace Engine::detail

#pragma once

#include <cstddef>
#include <vector>

#include "Support/PageAllocator.h"

namespace QARN {

/// Pointers under hashes that the caller computes, in one array: open addressing with linear probing.
///
/// A lookup costs a few neighbouring slots, and neither adding nor erasing allocates but for growth, which doubles the
/// array. Erasing moves the later entries of a run back into place, so no slot is ever marked as deleted. The table
/// owns nothing that its pointers point at, and holds no null.
template <class T>
class PointerTable {
public:
    /// The first pointer under `hash` that `matches`, or null.
    template <class Matches>
    T* Find(std::size_t hash, Matches matches) const {
        for (std::size_t index = Home(hash); !m_slots.empty() && m_slots[index].Pointer; index = Next(index)) {
            if (m_slots[index].Hash == hash && matches(m_slots[index].Pointer)) {
                return m_slots[index].Pointer;
            }
        }
        return nullptr;
    }

    /// Makes room for one more pointer, so that the next `Insert` cannot fail. The caller can then change what the
    /// table mirrors and insert afterwards.
    void MakeRoom() {
        if (4 * (m_size + 1) > 3 * m_slots.size()) {
            Grow();
        }
    }

    void Insert(std::size_t hash, T* pointer) {
        MakeRoom();
        Place({hash, pointer});
        ++m_size;
    }

    /// Puts `replacement` where `pointer` stands, under the same hash.
    void Replace(std::size_t hash, const T* pointer, T* replacement) {
        m_slots[IndexOf(hash, pointer)].Pointer = replacement;
    }

    /// Takes out `pointer`, which must stand under `hash`.
    void Erase(std::size_t hash, const T* pointer) {
        std::size_t hole = IndexOf(hash, pointer);
        for (std::size_t index = Next(hole); m_slots[index].Pointer; index = Next(index)) {
            // An entry may fill the hole unless its home lies after the hole, up to the entry itself.
            if (Distance(Home(m_slots[index].Hash), index) >= Distance(hole, index)) {
                m_slots[hole] = m_slots[index];
                hole = index;
            }
        }
        m_slots[hole] = {};
        --m_size;
    }

    /// Forgets every pointer and gives the array back.
    void Clear() {
        Slots().swap(m_slots);
        m_size = 0;
    }

private:
    struct Slot {
        std::size_t Hash = 0;
        T* Pointer = nullptr;
    };
    using Slots = std::vector<Slot, PageAllocator<Slot>>;

    std::size_t Home(std::size_t hash) const { return hash & (m_slots.size() - 1); }
    std::size_t Next(std::size_t index) const { return (index + 1) & (m_slots.size() - 1); }
    std::size_t Distance(std::size_t from, std::size_t to) const { return (to - from) & (m_slots.size() - 1); }

    std::size_t IndexOf(std::size_t hash, const T* pointer) const {
        std::size_t index = Home(hash);
        while (m_slots[index].Pointer != pointer) {
            index = Next(index);
        }
        return index;
    }

    void Place(const Slot& slot) {
        std::size_t index = Home(slot.Hash);
        while (m_slots[index].Pointer) {
            index = Next(index);
        }
        m_slots[index] = slot;
    }

    void Grow() {
        Slots old(m_slots.empty() ? 16 : 2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.Pointer) {
                Place(slot);
            }
        }
    }

    Slots m_slots;  ///< a power of two of them, at most three quarters in use
    std::size_t m_size = 0;
};

}  // namespace QARN

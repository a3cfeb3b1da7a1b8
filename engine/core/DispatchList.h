#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Components in a fixed order, each with a bit saying whether it is called. A component keeps its
// slot while it is switched on and off, so switching costs one bit; a walk over thousands of
// sleeping components reads 64 bits at a time and never touches their memory.
class DispatchList {
public:
    // Slots are handed out in call order: the newest component goes last.
    std::uint32_t Append(Component* component) {
        const auto slot = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back(component);
        if (slot % kBitsPerWord == 0)
            bits_.push_back(0);
        return slot;
    }
    void SetCalled(std::uint32_t slot, bool called) {
        const std::uint64_t bit = std::uint64_t{1} << (slot % kBitsPerWord);
        std::uint64_t& word = bits_[slot / kBitsPerWord];
        word = called ? word | bit : word & ~bit;
    }
    bool IsCalled(std::uint32_t slot) const {
        return (bits_[slot / kBitsPerWord] >> (slot % kBitsPerWord)) & 1u;
    }
    // The slot stays taken (order is kept) until the list is built anew.
    void Empty(std::uint32_t slot) {
        entries_[slot] = nullptr;
        SetCalled(slot, false);
    }
    size_t Size() const { return entries_.size(); }
    Component* At(size_t slot) const { return entries_[slot]; }
    void Clear() {
        entries_.clear();
        bits_.clear();
    }

    // fn(component) for every called slot there was when the walk began, in slot order. A bit is
    // read only when the walk reaches its slot, so what fn switches on or off further on counts in
    // this walk. The list may grow meanwhile (it is read through the vectors each time); slots
    // added during the walk are not visited.
    template <class Fn>
    void ForEachCalled(Fn&& fn) const {
        const size_t count = entries_.size();
        const size_t words = (count + kBitsPerWord - 1) / kBitsPerWord;
        for (size_t w = 0; w < words; ++w) {
            std::uint64_t pending = bits_[w];
            while (pending != 0) {
                const auto bit = static_cast<unsigned>(std::countr_zero(pending));
                const size_t slot = w * kBitsPerWord + bit;
                if (slot >= count)
                    break;
                fn(*entries_[slot]);
                pending = bit + 1 == kBitsPerWord ? 0 : bits_[w] & (~std::uint64_t{0} << (bit + 1));
            }
        }
    }

private:
    static constexpr unsigned kBitsPerWord = 64;
    std::vector<Component*> entries_;
    std::vector<std::uint64_t> bits_;  // bit (slot % 64) of word (slot / 64)
};

}  // namespace engine

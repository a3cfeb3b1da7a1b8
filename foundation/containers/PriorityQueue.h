#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// A binary min-heap of (item, priority) pairs: the lowest priority comes out first. Items of
// equal priority come out in no promised order; the path search does not need one and a stable
// heap would cost an extra counter per pair.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(elements_.size()); }

    void Enqueue(T item, float priority) {
        elements_.emplace_back(std::move(item), priority);
        SiftUp(elements_.size() - 1);
    }

    // Misuse throws: the path search checks Count first.
    T Dequeue() {
        if (elements_.empty()) {
            throw std::logic_error("Queue is empty.");
        }
        T result = std::move(elements_.front().first);
        if (elements_.size() > 1) {
            elements_.front() = std::move(elements_.back());
        }
        elements_.pop_back();
        if (!elements_.empty()) {
            SiftDown(0);
        }
        return result;
    }

    // Keeps the capacity, so a queue reused for every search allocates only while it grows.
    void Clear() { elements_.clear(); }
    void Reserve(std::size_t count) { elements_.reserve(count); }

private:
    using Entry = std::pair<T, float>;

    float PriorityAt(std::size_t index) const { return elements_[index].second; }

    // Both sifts move a hole instead of swapping pairs: the same order as swapping, with one
    // move per level instead of three.
    void SiftUp(std::size_t index) {
        Entry moving = std::move(elements_[index]);
        while (index > 0) {
            const std::size_t parent = (index - 1) / 2;
            if (!(moving.second < PriorityAt(parent))) {
                break;
            }
            elements_[index] = std::move(elements_[parent]);
            index = parent;
        }
        elements_[index] = std::move(moving);
    }

    // On equal children the left one is taken; a child equal to the sinking pair stays below it.
    void SiftDown(std::size_t index) {
        const std::size_t count = elements_.size();
        Entry moving = std::move(elements_[index]);
        while (true) {
            const std::size_t left = 2 * index + 1;
            const std::size_t right = left + 1;
            std::size_t smallest = index;
            float smallestPriority = moving.second;
            if (left < count && PriorityAt(left) < smallestPriority) {
                smallest = left;
                smallestPriority = PriorityAt(left);
            }
            if (right < count && PriorityAt(right) < smallestPriority) {
                smallest = right;
            }
            if (smallest == index) {
                break;
            }
            elements_[index] = std::move(elements_[smallest]);
            index = smallest;
        }
        elements_[index] = std::move(moving);
    }

    std::vector<Entry> elements_;
};

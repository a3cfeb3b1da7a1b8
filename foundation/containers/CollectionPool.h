#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Reusable temporary collections of one type, so that per-frame scans and analytics calls do not
// allocate. A collection taken with Get belongs to the taker, who may hand it on; whoever holds
// it last gives it back with Release. Ownership travels in the unique_ptr, so a collection cannot
// be given back twice, and one that is simply dropped is freed like any other.
//
// Main thread only: the pool's state is not guarded.
template <class Collection>
class CollectionPool {
public:
    using Handle = std::unique_ptr<Collection>;

    static constexpr std::size_t MaxPoolSize = 128;

    // An empty collection; a reused one keeps the capacity it grew to.
    static Handle Get() {
        std::vector<Handle>& idle = Idle();
        if (idle.empty()) {
            return std::make_unique<Collection>();
        }
        Handle collection = std::move(idle.back());
        idle.pop_back();
        return collection;
    }

    // Clears the collection in every case; keeps it while fewer than MaxPoolSize are idle, else
    // frees it. Null is ignored.
    static void Release(Handle collection) {
        if (!collection) {
            return;
        }
        collection->clear();
        std::vector<Handle>& idle = Idle();
        if (idle.size() < MaxPoolSize) {
            idle.push_back(std::move(collection));
        }
    }

    static void ClearPool() { Idle().clear(); }

    static std::size_t IdleCount() { return Idle().size(); }

private:
    static std::vector<Handle>& Idle() {
        static std::vector<Handle> idle = [] {
            std::vector<Handle> reserved;
            reserved.reserve(MaxPoolSize);
            return reserved;
        }();
        return idle;
    }
};

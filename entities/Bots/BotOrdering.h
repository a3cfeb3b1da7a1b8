#pragma once

#include <cstddef>
#include <utility>

// Orders a short list in place by a key, keeping equal keys in their order, without the
// temporary buffer of std::stable_sort: the bots sort their scans every frame and must not
// allocate.
namespace BotOrdering {

template <class List, class Key>
void StableInsertionSort(List& list, Key&& key) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        auto moving = std::move(list[i]);
        const auto movingKey = key(moving);
        std::size_t j = i;
        for (; j > 0 && movingKey < key(list[j - 1]); --j)
            list[j] = std::move(list[j - 1]);
        list[j] = std::move(moving);
    }
}

}  // namespace BotOrdering

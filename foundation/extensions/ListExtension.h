#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/util/Random.h"

// Operations on growable lists (std::vector, std::deque and the like). The search helpers are
// plain index loops for per-frame code. Misuse throws, with fixed messages where callers rely on
// them; callers do not catch.
class ListExtension {
public:
    template <class List, class Item>
    static void AddToFront(List& list, Item&& item) {
        list.insert(list.begin(), std::forward<Item>(item));
    }

    // Index 0 is refused too: the item is already in front.
    template <class List>
    static void MoveItemAtIndexToFront(List& list, int index) {
        if (index <= 0 || static_cast<std::size_t>(index) >= list.size()) {
            throw std::out_of_range(
                "ListExtension - Cannot get move item from an empty list or above index.");
        }
        auto item = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        list.insert(list.begin(), std::move(item));
    }

    template <class List>
    static void RemoveAtEnd(List& list) {
        static_cast<void>(list.at(list.size() - 1));  // the list's own error when it is empty
        list.pop_back();
    }

    template <class List>
    static const typename List::value_type& GetRandomItem(const List& list) {
        if (list.empty()) {
            throw std::out_of_range("ListExtension - Cannot get a random item from an empty list.");
        }
        return list[RandomIndex(list)];
    }

    template <class List>
    static typename List::value_type GetAndRemoveRandomItem(List& list) {
        const std::size_t index = TakeRandomIndex(list);
        typename List::value_type item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    template <class List>
    static int GetIndexOfRemovedRandomItem(List& list) {
        const std::size_t index = TakeRandomIndex(list);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return static_cast<int>(index);
    }

    // Puts the item at a random index and returns the one that was there.
    template <class List, class Item>
    static typename List::value_type GetAndReplaceRandomItem(List& list, Item&& itemToReplace) {
        auto& slot = list.at(RandomIndex(list));
        typename List::value_type previous = std::move(slot);
        slot = std::forward<Item>(itemToReplace);
        return previous;
    }

    template <class List>
    static void SortLowestToHighest(List& list) {
        std::sort(list.begin(), list.end());
    }

    template <class List>
    static void SortHighestToLowest(List& list) {
        std::sort(list.begin(), list.end());
        std::reverse(list.begin(), list.end());
    }

    // The first item that satisfies the predicate, else the type's default (null for pointers).
    template <class List, class Predicate>
    static typename List::value_type FindOptimized(const List& list, Predicate&& matches) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (matches(list[i])) {
                return list[i];
            }
        }
        return typename List::value_type{};
    }

    // Every item that satisfies the predicate, in order.
    template <class List, class Predicate>
    static std::vector<typename List::value_type> FindAllOptimized(const List& list, Predicate&& matches) {
        std::vector<typename List::value_type> found;
        found.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (matches(list[i])) {
                found.push_back(list[i]);
            }
        }
        return found;
    }

    // The first item with the greatest key; the type's default for an empty list.
    template <class List, class KeySelector>
    static typename List::value_type FindMaxOptimized(const List& list, KeySelector&& keyOf) {
        if (list.empty()) {
            return typename List::value_type{};
        }
        std::size_t best = 0;
        auto bestKey = keyOf(list[0]);
        for (std::size_t i = 1; i < list.size(); ++i) {
            auto key = keyOf(list[i]);
            if (bestKey < key) {
                best = i;
                bestKey = std::move(key);
            }
        }
        return list[best];
    }

    // Not stable.
    template <class List, class KeySelector>
    static void SortByOptimized(List& list, KeySelector&& keyOf, bool ascending) {
        if (ascending) {
            std::sort(list.begin(), list.end(),
                      [&](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); });
        } else {
            std::sort(list.begin(), list.end(),
                      [&](const auto& a, const auto& b) { return keyOf(b) < keyOf(a); });
        }
    }

    // The first item with a key wins; null items are skipped.
    template <class List, class KeySelector, class ValueSelector>
    static auto ToDictionary(const List& list, KeySelector&& keyOf, ValueSelector&& valueOf) {
        using Item = typename List::value_type;
        using Key = std::decay_t<decltype(keyOf(std::declval<const Item&>()))>;
        using Value = std::decay_t<decltype(valueOf(std::declval<const Item&>()))>;
        std::unordered_map<Key, Value> dictionary;
        for (const Item& item : list) {
            if constexpr (std::is_pointer_v<Item>) {
                if (item == nullptr) {
                    continue;
                }
            }
            dictionary.try_emplace(keyOf(item), valueOf(item));
        }
        return dictionary;
    }

private:
    template <class List>
    static std::size_t RandomIndex(const List& list) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    static std::size_t TakeRandomIndex(const List& list) {
        if (list.empty()) {
            throw std::out_of_range(
                "ListExtension - Cannot get a random item and remove it from an empty list.");
        }
        return RandomIndex(list);
    }
};

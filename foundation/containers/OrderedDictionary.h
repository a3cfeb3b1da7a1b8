#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/MapCodecs.h"

// A dictionary that remembers the order its keys were first added in: the data tables are read
// in that order ("the last level of an upgrade", "the packs of a room in table order").
// Replacing the value of a key keeps its place. Values never move once added, so a row can be
// told apart from an equal copy by its address.
template <class K, class V, class Hash = std::hash<K>>
class OrderedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::deque<value_type>::iterator;
    using const_iterator = typename std::deque<value_type>::const_iterator;
    // The JSON layer writes a map that declares an ordering as it iterates; this one iterates in
    // the order its keys were added, which is the order data files must keep.
    using key_compare = void;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }
    OrderedDictionary(const OrderedDictionary& other) { CopyFrom(other); }
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const value_type& back() const { return entries_.back(); }

    bool contains(const K& key) const { return index_.contains(key); }

    // Null when the key is absent.
    V* Find(const K& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* Find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    // Adds a default value at the end when the key is absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) {
            return *existing;
        }
        return Append(key, V{});
    }

    V& insert_or_assign(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return Append(key, std::move(value));
    }

    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
        return a.entries_ == b.entries_;
    }

private:
    V& Append(const K& key, V value) {
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(key, std::move(value)).second;
    }

    void CopyFrom(const OrderedDictionary& other) {
        for (const auto& [key, value] : other.entries_) {
            Append(key, value);
        }
    }

    std::deque<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

// Written like every dictionary of the data files, an array of {"Key", "Value"} entries, in the
// dictionary's own order (see key_compare above).
namespace engine {
template <JsonMapKey K, class V, class Hash>
struct JsonCodec<OrderedDictionary<K, V, Hash>> : detail::MapCodec<OrderedDictionary<K, V, Hash>> {};
}  // namespace engine

#pragma once

#include <utility>
#include <vector>

#include "foundation/data/BuffTypes.h"

// The values that running buffs lend one stat, keyed by buff. A buff counts once with the
// first value it brought: restarting a buff does not change what it lends.
template <class Value>
class BuffStatRegistry {
public:
    using Entry = std::pair<BuffTypes::BuffType, Value>;

    // False (and nothing changes) when the buff is already there.
    bool Add(BuffTypes::BuffType buff, Value value) {
        if (Contains(buff))
            return false;
        entries_.emplace_back(buff, value);
        return true;
    }
    bool Remove(BuffTypes::BuffType buff) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == buff) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool Contains(BuffTypes::BuffType buff) const {
        for (const Entry& entry : entries_)
            if (entry.first == buff)
                return true;
        return false;
    }
    Value Sum() const {
        Value sum{};
        for (const Entry& entry : entries_)
            sum += entry.second;
        return sum;
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

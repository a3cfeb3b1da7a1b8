#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Enabled objects of one kind kept in creation order (InstanceId), for lookups such as "the
// first enabled main camera" that must not depend on the order of enabling, and for walks that
// must keep that order. Items leave before their memory goes, so their ids can be read.
template <class T>
class CreationOrderedList {
public:
    void Add(T* item) {
        Remove(item);
        items_.insert(std::upper_bound(items_.begin(), items_.end(), item, &CreatedBefore), item);
    }
    void Remove(T* item) {
        const auto at = std::lower_bound(items_.begin(), items_.end(), item, &CreatedBefore);
        if (at != items_.end() && *at == item)
            items_.erase(at);
    }
    const std::vector<T*>& Items() const { return items_; }

private:
    static bool CreatedBefore(const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); }

    std::vector<T*> items_;
};

}  // namespace engine

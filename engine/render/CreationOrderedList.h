#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Enabled objects of one kind kept in creation order (InstanceId), for lookups such as "the
// first enabled main camera" that must not depend on the order of enabling.
template <class T>
class CreationOrderedList {
public:
    void Add(T* item) {
        Remove(item);
        const auto at = std::lower_bound(items_.begin(), items_.end(), item, [](const T* a, const T* b) {
            return a->InstanceId() < b->InstanceId();
        });
        items_.insert(at, item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& Items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/SortKey.h"

namespace engine {

// Sorts every renderer below it (itself included) as one unit: the group takes its place among
// the other renderers by its own layer, order and creation, and inside it the renderers sort by
// their own layer and order. The nearest enabled group above a renderer wins.
class SortingGroup : public Component {
    HOPLIN_COMPONENT(SortingGroup)
public:
    template <class V>
    void Fields(V& v) {
        v("SortingLayer", sortingLayerName_);
        v("SortingOrder", sortingOrder_);
    }

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The key of a member whose own key is `member`.
    SortKey MemberKey(const SortKey& member) const;

    // Changes whenever a group may have appeared, gone, or been switched on or off anywhere, so
    // renderers can keep the group they found until it does.
    static std::uint64_t Generation();
    static void Invalidate();

    void Awake() override { Invalidate(); }
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnDestroy() override { Invalidate(); }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine

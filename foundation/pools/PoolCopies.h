#pragma once

#include <string>
#include <string_view>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/PoolCollection.h"

// The steps the default, entity and object pools share: their rows differ only in the name of
// the template field and in how growth is allowed.
namespace PoolCopies {

template <class Row>
const engine::PrefabRef& TemplateOf(const Row& row) {
    return row.ObjectPrefab;
}

inline bool MayGrow(const PooledDefaultData& row) {
    return row.CanGrow;
}
template <class Row>
bool MayGrow(const Row& row) {
    return HasFlag(row.ConfigurationFlags, PooledFlags::CanGrow);
}

inline bool SkippedByReturnAll(const PooledDefaultData& /*row*/) {
    return false;
}
template <class Row>
bool SkippedByReturnAll(const Row& row) {
    return HasFlag(row.ConfigurationFlags, PooledFlags::ExcludeFromReturnAllObjects);
}

// How a copy reads in the growth log: its name first.
inline std::string TextForm(const engine::GameObject& copy) {
    return copy.Name() + " (GameObject)";
}

template <class Kind>
std::string KindName(Kind kind) {
    return std::string(engine::EnumName(kind));
}

template <class Kind>
std::string CopyName(Kind kind, std::size_t number) {
    return "Pool " + KindName(kind) + " (" + std::to_string(number) + ")";
}

// Lays out every interface rectangle of a fresh copy at once. A rectangle lays itself out when it
// first wakes, and a copy that is placed before it ever woke (a label spawned at a world
// position under the world canvas) would then be put back at its anchors, the canvas's middle;
// laid out first, the rectangle takes a later move of its Transform as its new place.
inline void LayOutRectangles(engine::Transform& branch) {
    if (engine::ui::RectTransform* rect = engine::ui::RectOf(branch)) {
        rect->ApplyLayout(true);
        return;
    }
    for (engine::Transform* child : branch.Children()) {
        LayOutRectangles(*child);
    }
}

// A new inactive copy under the row's container, numbered by the row's count of copies so far.
template <class Row>
engine::GameObject* MakeCopy(Row& row) {
    engine::GameObject* container = row.ContainerTransform.Get();
    // A row without its prefab yet was named once when the pools were built.
    if (container == nullptr || !engine::PrefabLibrary::Exists(TemplateOf(row).name)) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(TemplateOf(row), &container->transform());
    if (copy == nullptr) {
        Debug::LogError("Pool " + KindName(row.Type) + " cannot copy its template '" + TemplateOf(row).name +
                        "'");
        return nullptr;
    }
    copy->SetName(CopyName(row.Type, row.PooledGameObjectList.size()));
    copy->SetActive(false);
    LayOutRectangles(copy->transform());
    row.PooledGameObjectList.emplace_back(copy);
    return copy;
}

// The container's first child, or null when every copy is out.
template <class Row>
engine::GameObject* FirstIdle(const Row& row) {
    const engine::GameObject* container = row.ContainerTransform.Get();
    if (container == nullptr || container->transform().ChildCount() == 0) {
        return nullptr;
    }
    return &container->transform().GetChild(0)->gameObject();
}

// The end of one life of a copy, for every kind of pool: whatever its last taker left running
// on it (tweens, routines, invokes) stops here, before it is idle again.
inline void EndLife(engine::GameObject& copy) {
    engine::World::Get().EndLifeOf(copy);
}

template <class Row>
void PutBack(Row& row, engine::GameObject& copy) {
    EndLife(copy);
    if (engine::GameObject* container = row.ContainerTransform.Get()) {
        copy.transform().SetParent(&container->transform(), true);
    }
    copy.SetActive(false);
}

// The copies that are out (active in the hierarchy), in creation order.
template <class Row, class GiveBack>
void ForEachActiveCopy(Row& row, GiveBack giveBack) {
    for (const engine::Ref<engine::GameObject>& reference : row.PooledGameObjectList) {
        engine::GameObject* copy = reference.Get();
        if (copy != nullptr && copy->ActiveInHierarchy()) {
            giveBack(*copy);
        }
    }
}

}  // namespace PoolCopies

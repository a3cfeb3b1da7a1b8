#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/pools/PooledBases.h"
#include "world/data/RoomTypes.h"

namespace engine::ui {
class Text;
}

// A pooled world label naming a room and listing its enemy packs, one "R<room> ID<pack>" line
// each.
class EnemyPackDebugUIView : public PooledObject {
    HOPLIN_COMPONENT(EnemyPackDebugUIView)
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    engine::Ref<engine::ui::Text> _roomText;
    engine::Ref<engine::ui::Text> _idText;

    template <class V>
    void Fields(V& v) {
        v("_roomText", _roomText);
        v("_idText", _idText);
    }

    void Setup(WorldTypes::ObjectType /*kind*/) override {}
    void ReturnToPool() override;

    void Initialize(RoomTypes::RoomType roomType, const std::vector<EnemyPackDataIDType>& ids);

    // One line of the list: the name "R<room>ID<pack>" split into its two numbers.
    static std::string PackLine(EnemyPackDataIDType id);
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/ERedPointItem.h"

// Changes one topic's red-dot count; buttons and events call its methods by name.
class NotifyTriggerComponent : public engine::Component {
    HOPLIN_COMPONENT(NotifyTriggerComponent)
public:
    template <class V>
    void Fields(V& v) {
        v("ItemType", itemType_);
    }

    ERedPointItem ItemType() const { return itemType_; }
    void SetItemType(ERedPointItem topic) { itemType_ = topic; }

    void _Add(int count);
    void _AddOne();
    void _SubtractOne();
    void _Reset();

private:
    ERedPointItem itemType_ = ERedPointItem::None;
};

/*
 * Forwards each call to RedPointNotify with the component's own topic, itemType_; _AddOne and
 * _SubtractOne go through _Add with 1 and -1, while _Reset clears the mark. No count is kept in
 * the component.
 */
#include "ui/NotifyTriggerComponent.h"

#include "engine/core/MethodTable.h"
#include "ui/RedPointNotify.h"

HOPLIN_REGISTER_COMPONENT(NotifyTriggerComponent);

HOPLIN_METHODS(NotifyTriggerComponent) {
    m.Add("_Add", &NotifyTriggerComponent::_Add);
    m.Add("_AddOne", &NotifyTriggerComponent::_AddOne);
    m.Add("_SubtractOne", &NotifyTriggerComponent::_SubtractOne);
    m.Add("_Reset", &NotifyTriggerComponent::_Reset);
}

void NotifyTriggerComponent::_Add(int count) {
    RedPointNotify::AddMark(itemType_, count);
}

void NotifyTriggerComponent::_AddOne() {
    _Add(1);
}

void NotifyTriggerComponent::_SubtractOne() {
    _Add(-1);
}

void NotifyTriggerComponent::_Reset() {
    RedPointNotify::ClearMark(itemType_);
}

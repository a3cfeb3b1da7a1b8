#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

// True when an active, enabled component of `object` implements H.
template <class H>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsAlive() && component->IsActiveAndEnabled() && component->template As<H>())
            return true;
    }
    return false;
}

// `start` or its nearest ancestor with a handler for H; null when none.
template <class H>
GameObject* HandlerInParents(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->Parent()) {
        if (HasHandler<H>(t->gameObject()))
            return &t->gameObject();
    }
    return nullptr;
}

// Calls `call(handler)` on every handler for H of `target`; false when it has none.
template <class H, class Call>
bool Execute(GameObject* target, Call&& call) {
    if (!target || !target->IsAlive())
        return false;
    bool any = false;
    // Indexes, not iterators: a handler may add components.
    for (size_t i = 0; i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        if (!component->IsAlive() || !component->IsActiveAndEnabled())
            continue;
        if (auto* handler = component->template As<H>()) {
            any = true;
            call(*handler);
        }
    }
    return any;
}

// Executes on the nearest object from `start` upwards that handles H; returns it (or null).
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* target = HandlerInParents<H>(start);
    if (target)
        Execute<H>(target, call);
    return target;
}

}  // namespace engine::ui

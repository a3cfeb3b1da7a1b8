/*
 * Keeps a list of pointer states that calls change between frames and ReadPointers copies out. A
 * released touch waits in leaving_ until the next read has reported it unpressed, and only then
 * drops out of the list.
 */
#include "engine/ui/events/ScriptedPointers.h"

#include <algorithm>

namespace engine::ui {

PointerSample* ScriptedPointers::Find(int id) {
    for (PointerSample& p : pointers_) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

void ScriptedPointers::Press(int id, Vector2 screenPoint, bool touch) {
    // A finger pressed again before the next read must not be dropped by that read.
    std::erase(leaving_, id);
    if (PointerSample* p = Find(id)) {
        p->position = screenPoint;
        p->pressed = true;
        p->touch = touch;
        return;
    }
    pointers_.push_back({id, screenPoint, true, touch});
}

void ScriptedPointers::MoveTo(int id, Vector2 screenPoint) {
    if (PointerSample* p = Find(id))
        p->position = screenPoint;
}

void ScriptedPointers::Release(int id) {
    if (PointerSample* p = Find(id)) {
        p->pressed = false;
        if (p->touch)
            leaving_.push_back(id);
    }
}

void ScriptedPointers::Hover(int id, Vector2 screenPoint) {
    if (PointerSample* p = Find(id)) {
        p->position = screenPoint;
        return;
    }
    pointers_.push_back({id, screenPoint, false, false});
}

void ScriptedPointers::ReadPointers(std::vector<PointerSample>& out) {
    // The copy comes before the removal, so a lifted finger is still in this frame's samples.
    out = pointers_;
    for (int id : leaving_)
        std::erase_if(pointers_, [id](const PointerSample& p) { return p.id == id; });
    leaving_.clear();
}

}  // namespace engine::ui

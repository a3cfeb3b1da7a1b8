#pragma once

#include "engine/math/Vector2.h"

// A pull block: whether it is locked on its floor switch, and where it stands.
struct PullObjectData {
    int ID = 0;
    bool IsLock = false;
    engine::Vector2 BlockPosition;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("IsLock", IsLock);
        v("BlockPosition", BlockPosition);
    }
};

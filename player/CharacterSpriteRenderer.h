#pragma once

#include <vector>

#include "engine/core/ObjectReference.h"
#include "engine/render/SpriteRenderer.h"

// The renderers of one body slot: the character in the world and the fitting preview of the
// stats screen.
struct CharacterSpriteRenderer {
    std::vector<engine::Ref<engine::SpriteRenderer>> TovikSpriteRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> FittingSpriteRenderer;

    template <class V>
    void Fields(V& v) {
        v("TovikSpriteRenderer", TovikSpriteRenderer);
        v("FittingSpriteRenderer", FittingSpriteRenderer);
    }
};

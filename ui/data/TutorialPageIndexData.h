#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The look of one page-index dot: the normal dots share one, the current page's dot has another.
struct TutorialPageIndexData {
    std::string Sprite;
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector2 Scale{1.0f, 1.0f};

    template <class V>
    void Fields(V& v) {
        v("Sprite", Sprite);
        v("Color", Color);
        v("Scale", Scale);
    }
};

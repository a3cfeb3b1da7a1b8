#pragma once

namespace engine::ui {

// Padding inside a layout group, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Left", left);
        v("Right", right);
        v("Top", top);
        v("Bottom", bottom);
    }
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

}  // namespace engine::ui

#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"

// A sliced liquid sprite that falls and rises between two heights, starting by falling.
class LiquidSpriteView : public engine::Component {
    HOPLIN_COMPONENT(LiquidSpriteView)
public:
    // x: the lower offset (normally negative) and the falling speed; y: the upper offset and the
    // rising speed.
    engine::Vector2 _movingRange;

    template <class V>
    void Fields(V& v) {
        v("_movingRange", _movingRange);
    }

    void Awake() override;
    void Update() override;

    // Keeps the width; returns the new height.
    float AddLiquidHeight(float amount);
    bool IsFilling() const { return isFilling_; }
    float InitialValue() const { return initialValue_; }

private:
    engine::Ref<engine::SpriteRenderer> liquidSpriteRenderer_;
    float initialValue_ = 0.0f;
    bool isFilling_ = false;
};

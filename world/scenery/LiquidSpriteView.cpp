/*
 * Moves the height of a sprite down and up without end, at a steady speed each way, around the
 * height read in Awake.
 */
#include "world/scenery/LiquidSpriteView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteDrawing.h"

HOPLIN_REGISTER_COMPONENT(LiquidSpriteView);

void LiquidSpriteView::Awake() {
    liquidSpriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    // In any other draw mode the base height stays 0.
    if (const engine::SpriteRenderer* renderer = liquidSpriteRenderer_.Get();
        renderer && renderer->DrawMode() == engine::SpriteDrawMode::Sliced)
        initialValue_ = renderer->Size().y;
}

float LiquidSpriteView::AddLiquidHeight(float amount) {
    engine::SpriteRenderer* renderer = liquidSpriteRenderer_.Get();
    if (!renderer)
        return 0.0f;
    const engine::Vector2 size = renderer->Size();
    renderer->SetSize({size.x, size.y + amount});
    return size.y + amount;
}

void LiquidSpriteView::Update() {
    const engine::SpriteRenderer* renderer = liquidSpriteRenderer_.Get();
    // An unseen sprite stands still and later carries on from the same height.
    if (!renderer || !renderer->IsVisible())
        return;
    const float dt = engine::Time::DeltaTime();
    // With _movingRange (-0.5, 1) and a base height of 2, the height falls 0.5 a second to just
    // below 1.5, then rises 1 a second to just above 3.
    if (isFilling_) {
        if (AddLiquidHeight(_movingRange.y * dt) > initialValue_ + _movingRange.y)
            isFilling_ = false;
    } else if (AddLiquidHeight(_movingRange.x * dt) < initialValue_ + _movingRange.x) {
        isFilling_ = true;
    }
}

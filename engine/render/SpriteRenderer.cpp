/*
 * Draws a named sprite through its object's transform and reports the world box it covers. Both
 * Draw and GetWorldBounds start from Sprite and Params, so size and flips agree between them.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

HOPLIN_REGISTER_COMPONENT(engine::SpriteRenderer);

namespace engine {

// All four corners are needed, as under rotation any of them can be the outermost: a centred unit
// square turned by 45 degrees reaches about 0.707 from its centre instead of 0.5.
Bounds TransformedBounds(const Affine2& localToWorld, const RectF& local, float z) {
    const Vector2 first = localToWorld.Apply({local.x, local.y});
    Bounds bounds{{first.x, first.y, z}, {}};
    for (const Vector2 corner : {Vector2{local.Right(), local.y}, Vector2{local.Right(), local.Bottom()},
                                 Vector2{local.x, local.Bottom()}}) {
        const Vector2 p = localToWorld.Apply(corner);
        bounds.Encapsulate({p.x, p.y, z});
    }
    return bounds;
}

void SpriteRenderer::SetSprite(std::string name) {
    if (name != spriteName_) {
        BoundsMayHaveChanged();
        // Sprite uses ResolveKept, which does not compare names, so without this the old sprite
        // would go on being drawn. Setting the same name again keeps the look-up.
        sprite_.Forget();
    }
    spriteName_ = std::move(name);
}

const SpriteDefinition* SpriteRenderer::Sprite() const {
    return sprite_.ResolveKept(spriteName_);
}

SpriteDrawParams SpriteRenderer::Params() const {
    return {drawMode_, size_, color_, flipX_, flipY_, SharedMaterial().get()};
}

bool SpriteRenderer::GetWorldBounds(Bounds& out) const {
    const SpriteDefinition* sprite = Sprite();
    if (!sprite)
        return false;
    const RectF local = sprite->LocalRect(SpriteDrawSize(*sprite, Params()));
    // Flips mirror around the pivot, so the box of the mirrored rectangle is what is drawn.
    const RectF drawn{flipX_ ? -local.Right() : local.x, flipY_ ? -local.Bottom() : local.y, local.width,
                      local.height};
    // These are the values the box is computed from; while they equal the last ones, the stored
    // box is returned.
    const BoundsInputs inputs{LocalToWorld(), drawn, transform().Position().z};
    if (!hasBounds_ || !(inputs == boundsInputs_)) {
        bounds_ = TransformedBounds(inputs.localToWorld, drawn, inputs.z);
        boundsInputs_ = inputs;
        hasBounds_ = true;
    }
    out = bounds_;
    return true;
}

void SpriteRenderer::Draw(const RenderContext& context) {
    const SpriteDefinition* sprite = Sprite();
    if (!sprite)
        return;
    // Local points go to the world first and then to the screen; DrawSprite adds the flips in
    // front of both.
    context.list.SetTransform(context.worldToScreen * LocalToWorld());
    DrawSprite(context.list, *sprite, Params());
}

}  // namespace engine

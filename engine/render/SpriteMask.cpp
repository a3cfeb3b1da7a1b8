/*
 * Keeps the enabled masks in one list, decides by sort key which renderers a mask cuts, and turns
 * its sprite into a polygon in screen pixels. OnEnable enters the mask in the list and OnDisable
 * or OnDestroy takes it out.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/CreationOrderedList.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TransformAffine.h"

HOPLIN_REGISTER_COMPONENT(engine::SpriteMask);

namespace engine {
namespace {

CreationOrderedList<SpriteMask>& Registry() {
    static CreationOrderedList<SpriteMask> masks;
    return masks;
}

}  // namespace

const std::vector<SpriteMask*>& SpriteMask::ActiveMasks() {
    return Registry().Items();
}

void SpriteMask::SetCustomRange(std::string backLayer, int backOrder, std::string frontLayer,
                                int frontOrder) {
    // Setting a range also switches it on; ClearCustomRange only switches it off and leaves the
    // stored ends alone.
    customRange_ = true;
    backLayer_ = std::move(backLayer);
    backOrder_ = backOrder;
    frontLayer_ = std::move(frontLayer);
    frontOrder_ = frontOrder;
}

bool SpriteMask::Affects(const SortKey& key) const {
    if (!customRange_)
        return true;
    // Pairs compare by layer first, then by order. With back (0, 0) and front (0, 5), key (0, 0)
    // is left out, (0, 5) is cut and (1, -3) is left out because its layer already lies beyond.
    // Equal ends, as in the defaults, match nothing.
    const std::pair<int, int> own{key.layer, key.order};
    // Positions are looked up on each call, so a changed layer list takes effect at once.
    const std::pair<int, int> back{SortingLayers::PositionOf(backLayer_), backOrder_};
    const std::pair<int, int> front{SortingLayers::PositionOf(frontLayer_), frontOrder_};
    return back < own && own <= front;
}

bool SpriteMask::ScreenPolygon(const Affine2& worldToScreen, float pixelsPerUnit, MaskPolygon& out) const {
    const SpriteDefinition* sprite = SpriteLibrary::Find(spriteName_);
    if (!sprite)
        return false;
    // Both axes must be positive for the mask's own size to count; otherwise the sprite's size is
    // used for both.
    const Vector2 drawSize = size_.x > 0.0f && size_.y > 0.0f ? size_ : sprite->size;
    out.points.clear();
    SpriteOutline(*sprite, drawSize, pixelsPerUnit, out.points);
    const Affine2 toScreen = worldToScreen * LocalToWorldAffine(transform());
    for (Vector2& p : out.points)
        p = toScreen.Apply(p);
    // Fewer than three points enclose no area.
    return out.points.size() >= 3;
}

void SpriteMask::OnEnable() {
    Registry().Add(this);
    RenderSystem::Get().Install(World::Get());
}

void SpriteMask::OnDisable() {
    Registry().Remove(this);
}

// The list holds plain pointers, so a destroyed mask must not stay in it.
void SpriteMask::OnDestroy() {
    Registry().Remove(this);
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortKey.h"

namespace engine {

// A region, shaped like its sprite, that renderers with a mask interaction are cut to (visible
// inside) or cut out of (visible outside). The mask itself is not drawn. Without a custom range
// it affects every masked renderer; with one, only those whose sorting lies above the back
// layer/order and at or below the front layer/order. Curved sprites mask with their polygon
// outline; concave polygons mask with their convex hull.
class SpriteMask : public Component {
    HOPLIN_COMPONENT(SpriteMask)
public:
    template <class V>
    void Fields(V& v) {
        v("Sprite", spriteName_);
        v("Size", size_);
        v("IsCustomRangeActive", customRange_);
        v("FrontSortingLayer", frontLayer_);
        v("FrontSortingOrder", frontOrder_);
        v("BackSortingLayer", backLayer_);
        v("BackSortingOrder", backOrder_);
    }

    const std::string& SpriteName() const { return spriteName_; }
    void SetSprite(std::string name) { spriteName_ = std::move(name); }
    // The drawn size in local units; zero uses the sprite's own size.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    void SetCustomRange(std::string backLayer, int backOrder, std::string frontLayer, int frontOrder);
    void ClearCustomRange() { customRange_ = false; }

    // Every enabled mask, in creation order.
    static const std::vector<SpriteMask*>& ActiveMasks();
    // Does the mask cut a renderer with this (own) key?
    bool Affects(const SortKey& key) const;
    // The mask's outline in screen pixels, appended to `out` (false when it has no shape).
    bool ScreenPolygon(const Affine2& worldToScreen, float pixelsPerUnit, MaskPolygon& out) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string spriteName_ = "Square";
    Vector2 size_;
    bool customRange_ = false;
    std::string frontLayer_ = "Default";
    int frontOrder_ = 0;
    std::string backLayer_ = "Default";
    int backOrder_ = 0;
};

}  // namespace engine

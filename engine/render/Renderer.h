#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/Bounds.h"
#include "engine/render/MaskInteraction.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortKey.h"

namespace engine {

class SortingGroup;

// Base of every component the render system draws in world space: sprites, tilemaps, lines,
// particles. It carries the sorting layer and order, the mask interaction and the material;
// derived types describe their bounds and how to draw. Scene fields: "SortingLayer",
// "SortingOrder", "MaskInteraction", "Material".
class Renderer : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v("SortingLayer", sortingLayerName_);
        v("SortingOrder", sortingOrder_);
        v("MaskInteraction", maskInteraction_);
        v("Material", sharedMaterial_);
    }

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        layerLookup_.valid = false;
    }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }

    // The material shared with other renderers (null draws plainly).
    const MaterialPtr& SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own material: a copy of the shared one made on first use (later shared
    // changes no longer reach it), as a per-object material instance.
    Material& GetMaterial();

    // In the main camera's view at the last frame drawn (off-screen animators read it).
    bool IsVisible() const { return visible_; }
    // The process's one listener hears of every renderer whose visible flag changed from one
    // frame's culling to the next (or by a disable), so what was derived from the flags can be
    // kept until then. While culling settles the flags of a frame they may read changed
    // without a call.
    using VisibilityListener = void (*)(Renderer&);
    static void SetVisibilityListener(VisibilityListener listener);
    static bool VisibilitySettling();
    // World-space box of what is drawn; false when there is nothing to draw.
    virtual bool GetWorldBounds(Bounds& out) const = 0;
    // Draws with the list's state already set (sort key, mask, material effect).
    virtual void Draw(const RenderContext& context) = 0;

    // The object's transform as a 2D map from local units to world units.
    Affine2 LocalToWorld() const;
    // The renderer's own sort key (ignoring sorting groups).
    SortKey OwnSortKey() const;
    // Colour after the material's colour change and tint.
    Color Shade(Color color) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Fields read or set by name: what was looked up from them is looked up again, and a renderer
    // at rest wakes, as its box may have changed. Derived types that declare their own call this.
    void OnFieldsEdited();

    // True when the world box changes only with the transform and with the derived type's own
    // setters, which then call BoundsMayHaveChanged: such a renderer may rest in the render
    // system's grid while it stays still.
    virtual bool BoundsFollowTransform() const { return false; }

    // The render system's bookkeeping.
    void SetVisibleFromRenderSystem(bool visible) { visible_ = visible; }
    void NoteVisibilityChange();
    static void SetVisibilitySettling(bool settling);
    // The nearest enabled sorting group on this object or above it, or null. Kept between frames
    // until the hierarchy above or any sorting group changes.
    const SortingGroup* NearestSortingGroup() const;

protected:
    // Derived types call this when an input of their world box other than the transform changes.
    void BoundsMayHaveChanged();

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    MaterialPtr sharedMaterial_;
    bool ownsMaterialInstance_ = false;
    bool visible_ = false;
    struct GroupLookup {
        const SortingGroup* group = nullptr;
        std::uint64_t hierarchyStamp = 0;
        std::uint64_t generation = 0;
        bool valid = false;
    };
    mutable GroupLookup groupLookup_;
    // The sorting layer's position, found once per name and list of layers.
    struct LayerLookup {
        int position = 0;
        std::uint64_t generation = 0;
        bool valid = false;
    };
    mutable LayerLookup layerLookup_;
    int SortingLayerPosition() const;
    friend class RenderSystem;
    friend class RestingRenderers;
    std::ptrdiff_t registryIndex_ = -1;  // slot in the render system's list, -1 when not in it
    std::ptrdiff_t shownIndex_ = -1;     // slot in its list of last frame's visible renderers
    // Culling: the box of the last frame and for how many frames it has not changed; at rest,
    // the grid cells it is filed under.
    struct RestingCells {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };
    Bounds lastBounds_;
    RestingCells restingCells_;
    // The culling pass that last cleared the visible flag (RenderSystem::ForgetShown).
    std::uint64_t forgottenInPass_ = 0;
    int unchangedFrames_ = 0;
    bool resting_ = false;
    bool listedAwake_ = false;  // has an entry in the render system's awake list
};

}  // namespace engine

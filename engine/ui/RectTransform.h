#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/MathFields.h"
#include "engine/render/RectF.h"
#include "engine/ui/AnchorPreset.h"
#include "engine/ui/layout/LayoutInputs.h"

namespace engine::ui {

enum class Axis : int { Horizontal = 0, Vertical = 1 };
enum class RectEdge : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// The rectangle of a UI element inside its parent's rectangle. It drives the object's Transform:
// the local position follows from the anchors, pivot and anchored position, so everything that
// reads the Transform (tweens, world positions, children) sees the laid-out place.
//
// The frame is y-up. The anchors are fractions of the parent rectangle (0,0 lower-left), the pivot
// a fraction of this rectangle, the anchored position the pivot's offset from the anchor point
// and the size delta the size beyond the anchors' span. Without a parent RectTransform the parent
// rectangle is an empty one at the parent's origin.
//
// Code that moves the Transform directly (a tween, SetPosition) is honoured: the anchored
// position is re-derived from the Transform the next time the rectangle is read.
class RectTransform : public Component {
    HOPLIN_COMPONENT(RectTransform)
public:
    template <class V>
    void Fields(V& v) {
        NoteSizeInputsChanged();  // the visitor may write them (before and after, as it goes)
        LayoutInputs::NoteChanged();
        v("AnchorMin", anchorMin_);
        v("AnchorMax", anchorMax_);
        v("AnchoredPosition", anchoredPosition_);
        v("SizeDelta", sizeDelta_);
        v("Pivot", pivot_);
        NoteSizeInputsChanged();
    }

    void Awake() override;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetSizeDelta(Vector2 size);
    void SetAnchoredPosition(Vector2 position);
    // Keeps the rectangle where it is on screen and moves the pivot inside it (the anchored
    // position changes by the pivot's travel, through the local rotation and scale).
    void SetPivot(Vector2 pivot);
    // The plain property: the anchored position stays, so the rectangle moves around the pivot.
    void SetPivotKeepAnchoredPosition(Vector2 pivot);
    void SetAnchorPreset(AnchorPreset preset, bool alsoSetPivot = false, bool alsoSetPosition = false);

    // Local rectangle relative to the pivot, in this object's local units.
    RectF Rect() const;
    Vector2 Size() const;
    // Sets the size along one axis, whatever the anchors (the size delta absorbs it).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rectangle `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners() const;
    std::array<Vector3, 4> LocalCorners() const;
    // The parent's RectTransform, or null.
    RectTransform* ParentRect() const;

    // Re-parents under `parent`. Without worldPositionStays the anchors, size and anchored
    // position are kept and the element is laid out in the new parent; with it the world place
    // is kept and the anchored position re-derived.
    void SetParent(Transform* parent, bool worldPositionStays = false);

    // Re-applies the layout to the Transform, and to the children's when `withChildren`.
    void ApplyLayout(bool withChildren = true);
    // Layout groups and canvases place elements through these without re-deriving from the
    // Transform first (they own the values).
    void SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);

private:
    // Sizes are kept until an anchor or size delta of any rectangle, or the object structure,
    // changes: a size depends on those of every rectangle above it, and layout asks often.
    // Every field is also a layout input (LayoutInputs).
    struct FieldsBefore;
    static void NoteSizeInputsChanged() { ++sizeInputsVersion_; }
    static inline std::uint64_t sizeInputsVersion_ = 1;
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void SyncFromTransform() const;
    void ApplyChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    // What the layout last wrote to the Transform, to notice moves made behind its back.
    mutable Vector2 appliedLocal_;
    mutable const Transform* appliedParent_ = nullptr;
    mutable bool applied_ = false;
    // The parent's RectTransform, kept until the object structure changes.
    mutable RectTransform* parentRect_ = nullptr;
    mutable std::uint64_t parentRectVersion_ = 0;
    mutable Vector2 size_;
    mutable std::uint64_t sizeInputsSeen_ = 0;
    mutable std::uint64_t sizeStructureSeen_ = 0;
};

// The RectTransform of an object, or null.
inline RectTransform* RectOf(GameObject& object) {
    return object.GetComponent<RectTransform>();
}
inline RectTransform* RectOf(Transform& t) {
    return t.gameObject().GetComponent<RectTransform>();
}

}  // namespace engine::ui

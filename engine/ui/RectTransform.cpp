/*
 * Computes a rectangle's size and place from its anchors, pivot and offsets, and writes the place
 * to the Transform. Setters share one order: take in outside moves with SyncFromTransform,
 * snapshot the fields, write them, note what changed, then ApplyLayout. Sizes are pulled from the
 * parent on demand, while positions are pushed down to the children. The last position and parent
 * applied are remembered, which is how a move made directly on the Transform is told apart from
 * the layout's own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(RectTransform);

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
float& Component2(Vector2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
float Get2(Vector2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
}  // namespace

// What a setter is about to change, so that it tells the kept sizes and the layout inputs only
// when they may differ (layout sets the same values again every pass).
struct RectTransform::FieldsBefore {
    Vector2 anchorMin, anchorMax, sizeDelta, pivot, anchoredPosition;
    explicit FieldsBefore(const RectTransform& rect)
        : anchorMin(rect.anchorMin_),
          anchorMax(rect.anchorMax_),
          sizeDelta(rect.sizeDelta_),
          pivot(rect.pivot_),
          anchoredPosition(rect.anchoredPosition_) {}
    // Call before anything reads a size again.
    void NoteIfChanged(const RectTransform& rect) const {
        // Pivot and anchored position are left out because Size() does not use them; they only
        // count as layout inputs below.
        const bool sized =
            anchorMin != rect.anchorMin_ || anchorMax != rect.anchorMax_ || sizeDelta != rect.sizeDelta_;
        if (sized)
            NoteSizeInputsChanged();
        if (sized || pivot != rect.pivot_ || anchoredPosition != rect.anchoredPosition_)
            LayoutInputs::NoteChanged();
    }
};

void RectTransform::Awake() {
    // Nothing has been applied yet, so the stored fields win over whatever x and y the Transform
    // holds.
    ApplyLayout(false);
}

// Looks at the direct parent only: a plain object in between gives null, even with a RectTransform
// further up.
RectTransform* RectTransform::ParentRect() const {
    if (parentRectVersion_ != GameObject::StructureVersion()) {
        Transform* parent = transform().Parent();
        parentRect_ = parent ? RectOf(*parent) : nullptr;
        parentRectVersion_ = GameObject::StructureVersion();
    }
    return parentRect_;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
    if (sizeInputsSeen_ != sizeInputsVersion_ || sizeStructureSeen_ != GameObject::StructureVersion()) {
        // ParentSize() may recurse up the chain. With a parent 800 wide, anchors 0.25 to 0.75 and
        // a delta of -20, the width is 800 * 0.5 - 20 = 380.
        size_ = Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
        sizeInputsSeen_ = sizeInputsVersion_;
        sizeStructureSeen_ = GameObject::StructureVersion();
    }
    return size_;
}

RectF RectTransform::Rect() const {
    const Vector2 size = Size();
    // The origin is the pivot: a 100 by 40 rectangle with pivot (0.5, 0) gives x -50, y 0.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {};
    const RectF pr = parent->Rect();
    // Between split anchors the pivot picks the point. Anchors 0.25 to 0.75 with pivot 0.5 give
    // 0.5, the middle of the parent; with pivot 0 they give 0.25.
    const Vector2 fraction = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vector2{pr.x, pr.y} + Mul(Vector2{pr.width, pr.height}, fraction);
}

// Const for the sake of the getters, yet it may rewrite the anchored position or the Transform.
// Before the first ApplyLayout there is nothing to compare with, so it does nothing.
void RectTransform::SyncFromTransform() const {
    if (!applied_)
        return;
    Transform& t = transform();
    const Vector2 local = Xy(t.LocalPosition());
    if (local != appliedLocal_) {
        // A move wins over a re-parent, and is measured in the current parent. With the reference
        // at 100 and an offset of 20, 120 was applied; a tween to 150 makes the offset 50.
        anchoredPosition_ = local - AnchorReference();
        appliedLocal_ = local;
        appliedParent_ = t.Parent();
        return;
    }
    if (t.Parent() != appliedParent_) {
        // Re-parented with its local values kept: lay it out again inside the new parent.
        appliedParent_ = t.Parent();
        const Vector2 placed = AnchorReference() + anchoredPosition_;
        const Vector3 old = t.LocalPosition();
        t.SetLocalPosition({placed.x, placed.y, old.z});
        appliedLocal_ = placed;
    }
}

Vector2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::ApplyLayout(bool withChildren) {
    // Must come first, or the write below would overwrite an outside move instead of adopting it.
    SyncFromTransform();
    Transform& t = transform();
    const Vector2 placed = AnchorReference() + anchoredPosition_;
    const Vector3 old = t.LocalPosition();
    // Layout owns x and y only; z is passed through.
    t.SetLocalPosition({placed.x, placed.y, old.z});
    // Recorded so that the next sync takes this position for the layout's own write.
    appliedLocal_ = placed;
    appliedParent_ = t.Parent();
    applied_ = true;
    if (withChildren)
        ApplyChildren();
}

void RectTransform::ApplyChildren() {
    for (Transform* child : transform().Children()) {
        // Descends through RectTransforms only. Rectangles below a plain object have no parent
        // rectangle, so nothing here affects them.
        if (RectTransform* rect = RectOf(*child))
            rect->ApplyLayout(true);
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Runs while the old anchors still stand, since an outside move has to be converted against
    // the reference it was made under.
    SyncFromTransform();
    const FieldsBefore before(*this);
    anchorMin_ = anchor;
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SyncFromTransform();
    const FieldsBefore before(*this);
    anchorMax_ = anchor;
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncFromTransform();
    const FieldsBefore before(*this);
    anchorMin_ = min;
    anchorMax_ = max;
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    SyncFromTransform();
    const FieldsBefore before(*this);
    sizeDelta_ = size;
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    SyncFromTransform();
    const FieldsBefore before(*this);
    anchoredPosition_ = position;
    before.NoteIfChanged(*this);
    // The children can stay: their places depend on this rectangle's size and pivot, not on its
    // position.
    ApplyLayout(false);
}

void RectTransform::SetPivotKeepAnchoredPosition(Vector2 pivot) {
    SyncFromTransform();
    const FieldsBefore before(*this);
    pivot_ = pivot;
    before.NoteIfChanged(*this);
    // The size is unchanged, but the children are placed relative to Rect(), whose origin shifts
    // with the pivot.
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    SyncFromTransform();
    const Transform& t = transform();
    const Vector2 travel = Mul(pivot - pivot_, Size());
    // The travel is in unscaled local units, while the local position is in the parent's. Moving
    // the pivot from 0 to 1 on a width of 100 with scale 2 shifts the position by 200.
    const Vector3 moved = t.LocalRotation() * Vector3::Scale(t.LocalScale(), {travel.x, travel.y, 0.0f});
    const Vector2 newLocal = Xy(t.LocalPosition()) + Xy(moved);
    const FieldsBefore before(*this);
    pivot_ = pivot;
    // Read after pivot_ is written, because the reference depends on the pivot when the anchors
    // are split.
    anchoredPosition_ = newLocal - AnchorReference();
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetAnchorPreset(AnchorPreset preset, bool alsoSetPivot, bool alsoSetPosition) {
    SyncFromTransform();
    // Taken before the anchors change, as both branches below need the old size.
    const Vector2 size = Size();
    const AnchorPair anchors = AnchorsOf(preset);
    if (alsoSetPivot)
        SetPivot(PivotOf(preset));
    // Read after SetPivot, which moves the local position; an earlier value would undo that shift.
    const Vector2 localBefore = Xy(transform().LocalPosition());
    const FieldsBefore before(*this);
    anchorMin_ = anchors.min;
    anchorMax_ = anchors.max;
    const Vector2 span = Mul(ParentSize(), anchorMax_ - anchorMin_);
    if (alsoSetPosition) {
        anchoredPosition_ = {};
        for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            const bool stretched = Get2(anchorMin_, axis) != Get2(anchorMax_, axis);
            // A stretched axis fills the anchors' span exactly, while the other keeps its old
            // size.
            Component2(sizeDelta_, axis) = stretched ? 0.0f : Get2(size, axis);
        }
    } else {
        // Keeps size and place: a 300 wide element stretched over an 800 wide parent gets a delta
        // of -500.
        sizeDelta_ = size - span;
        anchoredPosition_ = localBefore - AnchorReference();
    }
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncFromTransform();
    const Vector2 span = Mul(ParentSize(), anchorMax_ - anchorMin_);
    const FieldsBefore before(*this);
    Component2(sizeDelta_, axis) = size - Get2(span, axis);
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    SyncFromTransform();
    const Axis axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    const FieldsBefore before(*this);
    Component2(anchorMin_, axis) = anchor;
    Component2(anchorMax_, axis) = anchor;
    Component2(sizeDelta_, axis) = size;
    const float pivot = Get2(pivot_, axis);
    // The offset runs from the parent's edge to the pivot. For Right with inset 10, size 100 and
    // pivot 0.25 it is -10 - 75 = -85, which puts the right edge at -85 + 75 = -10.
    Component2(anchoredPosition_, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    before.NoteIfChanged(*this);
    ApplyLayout();
}

void RectTransform::SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                              Vector2 sizeDelta) {
    // Settles any outside move first, so that the sync inside ApplyLayout finds none and keeps the
    // position given here.
    SyncFromTransform();
    const FieldsBefore before(*this);
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    before.NoteIfChanged(*this);
    ApplyLayout();
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const auto corners = CornersOf(Rect());
    std::array<Vector3, 4> out;
    for (size_t i = 0; i < 4; ++i)
        out[i] = {corners[i].x, corners[i].y, 0.0f};
    return out;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    // After a re-parent this may still have to move the Transform, which TransformPoint reads
    // below.
    SyncFromTransform();
    auto corners = LocalCorners();
    for (Vector3& c : corners)
        c = transform().TransformPoint(c);
    return corners;
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    SyncFromTransform();
    const FieldsBefore before(*this);
    transform().SetParent(parent, worldPositionStays);
    if (worldPositionStays) {
        // Has to follow the re-parenting, because the reference is that of the new parent.
        anchoredPosition_ = Xy(transform().LocalPosition()) - AnchorReference();
    }
    before.NoteIfChanged(*this);
    // Marks the new position and parent as already applied, so the sync in ApplyLayout neither
    // re-derives the offset nor treats this as an outside re-parent.
    appliedLocal_ = Xy(transform().LocalPosition());
    appliedParent_ = transform().Parent();
    ApplyLayout();
}

}  // namespace engine::ui

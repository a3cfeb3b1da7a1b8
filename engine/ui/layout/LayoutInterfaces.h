#pragma once

namespace engine::ui {

class LayoutInputBytes;

// Something that tells layout how big it wants to be. Negative values mean "no opinion"; among
// the enabled sources on one object the highest priority with an opinion wins, and equal
// priorities take the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Called children first, before the sizes are read: groups total their children here.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets sizes and positions: layout groups (their children) and fitters (their
// own rectangle). Called parents first, width before height.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size their own object before the groups on it arrange the children.
    virtual bool ControlsOwnRect() const { return false; }
};

// Lets an element stay out of its parent group's arrangement.
class LayoutIgnorer {
public:
    virtual ~LayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

// Inputs of a layout component that no setter reports: settings kept in public fields, which
// code may write directly, and for a group where its children stand, which tweens change behind
// the rectangles' backs and the group puts back. A canvas keeps these bytes from its last pass
// and compares them before it skips one.
class UnmarkedLayoutInputs {
public:
    virtual ~UnmarkedLayoutInputs() = default;
    virtual void PutUnmarkedInputs(LayoutInputBytes& out) const = 0;
};

}  // namespace engine::ui

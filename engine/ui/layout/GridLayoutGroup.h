#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutInputBytes.h"

namespace engine::ui {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
// The number of columns or rows can be fixed; otherwise as many fit as the rectangle allows.
class GridLayoutGroup : public LayoutGroup {
    HOPLIN_COMPONENT(GridLayoutGroup)
public:
    enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    HOPLIN_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
    enum class StartAxis : int { Horizontal = 0, Vertical = 1 };
    HOPLIN_NESTED_ENUM(StartAxis, Horizontal, Vertical)
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    HOPLIN_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("StartCorner", startCorner);
        v("StartAxis", startAxis);
        v("CellSize", cellSize);
        v("Spacing", spacing);
        v("Constraint", constraint);
        v("ConstraintCount", constraintCount);
    }

    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void PutUnmarkedInputs(LayoutInputBytes& out) const override {
        out.PutFields(*this);
        PutChildPlaces(out);
    }

private:
    int FittingCount(int axis) const;
    void PlaceCells();
};

}  // namespace engine::ui

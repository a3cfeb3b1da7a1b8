// Rect transforms, canvases and layout groups: anchoring at two screen sizes, pivots, re-parenting
// and the groups' arrangement.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "ui_layout_fixture.h"

namespace engine::ui {
namespace {

using UiLayoutTest = test::UiLayoutFixture;

TEST_F(UiLayoutTest, ScalerMatchesWidthHeightOrBlend) {
    // A scaler without a game object or canvas is enough, because the screen size is passed in as
    // an argument.
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({540, 960}), 0.5f);
    // Matching the width ignores the height: 720 / 1080 is about 0.667. With the match at 1 the
    // same screen gives 1600 / 1920, about 0.833.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({720, 1600}), 720.0f / 1080.0f);
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({720, 1600}), 1600.0f / 1920.0f);
    // Halfway blends in log space: the geometric mean of the two fits.
    scaler.matchWidthOrHeight = 0.5f;
    // The width fits at 1 and the height at 2, so the blend is about 1.414. An arithmetic mean
    // would give 1.5, which the tolerance rejects.
    EXPECT_NEAR(scaler.ComputeScaleFactor({1080, 3840}), std::sqrt(1.0f * 2.0f), 1e-5f);
    // In this mode the factor is taken as it is: neither the screen nor the reference resolution
    // affects the result.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({540, 960}), 2.0f);
}

// A corner-anchored element keeps its distance to its corner in canvas units, so on screen it
// scales with the screen; a stretched element fills its share of the screen.
TEST_F(UiLayoutTest, AnchorsFollowTheScreenAtTwoSizes) {
    Canvas& canvas = MakeCanvas();
    RectTransform& topRight = Child(canvas.transform(), "TopRight", {200, 100});
    // Passing true moves the pivot to the corner along with the anchors. The position set next is
    // therefore the gap between the two top right corners, 20 units in and 40 down.
    topRight.SetAnchorPreset(AnchorPreset::TopRight, true);
    topRight.SetAnchoredPosition({-20, -40});
    RectTransform& bottomBar = Child(canvas.transform(), "BottomBar");
    bottomBar.SetAnchors({0, 0}, {1, 0});
    bottomBar.SetPivotKeepAnchoredPosition({0.5f, 0});
    // On a stretched axis the size delta is added to the anchored span: 1080 - 40 = 1040 units
    // wide, with 20 free on each side because the pivot is centred. The vertical anchors coincide,
    // so 150 is the plain height.
    bottomBar.SetSizeDelta({-40, 150});
    bottomBar.SetAnchoredPosition({0, 10});

    struct Case {
        int width, height;
    };
    // The same canvas and children go through both sizes, so the second round also shows that they
    // follow a resize. The scales are 0.5 and 1, the canvas heights 1920 and 2400 units.
    for (const Case c : {Case{540, 960}, Case{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        UseScreen(c.width, c.height);
        canvas.UpdateCanvas();
        const float s = static_cast<float>(c.width) / 1080.0f;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), s);
        const Vector2 canvasSize = canvas.Rect()->Size();
        EXPECT_FLOAT_EQ(canvasSize.x, 1080.0f);
        EXPECT_FLOAT_EQ(canvasSize.y, static_cast<float>(c.height) / s);

        // Overlay canvas: world positions are screen pixels (y up).
        const auto corners = topRight.WorldCorners();
        // Index 2 is the top right corner and index 0 the bottom left. On the 540 x 960 screen the
        // corner lies at (530, 940) and the element is 100 pixels wide.
        EXPECT_NEAR(corners[2].x, c.width - 20 * s, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.height - 40 * s, 1e-3f);
        EXPECT_NEAR(corners[2].x - corners[0].x, 200 * s, 1e-3f);

        // ScreenRectOf measures y downwards, unlike the world corners above, so the bar's lower
        // edge is near the full height: 960 - 5 = 955 on the small screen.
        const RectF bar = ScreenRectOf(bottomBar);
        EXPECT_NEAR(bar.x, 20 * s, 1e-3f);
        EXPECT_NEAR(bar.width, c.width - 40 * s, 1e-3f);
        EXPECT_NEAR(bar.Bottom(), c.height - 10 * s, 1e-3f);
        EXPECT_NEAR(bar.height, 150 * s, 1e-3f);
    }
}

TEST_F(UiLayoutTest, SetPivotKeepsTheRectangleOnScreen) {
    UseScreen(540, 960);
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Child(canvas.transform(), "Panel", {300, 200});
    panel.SetAnchoredPosition({50, -80});
    // An uneven scale and a rotation make the compensation harder. Moving the pivot from the
    // centre to the top left is a shift of (-150, 100) in the 300 x 200 rectangle, which scaling
    // turns into (-225, 50) before it is rotated. Adding the unscaled shift would move the
    // corners.
    panel.transform().SetLocalScale({1.5f, 0.5f, 1});
    panel.transform().SetLocalEulerAngles({0, 0, 30});
    canvas.UpdateCanvas();
    const auto before = panel.WorldCorners();
    panel.SetPivot({0, 1});
    const auto after = panel.WorldCorners();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(before[i].x, after[i].x, 1e-3f);
        EXPECT_NEAR(before[i].y, after[i].y, 1e-3f);
    }
    // The corners can stay in place only if the anchored position takes up the pivot's shift.
    EXPECT_NE(panel.AnchoredPosition(), (Vector2{50, -80}));
    // The plain property moves the rectangle instead.
    panel.SetPivotKeepAnchoredPosition({0.5f, 0.5f});
    EXPECT_NE(panel.WorldCorners()[0].x, after[0].x);
}

TEST_F(UiLayoutTest, TransformMovesAreReadBackAsAnchoredPosition) {
    UseScreen(540, 960);
    Canvas& canvas = MakeCanvas();
    RectTransform& knob = Child(canvas.transform(), "Knob");
    knob.SetAnchorPreset(AnchorPreset::BottomLeft);
    knob.SetAnchoredPosition({100, 100});
    canvas.UpdateCanvas();
    // A tween or SetPosition moves the Transform; the rectangle follows.
    knob.transform().SetPosition({270, 480, 0});
    // World positions are pixels on this canvas and anchored positions are canvas units from the
    // bottom left anchor, so at scale 0.5 the point (270, 480) reads back as (540, 960).
    const Vector2 expected = Vector2{270, 480} / canvas.ScaleFactor();
    EXPECT_NEAR(knob.AnchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(knob.AnchoredPosition().y, expected.y, 1e-3f);
}

TEST_F(UiLayoutTest, ReparentKeepsLocalLayoutOrWorldPlace) {
    UseScreen(540, 960);
    Canvas& canvas = MakeCanvas();
    RectTransform& left = Child(canvas.transform(), "Left", {400, 400});
    left.SetAnchorPreset(AnchorPreset::MiddleLeft, true);
    RectTransform& right = Child(canvas.transform(), "Right", {400, 400});
    right.SetAnchorPreset(AnchorPreset::MiddleRight, true);
    RectTransform& item = Child(left.transform(), "Item", {50, 50});
    // The pivot goes to the top left corner too, so (10, -10) is the distance between the corners
    // of item and parent, which the checks below rely on.
    item.SetAnchorPreset(AnchorPreset::TopLeft, true);
    item.SetAnchoredPosition({10, -10});
    canvas.UpdateCanvas();

    // With false the anchored values are kept and the item jumps to the same place inside the new
    // parent: 10 units, or 5 pixels, from its top left corner.
    item.SetParent(&right.transform(), false);
    EXPECT_EQ(item.AnchoredPosition(), (Vector2{10, -10}));
    const auto inRight = item.WorldCorners()[1];
    const auto rightCorner = right.WorldCorners()[1];
    const float s = canvas.ScaleFactor();
    EXPECT_NEAR(inRight.x, rightCorner.x + 10 * s, 1e-3f);
    EXPECT_NEAR(inRight.y, rightCorner.y - 10 * s, 1e-3f);

    const Vector3 world = item.transform().Position();
    // With true the world position is kept and the anchored position is recomputed instead.
    // `world` was read beforehand, since it is the reference for both moves that follow.
    item.SetParent(&left.transform(), true);
    EXPECT_NEAR(item.transform().Position().x, world.x, 1e-3f);
    EXPECT_NEAR(item.transform().Position().y, world.y, 1e-3f);
    // The same happens through the Transform alone (world position kept by default).
    item.transform().SetParent(&right.transform());
    EXPECT_NEAR(item.transform().Position().x, world.x, 1e-3f);
    // `rightCorner` is still valid because Right has not moved. The distance is in pixels, so
    // dividing by the scale turns 5 pixels back into the original 10 units.
    EXPECT_NEAR(item.AnchoredPosition().x, (world.x - rightCorner.x) / s, 1e-2f);
}

TEST_F(UiLayoutTest, VerticalGroupControlsAndExpandsChildren) {
    UseScreen(540, 960);
    Canvas& canvas = MakeCanvas();
    RectTransform& list = Child(canvas.transform(), "List", {400, 1000});
    auto* group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected sizes and positions below show.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::UpperCenter;
    RectTransform& a = Child(list.transform(), "A");
    RectTransform& b = Child(list.transform(), "B");
    a.gameObject().AddComponent<LayoutElement>()->preferredHeight = 100;
    auto* bElement = b.gameObject().AddComponent<LayoutElement>();
    bElement->preferredHeight = 50;
    // With forced expansion off, B is the one child that can grow: its preferred 50 plus the 775
    // left over make the 825 checked below.
    bElement->flexibleHeight = 1;
    // The ignored child takes no slot and adds no spacing, so it keeps its 100 x 100 and the sums
    // below count two children.
    RectTransform& ignored = Child(list.transform(), "Ignored");
    ignored.gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);

    EXPECT_FLOAT_EQ(a.Size().x, 370.0f);  // width: 400 - 10 - 20, controlled and expanded
    EXPECT_FLOAT_EQ(a.Size().y, 100.0f);
    // B takes the spare height: 1000 - 30 - 40 - 100 - 5.
    EXPECT_FLOAT_EQ(b.Size().y, 825.0f);
    const RectF listRect = list.Rect();
    // Local corners are relative to A's pivot; adding A's local position brings them into the
    // list's space, where `listRect` is measured.
    const Vector2 aTopLeft = Xy(a.LocalCorners()[1]) + Xy(a.transform().LocalPosition());
    EXPECT_FLOAT_EQ(aTopLeft.x, listRect.x + 10);
    // Bottom() is y plus height, and local y points up, so here it gives the upper edge. With the
    // list spanning -500 to 500, A starts at 470 and B at 365.
    EXPECT_FLOAT_EQ(aTopLeft.y, listRect.Bottom() - 30);
    const float bTop = b.transform().LocalPosition().y + b.Rect().Bottom();
    EXPECT_FLOAT_EQ(bTop, listRect.Bottom() - 30 - 100 - 5);
    EXPECT_EQ(ignored.Size(), (Vector2{100, 100}));
}

TEST_F(UiLayoutTest, HorizontalGroupWithoutControlAlignsChildrenInCells) {
    UseScreen(540, 960);
    Canvas& canvas = MakeCanvas();
    RectTransform& row = Child(canvas.transform(), "Row", {500, 100});
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Without control or expansion the group places the children but leaves their sizes alone, so
    // the differing heights of 40 and 60 survive.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleRight;
    RectTransform& a = Child(row.transform(), "A", {100, 40});
    RectTransform& b = Child(row.transform(), "B", {50, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(a.Size(), (Vector2{100, 40}));
    // 160 wide in total, pushed to the right edge; vertically centred.
    const float aLeft = a.transform().LocalPosition().x + a.Rect().x;
    const float bRight = b.transform().LocalPosition().x + b.Rect().Right();
    // The row is 500 wide around a centred pivot, so its right edge is at 250. B covers 200 to 250
    // and A, after the gap of 10, covers 90 to 190.
    EXPECT_FLOAT_EQ(bRight, 250.0f);
    EXPECT_FLOAT_EQ(aLeft, 250.0f - 160.0f);
    EXPECT_FLOAT_EQ(a.transform().LocalPosition().y + a.Rect().Center().y, 0.0f);
}

TEST_F(UiLayoutTest, GridWithFixedColumnsAndFitterSizesContent) {
    UseScreen(540, 960);
    Canvas& canvas = MakeCanvas();
    RectTransform& content = Child(canvas.transform(), "Content", {400, 10});
    // A pivot on the top edge makes the content grow downwards when the fitter raises its height
    // from 10.
    content.SetPivotKeepAnchoredPosition({0.5f, 1.0f});
    auto* grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->padding.top = 5;
    content.gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    // Seven cells in three columns need a third row that holds a single cell; a partly filled row
    // still counts with its full height.
    for (int i = 0; i < 7; ++i)
        cells.push_back(&Child(content.transform(), "Cell"));
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Three rows of 80 with two gaps of 20, plus the top padding.
    EXPECT_FLOAT_EQ(content.Size().y, 5 + 3 * 80 + 2 * 20);
    // The cells start as 100 x 100, so a height of 80 shows that the grid imposed its cell size,
    // here on the last one.
    EXPECT_EQ(cells[6]->Size(), (Vector2{100, 80}));
    // Read after the rebuild, since the fitter has changed the height by then.
    const RectF area = content.Rect();
    const auto topLeftOf = [&](RectTransform& r) {
        return Vector2{r.transform().LocalPosition().x + r.Rect().x,
                       r.transform().LocalPosition().y + r.Rect().Bottom()};
    };
    EXPECT_EQ(topLeftOf(*cells[0]), (Vector2{area.x, area.Bottom() - 5}));
    // Index 4 falls in the second row and second column: one step right is 100 + 10 = 110, one
    // step down is 80 + 20 = 100, below the top padding of 5.
    EXPECT_EQ(topLeftOf(*cells[4]), (Vector2{area.x + 110, area.Bottom() - 5 - 100}));
}

}  // namespace
}  // namespace engine::ui

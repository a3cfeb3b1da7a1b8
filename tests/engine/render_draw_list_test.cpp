/*
 * Checks the draw list at two levels: the commands, sort keys and clip rectangles it records, and
 * the pixels the software rasterizer makes of them. Sort key, blend mode, clip and mask are state
 * that applies to the shapes added afterwards, so the order of calls matters. The tests set some
 * state, add shapes, then inspect the commands or sample pixels drawn over black. One unit is one
 * pixel here, and pixel (x, y) covers the square from there to (x + 1, y + 1).
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

// Rasterizes the whole list afresh on each call and returns a single pixel, so the list, and any
// texture it uses, must still be intact at every call.
Color Pixel(const DrawList& list, int x, int y, int w = 20, int h = 20) {
    PixelImage image;
    RasterizeDrawList(list, Color::Black(), w, h, image);
    return image.ColorAt(x, y);
}

TEST(DrawListOrder, SortsByBandLayerOrderTiebreakThenInnerAndKeepsSubmissionOrderForEqualKeys) {
    DrawList list;
    // The fields are band, layer, order, tiebreak and inner, compared from left to right. Key 4
    // therefore leads layer 1 through its order of -3, despite having the highest tiebreak.
    const SortKey keys[] = {
        {RenderBand::ScreenOverlay, 0, 0, 0, 0},  // 0: the UI band over everything of the world
        {RenderBand::World, 2, 0, 0, 0},          // 1
        {RenderBand::World, 1, 5, 0, 0},          // 2
        {RenderBand::World, 1, 5, 0, 0},          // 3: same key as 2, submitted later
        {RenderBand::World, 1, -3, 9, 0},         // 4
        {RenderBand::World, 1, 5, 0, -1},         // 5: inner sorts after the tiebreak
    };
    // The blend mode alternates with the number of commands. Key 2 is the third command and is
    // drawn with Alpha; the odd count of 3 then selects Additive for key 3, which keeps the two
    // from merging.
    for (const SortKey& key : keys) {
        list.SetSortKey(key);
        list.FillRect({0, 0, 1, 1}, Color::White());
        // A state change between equal keys must still leave two commands in order.
        list.SetBlendMode(list.Commands().size() % 2 ? BlendMode::Additive : BlendMode::Alpha);
    }
    // DrawOrder fills in indices into Commands() and leaves the commands themselves in submission
    // order. The result here must be 4, 5, 2, 3, 1, 0.
    std::vector<std::uint32_t> order;
    list.DrawOrder(order);
    // Commands merge only when their whole state matches; here each call has its own key or blend.
    ASSERT_EQ(order.size(), 6u);
    std::vector<SortKey> sorted;
    for (const std::uint32_t i : order)
        sorted.push_back(list.Commands()[i].key);
    EXPECT_EQ(sorted[0], keys[4]);
    EXPECT_EQ(sorted[1], keys[5]);
    EXPECT_EQ(sorted[2], keys[2]);
    EXPECT_EQ(sorted[3], keys[3]);
    // Keys 2 and 3 are equal, so comparing keys cannot tell the two commands apart; the lower
    // first index marks the one submitted earlier.
    EXPECT_LT(list.Commands()[order[2]].firstIndex, list.Commands()[order[3]].firstIndex);
    EXPECT_EQ(sorted[4], keys[1]);
    EXPECT_EQ(sorted[5], keys[0]);
}

TEST(DrawListOrder, ConsecutiveCallsWithTheSameStateShareOneCommand) {
    DrawList list;
    list.FillRect({0, 0, 1, 1}, Color::White());
    // The kind of shape is not part of the state, so the circle joins the rectangle's command.
    list.FillCircle({5, 5}, 2, Color::White());
    EXPECT_EQ(list.Commands().size(), 1u);
    list.SetSortKey({RenderBand::World, 0, 1, 0, 0});
    list.FillRect({0, 0, 1, 1}, Color::White());
    EXPECT_EQ(list.Commands().size(), 2u);
}

TEST(DrawListClip, NestedClipsIntersectAndPopRestoresTheOuterClip) {
    DrawList list;
    list.PushClipRect({0, 0, 10, 10});
    // Rectangles are x, y, width and height: this one spans 5 to 15 and is cut to 5 to 10 by the
    // outer clip, giving {5, 5, 5, 5}.
    list.PushClipRect({5, 5, 10, 10});
    list.FillRect({0, 0, 20, 20}, Color::White());
    list.PopClipRect();
    list.FillRect({0, 0, 6, 20}, {1, 0, 0, 1});
    list.PopClipRect();
    list.PopClipRect();  // one too many is harmless
    ASSERT_EQ(list.Commands().size(), 2u);
    // A command keeps the index of the clip that was in force when its shape was added, so the
    // later pops do not affect it.
    EXPECT_EQ(list.ClipRects()[static_cast<size_t>(list.Commands()[0].clip)], (RectF{5, 5, 5, 5}));
    EXPECT_EQ(list.ClipRects()[static_cast<size_t>(list.Commands()[1].clip)], (RectF{0, 0, 10, 10}));

    PixelImage image;
    RasterizeDrawList(list, Color::Black(), 20, 20, image);
    EXPECT_TRUE(SameColor(Color::White(), image.ColorAt(7, 7)));   // inside both clips
    EXPECT_TRUE(SameColor({1, 0, 0, 1}, image.ColorAt(2, 2)));     // the outer clip only
    EXPECT_TRUE(SameColor(Color::Black(), image.ColorAt(2, 12)));  // the red rectangle, cut by the outer clip
    EXPECT_TRUE(SameColor(Color::Black(), image.ColorAt(12, 12)));  // outside both
}

TEST(DrawListTriangles, OutOfRangeIndicesDrawNothingInsteadOfReadingPastTheBuffer) {
    DrawList list;
    const DrawVertex vertices[3] = {
        {{0, 0}, Color::White(), {}}, {{10, 0}, Color::White(), {}}, {{0, 10}, Color::White(), {}}};
    const std::uint32_t bad[3] = {0, 1, 7};
    // Only index 7 lies beyond the three vertices, but the triangle is dropped whole and leaves no
    // command behind.
    list.Triangles({}, vertices, bad);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(DrawListShapes, ConcavePolygonLeavesItsNotchEmpty) {
    // An L shape: the top-right quarter of the 10x10 square is not part of it.
    const Vector2 l[] = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    DrawList list;
    list.FillPolygon(l, Color::White());
    PixelImage image;
    RasterizeDrawList(list, Color::Black(), 10, 10, image);
    // One sample for each quarter: the corner, the two arms, and last the missing quarter, where x
    // and y are both above 5.
    EXPECT_TRUE(SameColor(Color::White(), image.ColorAt(2, 2)));
    EXPECT_TRUE(SameColor(Color::White(), image.ColorAt(8, 2)));
    EXPECT_TRUE(SameColor(Color::White(), image.ColorAt(2, 8)));
    EXPECT_TRUE(SameColor(Color::Black(), image.ColorAt(8, 8)));
}

TEST(DrawListShapes, StrokesStayInsideTheirShape) {
    DrawList list;
    // The left edge is at x = 2, so a stroke of width 2 kept inside covers pixels 2 and 3. Centred
    // on the edge, it would cover 1 and 2 instead.
    list.StrokeRect({2, 2, 16, 16}, Color::White(), 2);
    EXPECT_TRUE(SameColor(Color::White(), Pixel(list, 2, 10)));
    EXPECT_TRUE(SameColor(Color::White(), Pixel(list, 3, 10)));
    EXPECT_TRUE(SameColor(Color::Black(), Pixel(list, 4, 10)));  // past the border's width
    EXPECT_TRUE(SameColor(Color::Black(), Pixel(list, 1, 10)));  // outside the rectangle
    EXPECT_TRUE(SameColor(Color::Black(), Pixel(list, 10, 10)));
}

// One mask mode and whether a pixel inside and one outside the mask stay drawn. The name also
// becomes part of the generated test's name, so it must be unique and alphanumeric.
struct MaskCase {
    const char* name;
    MaskInteraction interaction;
    bool insideDrawn;
    bool outsideDrawn;
};

// Instantiated tests run under the suite name Interactions/DrawListMask, so the plain tests
// further down can use DrawListMask as their suite without mixing with this fixture.
class DrawListMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(DrawListMask, CutsTrianglesToTheMask) {
    const MaskCase& c = GetParam();
    const MaskPolygon masks[] = {{{{5, 5}, {15, 5}, {15, 15}, {5, 15}}}};
    DrawList list;
    list.SetMask(masks, c.interaction);
    list.FillRect({0, 0, 20, 20}, Color::White());
    // The fill covers both sampled pixels, and the mask spans 5 to 15, so a black result can only
    // come from the mask.
    const Color inside = Pixel(list, 10, 10);
    const Color outside = Pixel(list, 2, 2);
    EXPECT_TRUE(SameColor(c.insideDrawn ? Color::White() : Color::Black(), inside)) << c.name;
    EXPECT_TRUE(SameColor(c.outsideDrawn ? Color::White() : Color::Black(), outside)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Interactions, DrawListMask,
    ::testing::Values(MaskCase{"none", MaskInteraction::None, true, true},
                      MaskCase{"inside", MaskInteraction::VisibleInsideMask, true, false},
                      MaskCase{"outside", MaskInteraction::VisibleOutsideMask, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DrawListMask, OutsideOfTwoMasksCutsBothAndKeepsTheRest) {
    // Clockwise and counter-clockwise masks must cut alike.
    const MaskPolygon masks[] = {{{{0, 0}, {8, 0}, {8, 8}, {0, 8}}},
                                 {{{20, 12}, {12, 12}, {12, 20}, {20, 20}}}};
    DrawList list;
    list.SetMask(masks, MaskInteraction::VisibleOutsideMask);
    list.FillRect({0, 0, 20, 20}, Color::White());
    // The masks cover 0 to 8 and 12 to 20 on both axes. Being inside either one is enough to be
    // cut, so (4, 4) and (16, 16) are black, while (16, 4) and (10, 10) lie in neither.
    EXPECT_TRUE(SameColor(Color::Black(), Pixel(list, 4, 4)));
    EXPECT_TRUE(SameColor(Color::Black(), Pixel(list, 16, 16)));
    EXPECT_TRUE(SameColor(Color::White(), Pixel(list, 16, 4)));
    EXPECT_TRUE(SameColor(Color::White(), Pixel(list, 10, 10)));
}

TEST(DrawListMask, ClippedTexturedTrianglesKeepTheirUvs) {
    // Left half red, right half green: a mask over the right half must still show green.
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    const TextureId texture = TextureStore::Create(2, 1, pixels);
    const MaskPolygon masks[] = {{{{10, 0}, {20, 0}, {20, 20}, {10, 20}}}};
    DrawList list;
    list.SetMask(masks, MaskInteraction::VisibleInsideMask);
    // Two texels stretch over 20 units, so the colours meet at x = 10, where the mask cuts the
    // quad. The new corners there need u = 0.5, so that pixel 15 samples at 15.5 / 20 = 0.775, in
    // the green half.
    list.Image(texture, {0, 0, 20, 20}, Color::White());
    EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(list, 15, 10)));
    EXPECT_TRUE(SameColor(Color::Black(), Pixel(list, 5, 10)));
    // Released only after the last sample, because each Pixel call draws the list, and so reads
    // the texture, again.
    TextureStore::Release(texture);
}

}  // namespace
}  // namespace engine::test

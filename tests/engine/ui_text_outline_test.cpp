// A label's outline: a border of the outline colour round every glyph, under the glyph, the image
// grown by the width on each side, and nothing changed without a width or a colour.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ui/text/TextOutline.h"

namespace engine::ui {
namespace {

// A 3 x 3 image with one white glyph pixel in the middle, covering canvas units 10..13.
TextBitmap OneDot() {
    TextBitmap bitmap;
    bitmap.image = PixelImage(3, 3);
    std::uint8_t* p = bitmap.image.PixelAt(1, 1);
    p[0] = p[1] = p[2] = p[3] = 255;
    bitmap.area = {10.0f, 20.0f, 3.0f, 3.0f};
    return bitmap;
}

TEST(TextOutline, BordersTheGlyphInTheOutlineColourAndGrowsTheImage) {
    TextBitmap bitmap = OneDot();
    AddTextOutline(bitmap, Color{0.0f, 0.0f, 1.0f, 1.0f}, 2.0f, 2.0f);
    ASSERT_EQ(bitmap.image.width, 7);
    ASSERT_EQ(bitmap.image.height, 7);
    // Two pixels are one canvas unit at two pixels a unit.
    EXPECT_FLOAT_EQ(bitmap.area.x, 9.0f);
    EXPECT_FLOAT_EQ(bitmap.area.y, 19.0f);
    EXPECT_FLOAT_EQ(bitmap.area.width, 5.0f);

    const Color glyph = bitmap.image.ColorAt(3, 3);
    EXPECT_EQ(glyph, Color::White()) << "the glyph stays on top of its border";
    for (const auto& [x, y] : {std::pair{2, 3}, {4, 3}, {3, 2}, {3, 4}, {2, 2}}) {
        const Color border = bitmap.image.ColorAt(x, y);
        EXPECT_FLOAT_EQ(border.b, 1.0f) << x << "," << y;
        EXPECT_FLOAT_EQ(border.r, 0.0f) << x << "," << y;
        EXPECT_GT(border.a, 0.9f) << x << "," << y;
    }
    // At the full width the border's edge is antialiased, half covered.
    EXPECT_NEAR(bitmap.image.ColorAt(1, 3).a, 0.5f, 0.01f);
    EXPECT_EQ(bitmap.image.ColorAt(0, 0).a, 0.0f) << "beyond the width stays clear";
}

TEST(TextOutline, NoWidthNoColourOrNoGlyphsLeaveTheBitmapAsItIs) {
    for (const auto& [colour, width] :
         {std::pair{Color::Black(), 0.0f}, {Color::Black(), 0.3f}, {Color::Clear(), 2.0f}}) {
        TextBitmap bitmap = OneDot();
        AddTextOutline(bitmap, colour, width, 2.0f);
        EXPECT_EQ(bitmap.image.width, 3);
        EXPECT_FLOAT_EQ(bitmap.area.x, 10.0f);
    }
    TextBitmap empty;
    AddTextOutline(empty, Color::Black(), 2.0f, 2.0f);
    EXPECT_TRUE(empty.image.IsEmpty());
}

}  // namespace
}  // namespace engine::ui

// A small canvas drawn through the null back end and saved as a PNG: a button, a slider, a
// scroll list and mixed-language rich text with an inline sprite. The picture is for looking
// at ($HOPLIN_SCREENSHOT_DIR, else the test's data folder); the checks below catch what a broken
// draw path would lose.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "shape_sprite.h"
#include "support/WorldFixture.h"

namespace engine::ui {
namespace {

// Builds one canvas with many widgets, steps the world until it is laid out and drawn, then saves
// the last frame and probes its pixels. The fixture puts its own back end into the shared
// RenderSystem and registers the shape sprites that the test later refers to by name. Element and
// Label build the tree, each returning the new component so that the test can go on setting it up.
// The probes take their positions from ScreenRectOf, so they follow the layout and need no fixed
// pixel coordinates. Expected colours come from the tints set during the build, mixed with the
// background where a group is half transparent.
bool SavePng(const PixelImage& image, const std::filesystem::path& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

class UiScreenshotTest : public test::WorldFixture {
protected:
    // The back end and the sprites must be in place before a test builds its canvas, as images and
    // rich text look the sprites up by the names given here.
    void SetUp() override {
        test::WorldFixture::SetUp();
        RenderSystem::Get().SetBackend(&backend_);
        RenderSystem::Get().SetClearColor(Color::FromBytes(24, 26, 38));
        SpriteLibrary::Register(
            test::ShapeSprite("UiTestButton", SpriteShape::RoundedRect, Color::White(), 0.25f));
        SpriteLibrary::Register(test::ShapeSprite("UiTestKnob", SpriteShape::Circle, Color::White()));
        SpriteLibrary::Register(
            test::ShapeSprite("UiTestGem", SpriteShape::Circle, Color::FromBytes(80, 200, 255)));
        GameObject* object = GameObject::Create("Canvas");
        canvas_ = object->AddComponent<Canvas>();
        // The back end is 540 by 960, half the reference on both axes, so one canvas unit is half
        // a pixel and the button of 520 by 150 units covers 260 by 75 pixels.
        object->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    }
    // RenderSystem holds a pointer to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed or it would dangle into the next test.
    void TearDown() override {
        RenderSystem::Get().SetBackend(nullptr);
        test::WorldFixture::TearDown();
    }
    // The preset is applied first and the size and position after it, so the values passed in are
    // the ones that stand. On a stretched axis the size is a difference from the parent's, which
    // is why some callers pass negative or zero sizes.
    RectTransform& Element(const char* name, Transform& parent, AnchorPreset preset, Vector2 position,
                           Vector2 size) {
        RectTransform* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
        rect->SetAnchorPreset(preset, true);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return *rect;
    }
    // The label fills its parent except for 24 units of width, so callers position the parent and
    // never the text itself.
    Text& Label(Transform& parent, std::string text, float size, TextAnchor alignment) {
        RectTransform& rect = Element("Text", parent, AnchorPreset::StretchAll, {}, {});
        rect.SetSizeDelta({-24, 0});
        Text* label = rect.gameObject().AddComponent<Text>();
        label->SetText(std::move(text));
        label->SetFontSize(size);
        label->SetAlignment(alignment);
        label->SetRaycastTarget(false);
        return *label;
    }

    NullRenderBackend backend_{540, 960};
    Canvas* canvas_ = nullptr;
};

TEST_F(UiScreenshotTest, TestCanvasDrawsWidgetsAndMixedLanguageText) {
    Transform& root = canvas_->transform();
    auto* background =
        Element("Background", root, AnchorPreset::StretchAll, {}, {}).gameObject().AddComponent<Image>();
    background->SetColor(Color::FromBytes(36, 40, 58));
    background->gameObject().GetComponent<RectTransform>()->SetSizeDelta({-40, -40});

    // Title: mixed scripts, a size tag, colours, a gradient, bold and an inline sprite.
    RectTransform& title = Element("Title", root, AnchorPreset::TopStretch, {0, -60}, {-80, 420});
    // The last tag is unknown on purpose and should be drawn as plain text. The sprite tag must
    // use a name registered in SetUp.
    Text& titleText =
        Label(title.transform(),
              "<b>Hello</b> <color=#F95B5BFF>世界</color> 안녕 <size=130%>こんにちは</size><br>"
              "<gradient=CheeseYellow>12.5K</gradient> <sprite name=UiTestGem> "
              "<color=green>Grün</color> <size=75%><color=#FFFFFF80>Привет</color></size> <unknown>",
              64, TextAnchor::UpperCenter);
    titleText.SetLineSpacing(15);

    // A button: rounded sprite, tinted, with a label.
    RectTransform& buttonRect = Element("Button", root, AnchorPreset::TopCenter, {0, -560}, {520, 150});
    auto* buttonImage = buttonRect.gameObject().AddComponent<Image>();
    buttonImage->SetSprite("UiTestButton");
    buttonImage->SetType(Image::Type::Sliced);
    buttonImage->SetColor(Color::FromBytes(70, 170, 90));
    buttonRect.gameObject().AddComponent<Button>();
    Label(buttonRect.transform(), "Play ▶", 60, TextAnchor::MiddleCenter).SetColor(Color::White());

    // A slider at 65 %.
    RectTransform& sliderRect = Element("Slider", root, AnchorPreset::TopCenter, {0, -760}, {800, 40});
    sliderRect.gameObject().AddComponent<Image>()->SetColor(Color::FromBytes(20, 22, 30));
    // The fill starts out stretched over the whole slider with no size difference; the slider then
    // narrows it to match its value.
    RectTransform& fill = Element("Fill", sliderRect.transform(), AnchorPreset::StretchAll, {}, {});
    fill.SetSizeDelta({0, 0});
    fill.gameObject().AddComponent<Image>()->SetColor(Color::FromBytes(240, 180, 40));
    RectTransform& handle = Element("Handle", sliderRect.transform(), AnchorPreset::MiddleLeft, {}, {80, 80});
    auto* knob = handle.gameObject().AddComponent<Image>();
    knob->SetSprite("UiTestKnob");
    auto* slider = sliderRect.gameObject().AddComponent<Slider>();
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    // Comes after the fill and handle are attached. At 0.65 the fill should cover 520 of the 800
    // units, which is 260 of 400 pixels on screen.
    slider->SetValue(0.65f);

    // A scroll list of rows inside a mask, scrolled a little way down.
    RectTransform& view = Element("Scroll View", root, AnchorPreset::TopCenter, {0, -900}, {900, 700});
    view.SetPivot({0.5f, 1.0f});
    view.gameObject().AddComponent<Image>()->SetColor(Color::FromBytes(28, 30, 44));
    view.gameObject().AddComponent<RectMask2D>();
    RectTransform& content = Element("Content", view.transform(), AnchorPreset::TopStretch, {}, {0, 0});
    // With the pivot on the top edge, the content grows downwards from the top of the view when
    // the fitter sets its height.
    content.SetPivotKeepAnchoredPosition({0.5f, 1.0f});
    auto* group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding = {16, 16, 16, 16};
    group->spacing = 12;
    group->childForceExpandHeight = false;
    // The content is created with no height. The fitter takes it from the layout group's preferred
    // height, and the scroll range depends on that.
    content.gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    const char* rows[] = {"Acorns ×120", "Cheese 黄色", "Diamonds ◆", "Keys 열쇠",
                          "Boots",       "Magnet",      "Shield",     "Bolt"};
    int index = 0;
    for (const char* row : rows) {
        // The size of 100 by 100 is only a starting value; the layout works with the preferred
        // height of 110 set on the next line.
        RectTransform& item = Element("Row", content.transform(), AnchorPreset::TopLeft, {}, {100, 100});
        item.gameObject().AddComponent<LayoutElement>()->preferredHeight = 110;
        auto* rowImage = item.gameObject().AddComponent<Image>();
        rowImage->SetSprite("UiTestButton");
        rowImage->SetType(Image::Type::Sliced);
        // The index counts from 0, so the first row gets the lighter tint and the tints alternate
        // from there.
        rowImage->SetColor(index++ % 2 ? Color::FromBytes(60, 70, 110) : Color::FromBytes(80, 90, 140));
        Label(item.transform(), row, 48, TextAnchor::MiddleLeft)
            .SetFont(FontLibrary::FamilyForLanguage("ko"));
    }
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);

    // Sparkles over the button.
    RectTransform& sparkles =
        Element("Sparkles", buttonRect.transform(), AnchorPreset::MiddleRight, {-40, 0}, {10, 10});
    auto* particles = sparkles.gameObject().AddComponent<UiParticleSystem>();
    particles->burst = 30;
    particles->startColor = Color::FromBytes(255, 240, 150);
    particles->startSize = 24;

    // Filled images: a clock sweep at 70 % and a half bar, in a half-transparent group.
    RectTransform& meters = Element("Meters", root, AnchorPreset::BottomCenter, {0, 60}, {900, 200});
    // The group's alpha applies to both meters below it, so their colours are expected half mixed
    // with the background.
    meters.gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform& clockRect =
        Element("Clock", meters.transform(), AnchorPreset::MiddleLeft, {100, 0}, {180, 180});
    auto* clock = clockRect.gameObject().AddComponent<Image>();
    clock->SetSprite("UiTestKnob");
    clock->SetType(Image::Type::Filled);
    clock->SetFillAmount(0.7f);
    // Origin 2 starts the sweep at the top, which the two corner probes at the end rely on.
    clock->SetFillOrigin(2);
    clock->SetColor(Color::FromBytes(255, 90, 90));
    RectTransform& barRect =
        Element("Bar", meters.transform(), AnchorPreset::MiddleRight, {-40, 0}, {500, 60});
    auto* bar = barRect.gameObject().AddComponent<Image>();
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    bar->SetColor(Color::FromBytes(90, 255, 140));

    // The layout needs to run before scrolling, because until then the content has no height to
    // scroll over. Position 1 is the top: with 996 units of content in a view of 700, 296 are
    // hidden, and 0.8 scrolls down by a fifth of that, about 59 units. The frames after it draw
    // the scrolled list.
    StepFrames(3);
    scroll->SetVerticalNormalizedPosition(0.8f);
    StepFrames(3);

    PixelImage frame;
    // The probes below mean nothing without a frame of the expected size, so these two checks end
    // the test when they fail.
    ASSERT_TRUE(backend_.CaptureLastFrame(frame));
    ASSERT_EQ(frame.width, 540);
    const char* folder = std::getenv("HOPLIN_SCREENSHOT_DIR");
    const std::filesystem::path out =
        std::filesystem::path(folder ? folder : dataFolder().string()) / "ui_canvas.png";
    EXPECT_TRUE(SavePng(frame, out)) << out;
    std::cout << "screenshot: " << out << "\n";

    // The button's face is its green tint; the slider fill ends about 65 % along.
    const Vector2 buttonCenter = ScreenRectOf(buttonRect).Center();
    // The probe lies 100 pixels left of the centre and 25 below it. That is still inside the face,
    // which reaches 130 and 37 pixels from the centre, but clear of the centred label and of the
    // sparkles at the right end.
    const Color face =
        frame.ColorAt(static_cast<int>(buttonCenter.x) - 100, static_cast<int>(buttonCenter.y) + 25);
    EXPECT_NEAR(face.g, 170.0f / 255.0f, 0.02f);
    const RectF sliderScreen = ScreenRectOf(sliderRect);
    const int sliderY = static_cast<int>(sliderScreen.Center().y);
    // The handle is 80 units wide and centred near 65 %, so it covers roughly 60 to 70 % of the
    // slider. Probes at 30 and 90 % miss it and see only the fill and the bare track.
    EXPECT_NEAR(frame.ColorAt(static_cast<int>(sliderScreen.x + sliderScreen.width * 0.3f), sliderY).r,
                240.0f / 255.0f, 0.02f);
    EXPECT_NEAR(frame.ColorAt(static_cast<int>(sliderScreen.x + sliderScreen.width * 0.9f), sliderY).r,
                20.0f / 255.0f, 0.02f);
    // The list rows are laid out one under the other, the first scrolled partly out of view.
    EXPECT_NEAR(content.Size().y, 16 + 8 * 110 + 7 * 12 + 16, 0.01f);
    // Text left ink in the title's box; nothing of the list is drawn outside its mask.
    const RectF titleScreen = ScreenRectOf(title);
    // Counts pixels with a red value above 0.8. The background's red is 36 of 255, so only bright
    // text such as the white and the light red can pass.
    int ink = 0;
    for (int y = static_cast<int>(titleScreen.y); y < static_cast<int>(titleScreen.Bottom()); ++y)
        for (int x = static_cast<int>(titleScreen.x); x < static_cast<int>(titleScreen.Right()); ++x)
            ink += frame.ColorAt(x, y).r > 0.8f ? 1 : 0;
    EXPECT_GT(ink, 500);
    const RectF viewScreen = ScreenRectOf(view);
    // Four pixels under the view, the background's blue of 58 should show. A row drawn past the
    // mask would give 110 or 140 there.
    const Color below =
        frame.ColorAt(static_cast<int>(viewScreen.Center().x), static_cast<int>(viewScreen.Bottom()) + 4);
    EXPECT_NEAR(below.b, 58.0f / 255.0f, 0.02f);
    // Half the bar is drawn, at half alpha over the background.
    const RectF barScreen = ScreenRectOf(barRect);
    const int barY = static_cast<int>(barScreen.Center().y);
    const Color filled = frame.ColorAt(static_cast<int>(barScreen.x + barScreen.width * 0.25f), barY);
    const Color empty = frame.ColorAt(static_cast<int>(barScreen.x + barScreen.width * 0.75f), barY);
    // Half of the bar's 255 and half of the background's 40 make 147.5, or about 0.58. The empty
    // half shows the background alone.
    EXPECT_NEAR(filled.g, (255.0f * 0.5f + 40.0f * 0.5f) / 255.0f, 0.03f);
    EXPECT_NEAR(empty.g, 40.0f / 255.0f, 0.02f);
    // The clock starts at the top and sweeps clockwise: the upper right is filled, the upper
    // left (the last 30 %) is not.
    const RectF clockScreen = ScreenRectOf(clockRect);
    const Vector2 c = clockScreen.Center();
    // Going 0.3 of the width along both axes lands about 0.42 of the width from the centre, inside
    // the circle's radius of 0.5. The upper right point is 45 degrees into the sweep and the upper
    // left one 315, while a fill of 0.7 ends at 252.
    const float r = clockScreen.width * 0.3f;
    EXPECT_GT(frame.ColorAt(static_cast<int>(c.x + r), static_cast<int>(c.y - r)).r, 0.5f);
    EXPECT_LT(frame.ColorAt(static_cast<int>(c.x - r), static_cast<int>(c.y - r)).r, 0.3f);
}

}  // namespace
}  // namespace engine::ui

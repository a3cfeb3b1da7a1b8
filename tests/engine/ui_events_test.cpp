// Pointer events through the event system with scripted pointers: raycast order and tags, clicks,
// toggles, sliders, dropdowns, scroll views, enter/exit and content-wired events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/MethodTable.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScriptedPointers.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/WorldFixture.h"

namespace engine::ui {
namespace {

// Builds one overlay canvas on a 540 x 960 screen with a 1080 x 1920 reference, so a canvas unit
// is half a pixel: a panel 200 units wide covers 100 pixels. Pointer positions are screen pixels
// with y growing downwards, while sizes and anchored positions are canvas units with y growing
// upwards. The tests mix the two, so check which one a number is in before changing it. The
// screen's middle, where a panel lands by default, is {270, 480}.
class UiEventsTest : public test::WorldFixture {
protected:
    void SetUp() override {
        test::WorldFixture::SetUp();
        RenderSystem::Get().SetBackend(&backend_);
        EventSystem::SetPointerSource(&pointers_);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvas_ = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    }
    void TearDown() override {
        // Both were given addresses of fixture members, so they are cleared before those members
        // are destroyed.
        EventSystem::SetPointerSource(nullptr);
        RenderSystem::Get().SetBackend(nullptr);
        test::WorldFixture::TearDown();
    }
    // The size goes into the size delta, which equals the real size only while the anchors sit on
    // one point; with stretched anchors it is added to the span between them. Without a parent the
    // element goes under the canvas, so canvas_ must be set already.
    RectTransform& Element(const char* name, Vector2 size, Transform* parent = nullptr) {
        RectTransform* rect =
            GameObject::Create(name, parent ? parent : &canvas_->transform())->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return *rect;
    }
    Image& Panel(const char* name, Vector2 size, Vector2 position = {}, Transform* parent = nullptr) {
        RectTransform& rect = Element(name, size, parent);
        rect.SetAnchoredPosition(position);
        return *rect.gameObject().AddComponent<Image>();
    }
    // Gives pixels, ready for the pointer calls. The component's object must have a RectTransform,
    // because the result of the lookup is dereferenced directly.
    static Vector2 CenterOf(const Component& c) {
        return ScreenRectOf(*c.gameObject().GetComponent<RectTransform>()).Center();
    }
    // Press and release fall in different frames so that the event system sees the pointer down
    // before it goes up.
    void Tap(Vector2 at) {
        pointers_.Press(0, at);
        StepFrames(1);
        pointers_.Release(0);
        StepFrames(2);
    }
    // Moves in equal steps, one per frame, and the last step lands on the target. With steps at 0
    // the pointer never moves and this becomes a tap. The release gets a single frame, which the
    // scroll test counts on when it bounds the movement after letting go.
    void Drag(Vector2 from, Vector2 to, int steps) {
        pointers_.Press(0, from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            pointers_.MoveTo(0, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            StepFrames(1);
        }
        pointers_.Release(0);
        StepFrames(1);
    }

    NullRenderBackend backend_{540, 960};
    ScriptedPointers pointers_;
    Canvas* canvas_ = nullptr;
};

TEST_F(UiEventsTest, RaycastReturnsEveryHitTopMostFirstWithTags) {
    Image& back = Panel("Back", {600, 600});
    back.gameObject().SetTag("UIGameElement");
    Image& front = Panel("Front", {200, 200}, {}, &back.transform());
    // Decoration and Hidden lie over Front and come later in drawing order, so they would be hit
    // before it if their switches did not keep them out of raycasts.
    Image& clickThrough = Panel("Decoration", {200, 200});
    clickThrough.SetRaycastTarget(false);
    Image& hidden = Panel("Hidden", {200, 200});
    hidden.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // A second canvas above the first.
    GameObject* topCanvas = GameObject::Create("Top");
    // The higher sorting order puts this whole canvas above the first, so Popup comes before
    // Front, which in turn covers its parent Back.
    topCanvas->AddComponent<Canvas>()->SetSortingOrder(5);
    Image& popup = Panel("Popup", {100, 100}, {}, &topCanvas->transform());
    popup.gameObject().SetTag("Popup");

    std::vector<RaycastResult> hits;
    RaycastAll({270, 480}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), &popup.gameObject());
    EXPECT_EQ(hits[0].Tag(), "Popup");
    EXPECT_EQ(hits[1].gameObject.Get(), &front.gameObject());
    EXPECT_EQ(hits[2].gameObject.Get(), &back.gameObject());
    EXPECT_EQ(hits[2].Tag(), "UIGameElement");

    // Outside the front panel (canvas scale 0.5: 200 units are 100 pixels) only the back remains.
    RaycastAll({270 + 80, 480}, hits);
    // Front reaches 50 pixels from the middle and Back 150, so 80 pixels out hits Back alone. The
    // same vector went from three hits to one: RaycastAll replaces its contents.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &back.gameObject());
    RaycastAll({10, 10}, hits);
    EXPECT_TRUE(hits.empty());

    // Sibling order is drawing order: the last sibling is on top.
    Image& sibling = Panel("Sibling", {600, 600});
    RaycastAll({270 + 80, 480}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &sibling.gameObject());
    sibling.transform().SetAsFirstSibling();
    RaycastAll({270 + 80, 480}, hits);
    EXPECT_EQ(hits[0].gameObject.Get(), &back.gameObject());
}

TEST_F(UiEventsTest, MasksClipRaycastsAndOverlayFrameIsPixels) {
    Image& viewport = Panel("Viewport", {200, 200});
    viewport.gameObject().AddComponent<RectMask2D>();
    Image& item = Panel("Item", {1000, 200}, {}, &viewport.transform());
    std::vector<RaycastResult> hits;
    // Item is 500 pixels wide, so it reaches 250 pixels from the middle and would be hit here; the
    // mask is 100 pixels wide and ends at 50.
    RaycastAll({270 + 200, 480}, hits);  // on the item, outside the mask
    EXPECT_TRUE(hits.empty());
    RaycastAll({270, 480}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &item.gameObject());
    // The overlay frame is y-up pixels: a screen point maps with y flipped.
    EXPECT_EQ(hits[0].worldPosition, (Vector2{270, 960 - 480}));
    // The flip uses the screen height: 960 - 900 = 60. At mid-height, as in the check above, both
    // directions give 480.
    EXPECT_EQ(canvas_->ScreenToWorldPoint({10, 900}), (Vector2{10, 60}));
}

// A world-space canvas (a label over an object) is seen through the main camera.
TEST_F(UiEventsTest, WorldSpaceCanvasMapsThroughTheMainCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // The tag is what makes this the main camera, through which the canvas maps screen points.
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    GameObject* worldCanvas = GameObject::Create("Health Bar");
    auto* canvas = worldCanvas->AddComponent<Canvas>();
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    canvas->SetSortingOrder(100);
    worldCanvas->transform().SetPosition({3, 2, 0});
    worldCanvas->transform().SetLocalScale({0.01f, 0.01f, 1});
    RectTransform* rect = worldCanvas->GetComponent<RectTransform>();
    rect->SetSizeDelta({200, 100});  // 2 x 1 world units
    Image& bar = Panel("Bar", {200, 100}, {}, &worldCanvas->transform());

    const Vector3 center = camera->WorldToScreenPoint({3, 2, 0});
    std::vector<RaycastResult> hits;
    RaycastAll({center.x, center.y}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &bar.gameObject());
    EXPECT_NEAR(hits[0].worldPosition.x, 3.0f, 1e-3f);
    // The bar spans x from 2 to 4 around its centre at 3, so 4.2 is just off its right edge.
    const Vector3 beside = camera->WorldToScreenPoint({4.2f, 2, 0});
    RaycastAll({beside.x, beside.y}, hits);
    EXPECT_TRUE(hits.empty());
    // Even with a sorting order of 100 the canvas stays in the world band.
    EXPECT_EQ(canvas->DrawKey().band, RenderBand::World);
}

TEST_F(UiEventsTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    Image& image = Panel("Button", {300, 120});
    auto* button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    const int listener = button->onClick.AddListener([&] { ++clicks; });
    StepFrames(1);
    Tap(CenterOf(*button));
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click.
    pointers_.Press(0, CenterOf(*button));
    StepFrames(1);
    pointers_.MoveTo(0, {5, 5});
    StepFrames(1);
    pointers_.Release(0);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap(CenterOf(*button));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // The button's own flag is back on, so here the group alone blocks the click.
    image.gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Tap(CenterOf(*button));
    EXPECT_EQ(clicks, 1);
    // Both switches are on again, so the last tap stays silent only because the listener is gone.
    image.gameObject().GetComponent<CanvasGroup>()->interactable = true;

    button->onClick.RemoveListener(listener);
    Tap(CenterOf(*button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, ButtonTintsItsTargetGraphicByState) {
    Image& image = Panel("Button", {300, 120});
    auto* button = image.gameObject().AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = Color::FromBytes(100, 100, 100);
    // Without a fade the tint is there in full after one frame; a longer fade could leave it
    // between two colours at the checks.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    StepFrames(1);
    EXPECT_EQ(image.Tint(), Color::White());
    pointers_.Press(0, CenterOf(image));
    StepFrames(1);
    EXPECT_EQ(image.Tint(), colors.pressedColor);
    EXPECT_EQ(image.GetColor(), Color::White());  // the graphic's own colour is untouched
    pointers_.Release(0);
    StepFrames(1);
    button->SetInteractable(false);
    EXPECT_EQ(image.Tint(), colors.disabledColor);
}

// A hold button is built from the pointer events: down, up, enter and exit reach components.
struct PointerLog : Component, PointerDownHandler, PointerUpHandler, PointerEnterHandler, PointerExitHandler {
    HOPLIN_COMPONENT(PointerLog)
    template <class V>
    void Fields(V&) {}
    // Kept in call order, so a test checks the sequence of events as well as their number.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

TEST_F(UiEventsTest, PointerDownUpEnterExitReachTheHitObjectOrItsParent) {
    Image& parent = Panel("Parent", {400, 400});
    auto* log = parent.gameObject().AddComponent<PointerLog>();
    Image& child = Panel("Child", {100, 100}, {}, &parent.transform());
    StepFrames(1);
    pointers_.Press(0, CenterOf(child));  // the child has no handler: its parent takes it
    StepFrames(1);
    // 60 pixels leave the child, which reaches 25 from its centre, but stay inside the parent,
    // which reaches 100. The move logs nothing, because the pointer never left the parent's area.
    pointers_.MoveTo(0, CenterOf(child) + Vector2{60, 0});  // still over the parent
    StepFrames(1);
    pointers_.MoveTo(0, {2, 2});  // off everything
    StepFrames(1);
    // The up event goes to the object that took the press, even though the pointer is now
    // elsewhere; a hold button needs that to end its hold.
    pointers_.Release(0);
    StepFrames(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "exit", "up"}));

    // A mouse hovers without pressing.
    log->events.clear();
    pointers_.Hover(7, CenterOf(parent));
    StepFrames(1);
    pointers_.Hover(7, {2, 2});
    StepFrames(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(UiEventsTest, ToggleFlipsAndShowsItsCheckGraphic) {
    Image& background = Panel("Toggle", {100, 100});
    Image& check = Panel("Check", {80, 80}, {}, &background.transform());
    check.SetRaycastTarget(false);
    auto* toggle = background.gameObject().AddComponent<Toggle>();
    toggle->SetCheckGraphic(&check);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    StepFrames(1);
    // A new toggle is on, so the first tap turns it off.
    Tap(CenterOf(*toggle));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(check.ShowAlpha(), 0.0f);
    Tap(CenterOf(*toggle));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    toggle->SetIsOnWithoutNotify(false);
    // The silent set already turned it off, so this call changes nothing and reports nothing; the
    // count stays at two.
    toggle->SetIsOn(false);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiEventsTest, SliderFollowsThePointerAndClampsValues) {
    RectTransform& sliderRect = Element("Slider", {800, 60});
    sliderRect.gameObject().AddComponent<Image>();  // the background takes the press
    auto* slider = sliderRect.gameObject().AddComponent<Slider>();
    RectTransform& fillArea = Element("Fill Area", {}, &sliderRect.transform());
    // Stretched over the slider, this area is the track along which the test measures its presses.
    fillArea.SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    RectTransform& fill = Element("Fill", {}, &fillArea.transform());
    // With no size of its own the fill is as wide as its anchors span, so moving the right anchor
    // to 0.25 fills a quarter.
    fill.SetSizeDelta({0, 0});
    fill.gameObject().AddComponent<Image>();
    slider->SetFillRect(&fill);
    slider->SetRange(0, 10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    StepFrames(1);

    const RectF area = ScreenRectOf(fillArea);
    pointers_.Press(0, {area.x + area.width * 0.25f, area.Center().y});
    StepFrames(1);
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-3f);
    EXPECT_NEAR(fill.AnchorMax().x, 0.25f, 1e-5f);
    // Dragging far past the end clamps at the maximum.
    pointers_.MoveTo(0, {area.Right() + 100, area.Center().y});
    StepFrames(1);
    pointers_.Release(0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    // One change came from the press and one from the move; the release adds none.
    ASSERT_EQ(values.size(), 2u);

    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    slider->SetValueWithoutNotify(-5.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // The silent set was clamped to 0 like a normal one, but the last reported value is still the
    // 3 that 3.4 was rounded to.
    EXPECT_EQ(values.back(), 3.0f);
}

TEST_F(UiEventsTest, DropdownValuesPlaceholderAndSilentSet) {
    Image& box = Panel("Dropdown", {400, 80}, {0, 300});
    auto* dropdown = box.gameObject().AddComponent<Dropdown>();
    RectTransform& captionRect = Element("Label", {380, 80}, &box.transform());
    auto* caption = captionRect.gameObject().AddComponent<Text>();
    caption->SetRaycastTarget(false);
    RectTransform& placeholderRect = Element("Placeholder", {380, 80}, &box.transform());
    auto* placeholder = placeholderRect.gameObject().AddComponent<Text>();
    placeholder->SetText("Choose...");
    dropdown->SetCaptionText(caption);
    dropdown->SetPlaceholder(placeholder);
    dropdown->AddOptions(std::vector<std::string>{"30 FPS", "60 FPS", "Auto"});
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

    // -1 stands for no choice: the caption is empty and the placeholder shows in its place.
    dropdown->SetValueWithoutNotify(-1);
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_TRUE(placeholder->gameObject().ActiveSelf());
    dropdown->SetValueWithoutNotify(2);
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->GetText(), "Auto");
    EXPECT_FALSE(placeholder->gameObject().ActiveSelf());
    EXPECT_TRUE(changes.empty());
    dropdown->SetValue(99);  // clamped to the last option, which it already shows
    EXPECT_TRUE(changes.empty());

    // Opening the list and tapping the second option.
    StepFrames(1);
    Tap(CenterOf(*dropdown));
    ASSERT_TRUE(dropdown->IsExpanded());
    Transform& list = dropdown->ListObject()->transform();
    // The list has one child per option, in option order, so child 1 is "60 FPS" and picking it
    // reports index 1.
    ASSERT_EQ(list.ChildCount(), 3);
    Tap(CenterOf(*list.GetChild(1)->gameObject().GetComponent<Image>()));
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(caption->GetText(), "60 FPS");
    EXPECT_FALSE(dropdown->IsExpanded());

    // A tap beside the open list closes it without a change.
    Tap(CenterOf(*dropdown));
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({5, 950});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes.size(), 1u);
}

// Forty options under a dropdown near the top of a 960-pixel screen (1920 canvas units) cannot
// all show: the list keeps to whole rows above the bottom edge, opens on the chosen option, and
// scrolls by dragging; a tap on a row still picks it.
TEST_F(UiEventsTest, ADropdownListTallerThanTheScreenIsCutToWholeRowsAndScrolls) {
    Image& box = Panel("Dropdown", {400, 80}, {0, 700});
    auto* dropdown = box.gameObject().AddComponent<Dropdown>();
    std::vector<std::string> years;
    for (int year = 2026; year > 1986; --year)
        years.push_back(std::to_string(year));
    // Forty rows of 60 units need 2400 units. The box's lower edge is 960 - 700 + 40 = 300 units
    // from the top, which leaves 1620 beneath it, room for 27 rows at most.
    dropdown->AddOptions(years);
    dropdown->SetValueWithoutNotify(30);
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

    StepFrames(1);
    Tap(CenterOf(*dropdown));
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_TRUE(dropdown->ListScrolls());
    auto* list = dropdown->ListObject()->GetComponent<RectTransform>();
    const float rows = list->Size().y / 60.0f;
    EXPECT_FLOAT_EQ(rows, std::floor(rows)) << "whole rows only";
    EXPECT_LT(rows, 40.0f);
    const RectF view = ScreenRectOf(*list);
    EXPECT_LE(view.y + view.height, 960.0f + 0.5f) << "the list ends on the screen";
    const auto middleOf = [](const RectF& r) { return r.y + r.height / 2; };
    // A row counts as shown when its middle is inside the list, so a row that is more than half
    // cut off does not. Its rectangle is read afresh on each call and follows the scrolling, while
    // view is taken once and relies on the list's own frame staying put.
    const auto shows = [&](int option) {
        const float middle =
            middleOf(ScreenRectOf(*dropdown->ListItem(option)->GetComponent<RectTransform>()));
        return middle > view.y && middle < view.y + view.height;
    };
    EXPECT_TRUE(shows(30)) << "the chosen option is in view";
    EXPECT_FALSE(shows(0));
    EXPECT_EQ(dropdown->ListItem(40), nullptr);

    // A drag downwards brings the first rows into view; a tap on one picks it.
    const Vector2 middle{view.x + view.width / 2, middleOf(view)};
    // The limit of ten drags makes a list that does not scroll fail the check below instead of
    // looping forever. Screen y grows downwards, so +200 pulls the rows down and uncovers earlier
    // ones.
    for (int drag = 0; drag < 10 && !shows(0); ++drag) {
        Drag(middle, middle + Vector2{0, 200}, 10);
        StepFrames(30);
    }
    ASSERT_TRUE(shows(0));
    EXPECT_FALSE(dropdown->ListScrolls() && shows(39));
    Tap(CenterOf(*dropdown->ListItem(1)->GetComponent<Image>()));
    // A single entry: none of the drags, which also press on the list, counted as a pick.
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_FALSE(dropdown->IsExpanded());
}

// Shares an object with the ScrollRect in the test below, so its counts show that drag events
// reach both components.
struct DragLog : Component, BeginDragHandler, DragHandler, EndDragHandler {
    HOPLIN_COMPONENT(DragLog)
    template <class V>
    void Fields(V&) {}
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

TEST_F(UiEventsTest, ScrollRectDragsWithInertiaAndSpringsBack) {
    Image& viewport = Panel("Scroll View", {600, 800});
    viewport.gameObject().AddComponent<RectMask2D>();
    auto* scroll = viewport.gameObject().AddComponent<ScrollRect>();
    auto* log = viewport.gameObject().AddComponent<DragLog>();
    RectTransform& content = Element("Content", {600, 2000}, &viewport.transform());
    // Anchored along the viewport's top edge with its pivot at the top, the content rests at y =
    // 0, and y grows as it scrolls, up to 2000 - 800 = 1200.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivotKeepAnchoredPosition({0.5f, 1});
    // Set again because the anchors now stretch across the width: a size delta of 600 would be
    // added to the viewport's 600, while 0 makes the widths equal.
    content.SetSizeDelta({0, 2000});
    content.SetAnchoredPosition({0, 0});
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    std::vector<Vector2> positions;
    scroll->onValueChanged.AddListener([&](const Vector2& p) { positions.push_back(p); });
    StepFrames(2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top

    // Dragging up by 150 pixels (300 canvas units) scrolls the content up and leaves it moving.
    const Vector2 start = CenterOf(viewport);
    // Ten steps of 15 pixels, of which the first only starts the drag and the other nine scroll.
    // Minus y is up on the screen.
    Drag(start, start - Vector2{0, 150}, 10);
    EXPECT_EQ(log->begins, 1);
    EXPECT_GE(log->drags, 8);
    EXPECT_EQ(log->ends, 1);
    // The content follows from where the drag began (past the 10 pixel threshold: 15 pixels in),
    // 135 pixels or 270 units, plus one frame of inertia after the release.
    const float released = content.AnchoredPosition().y;
    EXPECT_GT(released, 270.0f);
    EXPECT_LT(released, 300.0f);
    EXPECT_GT(scroll->Velocity().y, 100.0f);
    StepFrames(30);
    EXPECT_GT(content.AnchoredPosition().y, released + 10.0f);  // inertia carried it on
    EXPECT_FALSE(positions.empty());
    StepFrames(240);
    // The velocity has to reach zero exactly, so inertia must stop at some point instead of
    // shrinking forever.
    EXPECT_EQ(scroll->Velocity(), Vector2{});

    // Past the top, the elastic movement brings it back.
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 0.02f);
    // Plus y is down on the screen: with the content already at the top, the pull opens a gap
    // above it and y goes below 0.
    Drag(start, start + Vector2{0, 100}, 5);
    EXPECT_LT(content.AnchoredPosition().y, -1.0f);
    StepFrames(120);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 0.5f);

    // The normalized position runs from 1 at the top to 0 at the bottom, where y is the full 1200
    // units.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 2000.0f - 800.0f, 0.02f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-4f);
}

TEST_F(UiEventsTest, InputFieldTakesFocusTextAndKeys) {
    Image& box = Panel("Input", {400, 80});
    auto* field = box.gameObject().AddComponent<InputField>();
    RectTransform& labelRect = Element("Text", {380, 80}, &box.transform());
    auto* label = labelRect.gameObject().AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    StepFrames(1);
    // Typed text and keys go to the focused field, so it is tapped first.
    Tap(CenterOf(*field));
    ASSERT_TRUE(field->IsFocused());
    EventSystem* events = EventSystem::Current();
    // The letter is dropped and does not use up the limit: of the digits 1234567 the first four
    // stay.
    events->SendTextInput("12a34567");
    EXPECT_EQ(field->GetText(), "1234");
    events->SendKey(UiKey::Backspace);
    EXPECT_EQ(field->GetText(), "123");
    events->SendKey(UiKey::Return);
    EXPECT_EQ(submitted, (std::vector<std::string>{"123"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "123");
}

// Panels are content: a button wired in a scene file calls a method on another object.
struct Counter : Component {
    HOPLIN_COMPONENT(Counter)
    template <class V>
    void Fields(V&) {}
    int total = 0;
    void Add(int n) { total += n; }
};
// The scene text below names the type as a string, and registration is what lets the loader find
// it.
HOPLIN_REGISTER_COMPONENT(Counter);

TEST_F(UiEventsTest, ContentWiredEventsCallMethods) {
    // Binds the method to the name that the scene's listeners use for it.
    MethodsOf<Counter>().Add("Add", &Counter::Add);
    // The button passes its fixed argument 5. The slider has none, so its float value 3.0 arrives
    // at Add(int) as 3, and the total goes from 0 to 5 to 8.
    LoadSceneText("Panel", R"({"objects": [
        {"name": "Counter", "components": [{"type": "Counter"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Ok", "components": [
                {"type": "RectTransform", "fields": {"SizeDelta": {"x": 300, "y": 100}}},
                {"type": "Image", "fields": {"Color": {"r": 0.2, "g": 0.6, "b": 0.3, "a": 1}}},
                {"type": "Button", "fields": {"OnClick": [
                    {"target": "/Counter", "component": "Counter", "method": "Add", "argument": 5}]}},
                {"type": "Slider", "fields": {"MaxValue": 10, "OnValueChanged": [
                    {"target": "/Counter", "component": "Counter", "method": "Add"}]}}]}]}]})");
    GameObject* ok = world().Find("Ok");
    ASSERT_NE(ok, nullptr);
    auto* counter = world().Find("Counter")->GetComponent<Counter>();
    ok->GetComponent<Button>()->Press();
    EXPECT_EQ(counter->total, 5);
    ok->GetComponent<Slider>()->SetValue(3.0f);  // no constant argument: the value is passed
    EXPECT_EQ(counter->total, 8);
}

}  // namespace
}  // namespace engine::ui

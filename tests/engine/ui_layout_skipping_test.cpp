// Canvases skip layout passes while nothing the layout reads has changed: each input that is easy
// to miss brings the pass back, and the verification switch finds an input the canvas cannot see.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutVerification.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "ui_layout_fixture.h"

namespace engine::ui {
namespace {

// A size source that tells nobody when its size changes: no layout can notice it.
class SilentSource : public Component, public LayoutSource {
    HOPLIN_COMPONENT(SilentSource)
public:
    // Visits no field, so `height` is not exposed this way either.
    template <class V>
    void Fields(V& /*v*/) {}
    float PreferredHeight() const override { return height; }
    float height = 100.0f;
};

// The values compared before and after a full pass. The comparison is exact, with no tolerance, so
// a repeated pass has to reproduce the same floats.
struct RectState {
    Vector3 localPosition;
    Vector2 anchorMin, anchorMax, sizeDelta;
    bool operator==(const RectState&) const = default;
};

// Walks depth first, parent before children. A node without a rectangle adds no entry, but its
// children are still visited. Two captures can be compared by index only while the hierarchy stays
// the same between them.
void Capture(const Transform& node, std::vector<RectState>& out) {
    if (const RectTransform* rect = RectOf(node.gameObject()))
        out.push_back({node.LocalPosition(), rect->AnchorMin(), rect->AnchorMax(), rect->SizeDelta()});
    for (const Transform* child : node.Children())
        Capture(*child, out);
}

class UiLayoutSkippingTest : public test::UiLayoutFixture {
protected:
    // The verification mode is global, so it is saved before a test can switch it. On a 540 pixel
    // wide screen the 1080 reference gives a scale of 0.5 and a canvas of 1080 x 1920 units.
    void SetUp() override {
        test::UiLayoutFixture::SetUp();
        modeBefore_ = LayoutVerification::CurrentMode();
        UseScreen(540, 960);
    }
    // Puts the saved mode back even when a test has stopped early on a failed assertion, so later
    // tests do not inherit it.
    void TearDown() override {
        LayoutVerification::SetMode(modeBefore_);
        test::UiLayoutFixture::TearDown();
    }
    // A column of A (preferred height 100) and B that controls their heights; B starts with
    // `bActive` and prefers `bHeight` (no opinion when negative: it then adds no layout source).
    struct Column {
        // Plain pointers to objects that the world holds: copying a Column copies the pointers,
        // and the copy still reaches the same objects.
        RectTransform* list;
        VerticalLayoutGroup* group;
        RectTransform* a;
        RectTransform* b;
        LayoutElement* aElement;
    };
    // The list is 400 x 600. Without forced expansion A is 100 tall and B 50, which leaves spare
    // height; with it the children share that spare height, so their sizes also depend on the
    // list's own.
    static Column MakeColumn(Transform& root, bool forceExpand, bool bActive = true, float bHeight = 50) {
        Column column{};
        column.list = &Child(root, "List", {400, 600});
        column.group = column.list->gameObject().AddComponent<VerticalLayoutGroup>();
        column.group->childForceExpandHeight = forceExpand;
        column.a = &Child(column.list->transform(), "A");
        column.b = &Child(column.list->transform(), "B");
        column.aElement = column.a->gameObject().AddComponent<LayoutElement>();
        column.aElement->preferredHeight = 100;
        if (bHeight >= 0)
            column.b->gameObject().AddComponent<LayoutElement>()->preferredHeight = bHeight;
        // Set before the first canvas update, so an inactive B is absent from the first pass.
        column.b->gameObject().SetActive(bActive);
        return column;
    }
    // A badge that a row and a fitter size to its label.
    static Text& MakeBadge(Transform& root) {
        // The label's text sets its preferred width, the row passes that on as its own, and the
        // fitter writes it to the badge, replacing the initial 10. A change in the text therefore
        // has to travel up two levels. The heights stay as given, since the row does not control
        // them and the fitter is set for the horizontal axis.
        RectTransform& badge = Child(root, "Badge", {10, 50});
        auto* row = badge.gameObject().AddComponent<HorizontalLayoutGroup>();
        row->childForceExpandWidth = false;
        row->childControlHeight = false;
        badge.gameObject().AddComponent<ContentSizeFitter>()->horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        Text* label = Child(badge.transform(), "Label").gameObject().AddComponent<Text>();
        label->SetText("7");
        label->SetFontSize(40);
        return *label;
    }
    // Nothing is left for a full pass to do: the canvas's own passes are up to date.
    static void ExpectUpToDate(Canvas& canvas, const char* what) {
        // Captures the tree, forces a full rebuild and captures again: any difference is work the
        // canvas had skipped wrongly. The rebuild itself repairs stale values, so nothing else may
        // lay the canvas out between the change under test and this check.
        std::vector<RectState> before;
        Capture(canvas.transform(), before);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas.Rect());
        std::vector<RectState> after;
        Capture(canvas.transform(), after);
        EXPECT_TRUE(before == after) << what << ": the canvas kept a stale layout";
    }

    LayoutVerification::Mode modeBefore_ = LayoutVerification::Mode::Off;
};

TEST_F(UiLayoutSkippingTest, AnUnchangedCanvasRunsNoPassAndAChangedOneRunsOnce) {
    Canvas& canvas = MakeCanvas();
    const Column column = MakeColumn(canvas.transform(), true);
    canvas.UpdateCanvasIfStale();
    // The counter is shared by all canvases and keeps its value between tests, so it is compared
    // with a baseline and never with a fixed number.
    const std::uint64_t afterFirst = LayoutRebuilder::PassCount();
    // Mixes the ways a canvas gets updated. ForceUpdateCanvases is expected to skip an unchanged
    // canvas too, in spite of its name.
    Canvas::ForceUpdateCanvases();
    StepFrames(2);
    canvas.UpdateCanvasIfStale();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutRebuilder::PassCount(), afterFirst) << "nothing changed since the first pass";

    // Two updates follow one change, and the count may rise by just one: the first update consumes
    // the change and the second finds nothing new.
    column.aElement->preferredHeight = 300;
    Canvas::ForceUpdateCanvases();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutRebuilder::PassCount(), afterFirst + 1);
    ExpectUpToDate(canvas, "after one change");
}

// Each case changes one input between two canvas updates; the second update must lay the tree
// out as a full pass would.
TEST_F(UiLayoutSkippingTest, EveryKindOfInputBringsThePassBack) {
    // Building and changing are separate steps so that the loop can settle the tree and record the
    // pass count between them.
    struct Case {
        const char* name;
        // Builds under the canvas and returns the change.
        std::function<std::function<void()>(UiLayoutSkippingTest&, Transform&)> build;
    };
    // Declared outside the table because the closures hold it by reference and run later, in the
    // loop.
    ReadContext context;
    const Case cases[] = {
        {"a text change resizes a fitted parent",
         [](UiLayoutSkippingTest&, Transform& root) {
             Text& label = MakeBadge(root);
             // `label` is itself a reference, so capturing it by reference binds to the Text
             // object in the world. The closure stays valid after the builder returns.
             return std::function<void()>{[&label] { label.SetText("1,234,567"); }};
         }},
        {"a text written through its fields",
         [&context](UiLayoutSkippingTest&, Transform& root) {
             Text& label = MakeBadge(root);
             // Writes the text by field name instead of calling SetText, so the field path must
             // bring the pass back as well. EXPECT_TRUE guards against a write that was refused
             // and would leave nothing to detect.
             return std::function<void()>{
                 [&label, &context] { EXPECT_TRUE(label.SetFieldJson("Text", Json("1,234,567"), context)); }};
         }},
        {"a layout element written through its fields",
         [&context](UiLayoutSkippingTest&, Transform& root) {
             const Column column = MakeColumn(root, false);
             // Column is a local of the builder, so it is captured by value; a reference would
             // dangle by the time the change runs.
             return std::function<void()>{[column, &context] {
                 EXPECT_TRUE(column.aElement->SetFieldJson("PreferredHeight", Json(250.0), context));
             }};
         }},
        {"a rectangle written through its fields",
         [&context](UiLayoutSkippingTest&, Transform& root) {
             const Column column = MakeColumn(root, true);
             return std::function<void()>{[column, &context] {
                 // The list grows from 600 to 900 while its width stays 400. Forced expansion
                 // turns the extra 300 units into taller children, so a missed pass shows up in
                 // the capture.
                 EXPECT_TRUE(
                     column.list->SetFieldJson("SizeDelta", Json{{"x", 400.0}, {"y", 900.0}}, context));
             }};
         }},
        {"a layout element field set directly",
         [](UiLayoutSkippingTest&, Transform& root) {
             const Column column = MakeColumn(root, false);
             return std::function<void()>{[column] { column.aElement->preferredHeight = 250; }};
         }},
        {"a group setting set directly",
         [](UiLayoutSkippingTest&, Transform& root) {
             const Column column = MakeColumn(root, false);
             // Spacing moves the children apart but leaves their sizes alone, since 100 + 30 + 50
             // still fits in 600. The group's own setting is the sole input that differs.
             return std::function<void()>{[column] { column.group->spacing = 30; }};
         }},
        {"a child activated under a layout group",
         [](UiLayoutSkippingTest&, Transform& root) {
             // Nothing in B changes what the canvas keeps from its pass: only the structure does.
             const Column column = MakeColumn(root, true, false, -1);
             return std::function<void()>{[column] { column.b->gameObject().SetActive(true); }};
         }},
        {"a layout element disabled",
         [](UiLayoutSkippingTest&, Transform& root) {
             const Column column = MakeColumn(root, false);
             return std::function<void()>{[column] { column.aElement->SetEnabled(false); }};
         }},
        {"a sibling order change",
         [](UiLayoutSkippingTest&, Transform& root) {
             // Both children prefer 100, so swapping them changes neither a size nor the total.
             // Order is the single difference the canvas can notice.
             const Column column = MakeColumn(root, false, true, 100);
             return std::function<void()>{[column] { column.b->transform().SetAsFirstSibling(); }};
         }},
        {"a group's child moved behind its rectangle's back",
         [](UiLayoutSkippingTest&, Transform& root) {
             const Column column = MakeColumn(root, false);
             return std::function<void()>{[column] {
                 Transform& t = column.a->transform();
                 // Positions are an output of the group, not an input. The pass must still return,
                 // because a full one would move A back to its slot.
                 t.SetLocalPosition(t.LocalPosition() + Vector3{0, 40, 0});
             }};
         }},
        {"a child's own size under a group that does not control it",
         [](UiLayoutSkippingTest&, Transform& root) {
             const Column column = MakeColumn(root, false);
             // With height control off, the child's own size becomes something the group reads: A
             // going from 100 to 300 changes where the children belong. With control on, the group
             // would overwrite that height.
             column.group->childControlHeight = false;
             return std::function<void()>{[column] { column.a->SetSizeDelta({100, 300}); }};
         }},
        {"an image's sprite under a fitter",
         [](UiLayoutSkippingTest&, Transform& root) {
             // The two sprites differ in both width and height, and the fitter follows both axes,
             // so swapping the sprite gives the icon a new size each way.
             SpriteDefinition small;
             small.name = "skip-test-small";
             small.size = {0.5f, 0.5f};
             SpriteLibrary::Register(small);
             SpriteDefinition large;
             large.name = "skip-test-large";
             large.size = {2.0f, 1.0f};
             SpriteLibrary::Register(large);
             RectTransform& icon = Child(root, "Icon");
             Image* image = icon.gameObject().AddComponent<Image>();
             image->SetSprite("skip-test-small");
             auto* fitter = icon.gameObject().AddComponent<ContentSizeFitter>();
             fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
             return std::function<void()>{[image] { image->SetSprite("skip-test-large"); }};
         }},
        {"the screen size",
         [](UiLayoutSkippingTest& test, Transform& root) {
             const Column column = MakeColumn(root, true);
             // Stretched anchors with a zero size delta make the list exactly as large as the
             // canvas, which lets a screen change reach the children.
             column.list->SetAnchors({0, 0}, {1, 1});
             column.list->SetSizeDelta({});
             // The width stays 540, so the scale stays 0.5 and just the canvas height changes,
             // from 1920 to 2400 units. A check of the scale factor alone would miss this.
             return std::function<void()>{[&test] { test.UseScreen(540, 1200); }};
         }},
        {"the canvas scaler's reference",
         [](UiLayoutSkippingTest& test, Transform& root) {
             const Column column = MakeColumn(root, true);
             column.list->SetAnchors({0, 0}, {1, 1});
             column.list->SetSizeDelta({});
             // The scale follows the width: 540 / 720 = 0.75, so the canvas shrinks from 1080 x
             // 1920 to 720 x 1280 units on the same screen. The reference height plays no part
             // here.
             return std::function<void()>{[&test] { test.Scaler().referenceResolution = {720, 1600}; }};
         }},
    };
    for (const Case& c : cases) {
        // Undoes the taller screen that one of the cases leaves behind, so that every case starts
        // from the same size.
        UseScreen(540, 960);
        Canvas& canvas = MakeCanvas();
        const std::function<void()> change = c.build(*this, canvas.transform());
        Canvas::ForceUpdateCanvases();
        const std::uint64_t passes = LayoutRebuilder::PassCount();
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(LayoutRebuilder::PassCount(), passes) << c.name << ": nothing had changed yet";
        change();
        Canvas::ForceUpdateCanvases();
        // At least one more pass is enough here, as a change may need several; whether the result
        // is right is checked next.
        EXPECT_GT(LayoutRebuilder::PassCount(), passes) << c.name;
        ExpectUpToDate(canvas, c.name);
        // The canvas stays in the world until teardown. Switching it off keeps its passes out of
        // the counts of later cases, where a screen change could otherwise make an old canvas
        // satisfy the check.
        canvas.gameObject().SetActive(false);
    }
}

TEST_F(UiLayoutSkippingTest, VerificationRunsASkippedPassAndReportsWhatItChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = Child(canvas.transform(), "List", {400, 600});
    // Without forced expansion the item is exactly as tall as its source asks, 100, instead of
    // being stretched over the 600 of the list. Its height then shows directly which value the
    // last pass read.
    list.gameObject().AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    RectTransform& item = Child(list.transform(), "Item");
    auto* source = item.gameObject().AddComponent<SilentSource>();
    Canvas::ForceUpdateCanvases();
    ASSERT_FLOAT_EQ(item.Size().y, 100.0f);

    // Without the switch the canvas cannot see the silent change.
    LayoutVerification::SetMode(LayoutVerification::Mode::Off);
    source->height = 200;
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(item.Size().y, 100.0f);

    LayoutVerification::SetMode(LayoutVerification::Mode::Log);
    // Read after the switch to Log and before the update, so the difference covers exactly the
    // update that finds the silent change.
    const std::uint64_t misses = LayoutVerification::Misses();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutVerification::Misses(), misses + 1);
    EXPECT_FLOAT_EQ(item.Size().y, 200.0f) << "the skipped pass ran anyway";
    // The previous update already brought the item to 200, so the verifying pass now changes
    // nothing and the miss count stays put.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutVerification::Misses(), misses + 1) << "a pass that changes nothing is no miss";
}

}  // namespace
}  // namespace engine::ui

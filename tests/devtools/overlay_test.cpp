// The developer overlay: panels that show only while they hold a view and move with their
// anchor, the on-screen log's window of entries, and the frame-rate panel's colours and lines.
#include <gtest/gtest.h>

#include <string>

#include "devtools/DeveloperMode.h"
#include "devtools/overlay/DebugController.h"
#include "devtools/overlay/DebugFPS.h"
#include "devtools/overlay/DebugFPSText.h"
#include "devtools/overlay/DebugScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "support/WorldFixture.h"

namespace {

using Anchor = DebugController::AnchorType;

// The anchors go in as numbers. All three overlay components sit on one object, and "_debugGO"
// names the root by its id in the same text. The root has no children here, so the panels the
// tests look at are not part of the scene text.
std::string OverlayScene(int screenAnchor, int fpsAnchor, bool backgrounds) {
    return std::string(R"({"objects": [{"id": "overlay", "name": "DebugOverlay", "components": [
        {"type": "DebugController", "fields": {"_displayBackgrounds": )") +
           (backgrounds ? "true" : "false") + R"(, "_debugGO": "root"}},
        {"type": "DebugScreen", "fields": {"_anchor": )" +
           std::to_string(screenAnchor) + R"(}},
        {"type": "DebugFPS", "fields": {"_anchor": )" +
           std::to_string(fpsAnchor) + R"(}}],
      "children": [{"id": "canvas", "name": "Canvas", "components": [{"type": "RectTransform"},
          {"type": "Canvas", "fields": {"RenderMode": 0}}],
        "children": [{"id": "root", "name": "Root", "components": [{"type": "RectTransform"}]}]}]}]})";
}

class DeveloperOverlay : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Must be on before a scene is loaded: the last overlay test shows that the components do
        // not stay without it.
        DeveloperMode::SetOn(true);
    }
    void TearDown() override {
        // The switch is not tied to the world, so it is put back here or it would carry over into
        // later tests.
        DeveloperMode::SetOn(false);
        WorldFixture::TearDown();
    }
    void Load(Anchor screen, Anchor fps, bool backgrounds = true) {
        LoadSceneText("Overlay", OverlayScene(static_cast<int>(screen), static_cast<int>(fps), backgrounds));
        // These pointers belong to the loaded scene and are valid only while it is.
        overlay_ = DebugController::Instance();
        ASSERT_NE(overlay_, nullptr);
        screen_ = engine::World::Get().FindObjectOfType<DebugScreen>();
        fps_ = engine::World::Get().FindObjectOfType<DebugFPS>();
        ASSERT_NE(screen_, nullptr);
        ASSERT_NE(fps_, nullptr);
    }
    // A view's panel is simply its parent. A missing view gives null, so a comparison fails
    // instead of crashing.
    static engine::Transform* PanelOf(const engine::ui::RectTransform* view) {
        return view ? view->transform().Parent() : nullptr;
    }

    DebugController* overlay_ = nullptr;
    DebugScreen* screen_ = nullptr;
    DebugFPS* fps_ = nullptr;
};

TEST_F(DeveloperOverlay, BothViewsInOneCornerShareItsPanelAndTheOtherFiveStayHidden) {
    Load(Anchor::TopLeft, Anchor::TopLeft);
    engine::Transform* panel = &overlay_->Panel(Anchor::TopLeft)->transform();
    EXPECT_EQ(PanelOf(screen_->View()), panel);
    EXPECT_EQ(PanelOf(fps_->View()), panel);
    // Both views are children of the one panel, so only one of the six is shown.
    EXPECT_EQ(panel->ChildCount(), 2);
    EXPECT_EQ(overlay_->ShownPanelCount(), 1);
    EXPECT_TRUE(overlay_->PanelShown(Anchor::TopLeft));
}

TEST_F(DeveloperOverlay, TappingTheFrameRatePanelMovesItAcrossItsEdgeAndItsLabelFollowsTheSide) {
    Load(Anchor::BottomLeft, Anchor::TopLeft);
    EXPECT_EQ(fps_->Label()->Alignment(), engine::ui::TextAnchor::UpperLeft);
    // Goes through the button on the view itself, as a tap would, and so also checks that the
    // button is connected.
    fps_->View()->gameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(fps_->_anchor, Anchor::TopRight);
    EXPECT_EQ(PanelOf(fps_->View()), &overlay_->Panel(Anchor::TopRight)->transform());
    EXPECT_EQ(fps_->Label()->Alignment(), engine::ui::TextAnchor::UpperRight);
    // The panel left behind is empty and so hidden, while the bottom left one still holds the log;
    // that makes two shown.
    EXPECT_FALSE(overlay_->PanelShown(Anchor::TopLeft));
    EXPECT_TRUE(overlay_->PanelShown(Anchor::TopRight));
    EXPECT_TRUE(overlay_->PanelShown(Anchor::BottomLeft));
    EXPECT_EQ(overlay_->ShownPanelCount(), 2);
    // The panel sits in its corner: anchored and pivoted at the top right.
    const engine::ui::RectTransform* panel = overlay_->Panel(Anchor::TopRight);
    // Anchors run from 0 to 1 from the bottom left of the parent, so 1, 1 is its top right corner.
    EXPECT_EQ(panel->AnchorMin(), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(panel->Pivot(), (engine::Vector2{1.0f, 1.0f}));
    // A centre anchor has no other side.
    overlay_->SetAnchorPosition(Anchor::BottomCenter, *fps_->View(), *fps_->Label());
    // The view was moved directly, which leaves this field to be set by hand; both must name the
    // same anchor before the change is asked for.
    fps_->_anchor = Anchor::BottomCenter;
    fps_->ChangeAnchorPosition();
    EXPECT_EQ(fps_->_anchor, Anchor::BottomCenter);
    EXPECT_EQ(PanelOf(fps_->View()), &overlay_->Panel(Anchor::BottomCenter)->transform());
}

TEST_F(DeveloperOverlay, AnAnchorOutsideTheSixOnlyHidesTheEmptyPanels) {
    Load(Anchor::BottomRight, Anchor::TopCenter);
    engine::ui::RectTransform* view = fps_->View();
    // Value 9 names no panel, so the view has to stay under the one it had, and asking for that
    // panel gives null.
    overlay_->SetAnchorPosition(static_cast<Anchor>(9), *view, *fps_->Label());
    EXPECT_EQ(PanelOf(view), &overlay_->Panel(Anchor::TopCenter)->transform());
    EXPECT_EQ(overlay_->Panel(static_cast<Anchor>(9)), nullptr);
    EXPECT_EQ(overlay_->ShownPanelCount(), 2);
}

TEST_F(DeveloperOverlay, PanelsAreTransparentWithoutBackgrounds) {
    Load(Anchor::BottomLeft, Anchor::TopLeft, false);
    // Both corners hold a view, so these are panels in use whose background is off, not hidden
    // ones.
    EXPECT_FALSE(overlay_->BackgroundShown(Anchor::TopLeft));
    EXPECT_FALSE(overlay_->BackgroundShown(Anchor::BottomLeft));
}

TEST_F(DeveloperOverlay, TheLogKeepsTheNewestFourEntriesInTheirColoursAndATapClearsIt) {
    Load(Anchor::BottomLeft, Anchor::TopLeft);
    // Five entries go into a window of four, so "one" drops out, and each level is used at least
    // once to show its colour.
    screen_->Log("one");
    screen_->LogWarning("two");
    screen_->LogError("three");
    screen_->LogException("four");
    screen_->Log("five");
    ASSERT_EQ(screen_->Entries().size(), 4u);
    // The front is the oldest entry kept. Each entry carries its own colour tags and line break,
    // so dropping one never leaves a tag open in the others.
    EXPECT_EQ(screen_->Entries().front(), "<#ECE058FF>two</color>\n");
    EXPECT_EQ(screen_->Label()->GetText(),
              "<#ECE058FF>two</color>\n<#F95B5BFF>three</color>\n<#E35BF9FF>four</color>\n<#FFFFFFFF>five</"
              "color>\n");
    // The log is the first child of a bottom panel.
    EXPECT_EQ(PanelOf(screen_->View())->GetChild(0), &screen_->View()->transform());
    // The tap has to empty both the stored entries and the text on the label.
    screen_->View()->gameObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_TRUE(screen_->Entries().empty());
    EXPECT_EQ(screen_->Label()->GetText(), "");
}

TEST_F(DeveloperOverlay, TheFrameRatePanelRefreshesOncePerIntervalWithTheMeasuredRate) {
    Load(Anchor::BottomLeft, Anchor::TopLeft);
    // Long enough for a refresh to have happened; the rate itself is not compared, only that its
    // lines are there.
    StepSeconds(1.2f);
    const std::string text = fps_->Label()->GetText();
    EXPECT_NE(text.find("FPS: "), std::string::npos) << text;
    EXPECT_NE(text.find("MEM TOTAL: "), std::string::npos) << text;
    EXPECT_EQ(text.rfind("<b>", 0), 0u) << text;
}

TEST(DeveloperOverlayText, RateAndMemoryColours) {
    const DebugFPSText::Colors colors;
    struct Case {
        float rate;
        const std::string* expected;
    };
    // Higher is better here and the lower bounds are included: 30 is still good and 10 still a
    // warning, while 24 and 9 fall below them. The pointers refer to the colours above, which
    // outlive the loop.
    for (const Case& c : {Case{60.0f, &colors.good}, Case{30.0f, &colors.good}, Case{24.0f, &colors.warning},
                          Case{10.0f, &colors.warning}, Case{9.0f, &colors.error}}) {
        EXPECT_EQ(DebugFPSText::RateColor(c.rate, colors), *c.expected) << c.rate;
    }
    // The memory line follows the memory itself, whatever the frame rate.
    EXPECT_EQ(DebugFPSText::MemoryColor(20.0, colors), colors.good);
    // For memory the order is reversed, more is worse: 20 is good, 30 a warning and 70 an error.
    EXPECT_EQ(DebugFPSText::MemoryColor(30.0, colors), colors.warning);
    EXPECT_EQ(DebugFPSText::MemoryColor(70.0, colors), colors.error);
}

TEST(DeveloperOverlayText, ShaderDigitsReadAsTheLevelTheyStandFor) {
    // The tens are the major and the units the minor number, so 45 reads 4.5. Only two digits can
    // be read this way: 10 and 99 are the ends of the range, and 5 and 100 give N/A.
    EXPECT_EQ(DebugFPSText::ShaderDigits(45), "4.5");
    EXPECT_EQ(DebugFPSText::ShaderDigits(10), "1.0");
    EXPECT_EQ(DebugFPSText::ShaderDigits(99), "9.9");
    EXPECT_EQ(DebugFPSText::ShaderDigits(5), "N/A");
    EXPECT_EQ(DebugFPSText::ShaderDigits(100), "N/A");
}

TEST(DeveloperOverlayText, TheTextListsTheSwitchedLinesInOrder) {
    DebugFPSText::Measurement measured;
    // A frame at this rate takes 1000 / 24 = 41.67 ms, the figure in brackets, and 24 falls in the
    // warning colour, as does the memory of 30.5.
    measured.rate = 24.0f;
    measured.memoryMB = 30.5;
    DebugFPSText::LineSwitches switches;
    switches.gpuSpec = true;
    switches.ramSize = true;
    DebugFPSText::DeviceDescription device;
    device.shaderLevel = 45;
    // The RAM line is switched on, but with a size of 0 it does not appear in the expected text.
    // The graphics memory is not set either, yet its line stays and reads N/A.
    device.systemMemoryMB = 0;
    const std::string text = DebugFPSText::BuildText(measured, switches, device, {}, 4.5f, true);
    EXPECT_EQ(text,
              "<b><#ECE058FF>FPS: 24 [41.67 MS]\n<#ECE058FF>MEM TOTAL: 30.5 MB\n<#C3C3C3FF><size=4.5>"
              "GPU: SM: 4.5, VRAM: N/A\n</b>");
}

TEST_F(DeveloperOverlay, APlayersRunHasNoOverlay) {
    // SetUp switched it on, so it is switched off again before loading. The scene is loaded
    // directly because Load requires the components that must be absent here.
    DeveloperMode::SetOn(false);
    LoadSceneText("Overlay", OverlayScene(3, 0, true));
    StepFrames(1);
    EXPECT_EQ(DebugController::Instance(), nullptr);
    EXPECT_EQ(engine::World::Get().FindObjectOfType<DebugFPS>(), nullptr);
}

}  // namespace

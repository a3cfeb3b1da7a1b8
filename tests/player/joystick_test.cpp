/*
 * Tests the joystick in two layers: the pure functions that shape pad values, and the component
 * that turns touches into axes. The shaping tests need no world and compare returned values with
 * tables. The component tests push pointer events, step frames so that the joystick reads them,
 * and then look at its axes and configuration. Touches are given in overlay pixels around the
 * joystick's centre, so expected axes follow from the distance divided by the knob travel. Make
 * has to run before a test uses the joystick.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "player/JoystickShaping.h"
#include "player_test_scene.h"
#include "support/WorldFixture.h"

namespace {

using Direction = JoystickTypes::JoystickDirection;
using Flags = JoystickTypes::JoystickConfigurationFlags;
using Variance = JoystickTypes::PadValueVariance;

// --- Shaping ----------------------------------------------------------------------------------

struct ShapingCase {
    const char* name;
    bool diagonal;
    Variance variance;
    engine::Vector2 input;
    engine::Vector2 axes;
    Direction direction;
};

// Linear shaping keeps the larger axis, and Absolute stretches it to length one. Diagonal shaping
// works towards the corner at 0.7 on both axes. Default projects onto the line from zero to that
// corner: for (1, 0.2) the share is (0.7 + 0.14) / 0.98 = 0.857, and 0.857 * 0.7 gives 0.6. The
// share is capped at one, so (-2, -2) stops at -0.7. An axis of exactly zero belongs to no corner,
// so the input comes back unchanged.
TEST(JoystickShaping, PadShapingSnapsOrProjectsTheAxes) {
    const ShapingCase cases[] = {
        {"linear default keeps the larger axis",
         false,
         Variance::Default,
         {0.3f, 0.1f},
         {0.3f, 0.0f},
         Direction::Right},
        {"linear absolute snaps down",
         false,
         Variance::Absolute,
         {0.2f, -0.5f},
         {0.0f, -1.0f},
         Direction::Down},
        {"linear tie goes vertical", false, Variance::Default, {-0.4f, 0.4f}, {0.0f, 0.4f}, Direction::Up},
        {"diagonal default projects onto the corner segment",
         true,
         Variance::Default,
         {1.0f, 0.2f},
         {0.6f, 0.6f},
         Direction::DiagonalUpRight},
        {"diagonal absolute snaps to the corner",
         true,
         Variance::Absolute,
         {1.0f, 0.2f},
         {0.7f, 0.7f},
         Direction::DiagonalUpRight},
        {"diagonal past the corner stops at it",
         true,
         Variance::Default,
         {-2.0f, -2.0f},
         {-0.7f, -0.7f},
         Direction::DiagonalDownLeft},
        {"diagonal leaves an axis of exactly zero",
         true,
         Variance::Absolute,
         {0.0f, 0.5f},
         {0.0f, 0.5f},
         Direction::None},
    };
    for (const ShapingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const JoystickShaping::Shaped shaped =
            c.diagonal ? JoystickShaping::ShapeDiagonal(c.input, c.variance, Direction::None)
                       : JoystickShaping::ShapeLinear(c.input, c.variance, Direction::None);
        EXPECT_NEAR(shaped.axes.x, c.axes.x, 1e-5f);
        EXPECT_NEAR(shaped.axes.y, c.axes.y, 1e-5f);
        EXPECT_EQ(shaped.direction, c.direction);
    }
}

TEST(JoystickShaping, DirectionsByAngleAndOfPadValues) {
    EXPECT_EQ(JoystickShaping::DirectionByAngle({0.0f, 0.0f}), Direction::None);
    EXPECT_EQ(JoystickShaping::DirectionByAngle({1.0f, 0.4f}), Direction::Right);  // 21.8 degrees
    EXPECT_EQ(JoystickShaping::DirectionByAngle({1.0f, 0.45f}), Direction::DiagonalUpRight);
    EXPECT_EQ(JoystickShaping::DirectionByAngle({0.0f, -1.0f}), Direction::Down);
    EXPECT_EQ(JoystickShaping::DirectionByAngle({-1.0f, -1.0f}), Direction::DiagonalDownLeft);
    EXPECT_EQ(JoystickShaping::DirectionByAngle({-1.0f, 0.0f}), Direction::Left);

    EXPECT_EQ(JoystickShaping::DirectionOfPadValues({-1.0f, 0.0f}, true), Direction::Left);
    EXPECT_EQ(JoystickShaping::DirectionOfPadValues({-0.7f, 0.7f}, true), Direction::DiagonalUpLeft);
    // Half a deflection is not one of the snapped values, so it has no direction. With false as
    // the second argument even a full (1, 0) has none.
    EXPECT_EQ(JoystickShaping::DirectionOfPadValues({0.5f, 0.0f}, true), Direction::None);
    EXPECT_EQ(JoystickShaping::DirectionOfPadValues({1.0f, 0.0f}, false), Direction::None);
}

// --- The component ----------------------------------------------------------------------------

constexpr engine::Vector2 kCentre{200.0f, 300.0f};  // overlay pixels, y up
constexpr float kScreenHeight = 960.0f;

// Pointer events count y from the top, the overlay from the bottom. The centre at overlay y 300 is
// therefore pushed as 960 - 300 = 660.
engine::Vector2 Screen(engine::Vector2 overlay) {
    return {overlay.x, kScreenHeight - overlay.y};
}

// Base 100, ratio 20: input radius 120 canvas units, 60 pixels at scale 1; knob travel 40 pixels.
JoystickConfiguration FixedConfiguration() {
    JoystickConfiguration config;
    config.ConfigurationFlags = Flags::None;
    config.BaseRadius = 100.0f;
    config.InputRadiusRatio = 20.0f;
    config.KnobMovementRadius = 80.0f;
    return config;
}

// The panels are a member handed out by address, so TearDown resets the player concerns while the
// fixture still exists.
class JoystickTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerConcerns::ResetAll();
        PlayerConcerns::InstallPanels(&panels_);
        player_test::MakeWorld();
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    // Runs one frame before play starts. Tests that change the configuration must do so before
    // calling this or go through Config's record afterwards.
    QuorvinJoystick* Make(const JoystickConfiguration& config, float scale = 1.0f) {
        joystick_ = player_test::MakeJoystick(config, kCentre, scale);
        StepFrames(1);
        player_test::StartPlaying();
        return joystick_;
    }
    void Down(engine::Vector2 overlay, int id = 0) { engine::Input::PushPointerDown(id, Screen(overlay)); }
    void Move(engine::Vector2 overlay, int id = 0) { engine::Input::PushPointerMove(id, Screen(overlay)); }
    void Up(engine::Vector2 overlay, int id = 0) { engine::Input::PushPointerUp(id, Screen(overlay)); }
    // Reads the joystick's own record instead of the one passed to Make, because the pixel radii
    // are worked out there.
    const JoystickConfiguration& Config() const { return *joystick_->Configuration(); }

    player_test::TestPanels panels_;
    QuorvinJoystick* joystick_ = nullptr;
};

TEST_F(JoystickTest, AxesGrowToTheKnobRadiusAndStayAtLengthOneBeyond) {
    Make(FixedConfiguration());
    ASSERT_FLOAT_EQ(Config().InputRadiusInPixels, 60.0f);
    ASSERT_FLOAT_EQ(Config().KnobMovementRadiusInPixels, 40.0f);

    // 20 of 40 pixels of knob travel give an axis of 0.5. The later 50 pixels exceed the travel
    // but not the input radius of 60, so the touch is kept and the axis stops at one.
    Down({kCentre.x + 20.0f, kCentre.y});
    StepFrames(1);
    EXPECT_TRUE(joystick_->HasInput());
    EXPECT_FLOAT_EQ(joystick_->GetXAxis(), 0.5f);
    EXPECT_FLOAT_EQ(joystick_->GetYAxis(), 0.0f);

    Move({kCentre.x, kCentre.y + 50.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(joystick_->GetXAxis(), 0.0f);
    EXPECT_FLOAT_EQ(joystick_->GetYAxis(), 1.0f);

    Up({kCentre.x, kCentre.y + 50.0f});
    StepFrames(2);
    EXPECT_FALSE(joystick_->HasInput());
    EXPECT_FLOAT_EQ(joystick_->GetYAxis(), 0.0f);
}

TEST_F(JoystickTest, AFixedJoystickLetsGoOfATouchBeyondItsRadiusAndABoundlessOneSnapsUnderIt) {
    Make(FixedConfiguration());
    const engine::Vector2 justBeyond{kCentre.x + 61.0f, kCentre.y};
    Down(justBeyond);
    StepFrames(1);
    EXPECT_FALSE(joystick_->HasInput()) << "one pixel beyond the input radius";
    Up(justBeyond);
    // Lets the refused touch end before the mode changes, so that the next press is a new touch.
    StepFrames(2);

    InputController* input = player_test::MakeInputController(joystick_);
    // Turns on the boundless mode, whose larger radius accepts the same point that was refused
    // above.
    input->SwitchJoystickInputType(true);
    Down(justBeyond);
    StepFrames(1);
    EXPECT_TRUE(joystick_->HasInput());
    EXPECT_FLOAT_EQ(joystick_->GetXAxis(), 0.0f) << "the first frame only moves the joystick under the thumb";
    EXPECT_FLOAT_EQ(joystick_->transform().Position().x, justBeyond.x);

    // The base now sits under the thumb, so 40 pixels are measured from the touched point and not
    // from the old centre. That is the full knob travel, hence -1.
    Move({justBeyond.x, justBeyond.y - 40.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(joystick_->GetYAxis(), -1.0f) << "steering follows from the next frame";

    Up({justBeyond.x, justBeyond.y - 40.0f});
    StepFrames(2);
    EXPECT_FLOAT_EQ(joystick_->transform().LocalPosition().x, joystick_->OriginalPosition().x)
        << "released, the joystick goes home";
}

TEST_F(JoystickTest, SwitchingTheModeOrTheCanvasScaleRecomputesThePixelRadiiAtOnce) {
    Make(FixedConfiguration());
    InputController* input = player_test::MakeInputController(joystick_);
    // Both must point to the same object. With a copy, the mode switch below would change flags
    // and radii that the joystick never reads.
    ASSERT_EQ(input->PrimaryJoystickConfiguration(), joystick_->Configuration()) << "one record for both";

    input->SwitchJoystickInputType(true);
    // No frame runs between the switch and this check, so the switch itself must recompute the
    // radius. The factor 11 replaces the 1.2 of the fixed mode, which gives 550 pixels in place of
    // 60.
    EXPECT_FLOAT_EQ(Config().InputRadiusInPixels, 100.0f * 11.0f * 0.5f);
    EXPECT_TRUE(Config().HasFlag(Flags::BoundlessJoystick));
    EXPECT_TRUE(Config().HasFlag(Flags::SnapJoystickBaseToFirstTouch));

    input->SwitchJoystickInputType(false);
    EXPECT_FLOAT_EQ(Config().InputRadiusInPixels, 60.0f);
    EXPECT_FALSE(Config().HasFlag(Flags::SnapJoystickBaseToFirstTouch));

    // The canvas is the joystick's parent. A new scale is picked up in the next frame, and a
    // factor of two doubles both radii.
    joystick_->gameObject()
        .transform()
        .Parent()
        ->gameObject()
        .GetComponent<engine::ui::Canvas>()
        ->SetScaleFactor(2.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Config().InputRadiusInPixels, 120.0f);
    EXPECT_FLOAT_EQ(Config().KnobMovementRadiusInPixels, 80.0f);
}

TEST_F(JoystickTest, TheTouchNearestToTheJoystickSteers) {
    Make(FixedConfiguration());
    // The far touch is pushed first, so arrival order alone would choose it. The second one, 20
    // pixels below the centre, wins by distance and gives -20 / 40 = -0.5.
    Down({kCentre.x - 200.0f, kCentre.y}, 1);
    Down({kCentre.x, kCentre.y - 20.0f}, 2);
    StepFrames(1);
    EXPECT_TRUE(joystick_->HasInput());
    EXPECT_FLOAT_EQ(joystick_->GetXAxis(), 0.0f);
    EXPECT_FLOAT_EQ(joystick_->GetYAxis(), -0.5f);
}

TEST_F(JoystickTest, ADeadZoneGivesZeroAxesWhileHoldingTheJoystick) {
    JoystickConfiguration config = FixedConfiguration();
    config.DeadZoneRadiusInPixels = 5.0f;
    Make(config);
    // Without the dead zone 4 pixels would give an axis of 0.1. Holding and steering are separate,
    // so HasInput stays true.
    Down({kCentre.x + 4.0f, kCentre.y});
    StepFrames(1);
    EXPECT_TRUE(joystick_->HasInput());
    EXPECT_FLOAT_EQ(joystick_->GetXAxis(), 0.0f);
}

class JoystickGuardTest : public JoystickTest {
protected:
    // An interface element under the point where new touches land.
    engine::GameObject* PutElementAt(engine::Vector2 overlay, const char* tag) {
        engine::GameObject* canvas = engine::GameObject::Create("Hud");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(10);
        engine::GameObject* button = engine::GameObject::Create("Button", &canvas->transform());
        button->SetTag(tag);
        auto* rect = button->AddComponent<engine::ui::RectTransform>();
        // With both anchors in the lower left corner, the anchored position can be given in the
        // overlay pixels that the touches use.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetAnchoredPosition(overlay);
        rect->SetSizeDelta({30.0f, 30.0f});
        button->AddComponent<engine::ui::Image>();
        return button;
    }
};

TEST_F(JoystickGuardTest, ANewTouchOnAButtonIsRefusedUnlessTheElementIsPartOfTheGame) {
    JoystickConfiguration config = FixedConfiguration();
    config.SetFlag(Flags::IgnoreInputWhenTouchingUIElements, true);
    // Lies 20 pixels from the centre, well inside the input radius, so a refusal here can come
    // only from the element.
    const engine::Vector2 onElement{kCentre.x + 20.0f, kCentre.y};
    struct Case {
        const char* tag;
        bool steers;
    };
    Make(config);
    engine::GameObject* element = PutElementAt(onElement, "Untagged");
    for (const Case& c : {Case{"Untagged", false}, Case{"UIGameElement", true}}) {
        SCOPED_TRACE(c.tag);
        element->SetTag(c.tag);
        Down(onElement);
        StepFrames(1);
        EXPECT_EQ(joystick_->HasInput(), c.steers);
        StepFrames(3);
        EXPECT_EQ(joystick_->HasInput(), c.steers) << "a refused touch stays refused while held";
        Up(onElement);
        // The release has to be taken in before the next case, which presses the same point again
        // with another tag.
        StepFrames(2);
    }
}

TEST_F(JoystickGuardTest, AThumbAlreadySteeringMaySlideOverAButton) {
    JoystickConfiguration config = FixedConfiguration();
    config.SetFlag(Flags::IgnoreInputWhenTouchingUIElements, true);
    Make(config);
    const engine::Vector2 onElement{kCentre.x + 20.0f, kCentre.y};
    PutElementAt(onElement, "Untagged");
    // The touch begins 40 pixels to the left of the element's position, clear of its 30 pixel
    // width, and slides onto it afterwards. The guard applies to where a touch begins, not to
    // where it goes.
    Down({kCentre.x - 20.0f, kCentre.y});
    StepFrames(1);
    Move(onElement);
    StepFrames(1);
    EXPECT_TRUE(joystick_->HasInput());
    EXPECT_FLOAT_EQ(joystick_->GetXAxis(), 0.5f);
}

TEST_F(JoystickTest, SmoothMovementRampsDownFromTheLevelTheRampUpReached) {
    JoystickConfiguration config = FixedConfiguration();
    config.SetFlag(Flags::UseSmoothMovement, true);
    Make(config);
    // A full knob deflection has a target of one, so the axis read below shows the progress of the
    // ramp directly.
    Down({kCentre.x, kCentre.y + 40.0f});
    StepFrames(6);  // 0.1 s of a 0.2 s ramp-up
    EXPECT_NEAR(joystick_->AnimationDurationTimer(), 0.1f, 1.0f / 60.0f + 1e-4f);
    // One frame is 1/60 s, or 0.083 of the 0.2 s ramp, so the tolerance allows for one frame more
    // or less. The check after the release allows for two.
    EXPECT_NEAR(joystick_->GetYAxis(), 0.5f, 0.09f);

    Up({kCentre.x, kCentre.y + 40.0f});
    StepFrames(2);
    EXPECT_FALSE(joystick_->HasInput());
    // Mirrored: the ramp-down starts near its midpoint, so the glide goes on at about half speed.
    EXPECT_NEAR(joystick_->GetYAxis(), 0.5f, 0.18f);
    // These 15 frames are 0.25 s, by which time the glide must have run out completely.
    StepFrames(15);
    EXPECT_FLOAT_EQ(joystick_->GetYAxis(), 0.0f);
}

TEST_F(JoystickTest, AnotherPanelResetsTheJoystickAndStopsTheCharacter) {
    Make(FixedConfiguration());
    PlayerController* player = player_test::MakePlayer();
    Down({kCentre.x + 20.0f, kCentre.y});
    StepFrames(1);
    ASSERT_TRUE(joystick_->HasInput());

    player->Rigidbody()->SetVelocity({5.0f, 0.0f});
    // The thumb is still down, so the input can end only through the change of panel. The velocity
    // was set by hand just before, to show that this frame clears it.
    panels_.panel = UITypes::UIType::Options;
    StepFrames(1);
    EXPECT_FALSE(joystick_->HasInput());
    EXPECT_FLOAT_EQ(player->Rigidbody()->Velocity().x, 0.0f);
}

}  // namespace

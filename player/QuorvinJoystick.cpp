/*
 * Turns the pointer nearest the stick into two axes, a direction and a knob position. Update
 * passes a touch through its gates in order (open panel, world state, blocked elements, input
 * radius), then Steer computes the axes, ShapeAxes fits them to the joystick type and PlaceKnob
 * draws the result. The results live in the shared configuration record, which Update checks for
 * null on behalf of the private steps it calls. LateUpdate moves a timer on after Update has
 * settled whether the stick is touched, and the axis getters use that timer to ease movement in
 * and out. ResetJoystick is the common way back to rest.
 */
#include "player/QuorvinJoystick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiScreen.h"
#include "player/JoystickShaping.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"

HOPLIN_REGISTER_COMPONENT(QuorvinJoystick);

HOPLIN_METHODS(QuorvinJoystick) {
    m.Add("EnableJoystick", &QuorvinJoystick::EnableJoystick);
    m.Add("DisableJoystick", &QuorvinJoystick::DisableJoystick);
    m.Add("ResetJoystick", &QuorvinJoystick::ResetJoystick);
}

namespace {
using Flags = JoystickTypes::JoystickConfigurationFlags;
using InputType = JoystickTypes::JoystickInputType;

bool IsPadType(InputType type) {
    return type == InputType::DPad || type == InputType::XPad || type == InputType::EightDirection;
}

bool WorldIsPlaying() {
    const WorldController* world = WorldController::Instance();
    return world && world->GamePlaying();
}
}  // namespace

void QuorvinJoystick::Awake() {
    JoystickConfiguration* config = Configuration();
    if (!config)
        return;
    config->ApplyBoundlessCheck();
    // Without smooth movement the getters return the shaped axes as they are, and Steer feeds
    // ShapeAxes a proportional offset instead of a unit vector.
    if (IsPadType(config->JoystickType))
        config->SetFlag(Flags::UseSmoothMovement, false);
}

void QuorvinJoystick::Start() {
    if (!Configuration())
        return;
    RefreshRadii();
    UpdateVisualRadii();
}

// Prefers the assigned canvas, then the nearest one among the parents, and in both cases reads the
// scale of its root canvas. Gives 0 when neither exists.
float QuorvinJoystick::CanvasScaleFactor() const {
    if (engine::ui::Canvas* canvas = _uiCanvas.Get())
        return canvas->RootCanvas().ScaleFactor();
    if (auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>())
        return canvas->RootCanvas().ScaleFactor();
    return 0.0f;
}

void QuorvinJoystick::RefreshRadii() {
    JoystickConfiguration* config = Configuration();
    if (!config)
        return;
    // The scale is remembered because Update compares it with the current one to decide when the
    // pixel radii need recomputing.
    lastCanvasScaleFactor_ = CanvasScaleFactor();
    config->ApplyCanvasScale(lastCanvasScaleFactor_);
    config->ApplyBoundlessCheck();
}

bool QuorvinJoystick::SnapMode() const {
    const JoystickConfiguration* config = Configuration();
    return config && config->HasFlag(Flags::SnapJoystickBaseToFirstTouch);
}

engine::Vector3 QuorvinJoystick::Centre() const {
    return transform().Position();
}

// Reports touch, not movement: it is also true inside the dead zone and on the frame that snaps
// the base, while both axes are 0.
bool QuorvinJoystick::HasInput() const {
    const JoystickConfiguration* config = Configuration();
    return config && joystickEnabled_ && config->PlayerIsTouchingJoystick;
}

float QuorvinJoystick::GetXAxis() const {
    const JoystickConfiguration* config = Configuration();
    if (!config || !joystickEnabled_)
        return 0.0f;
    // Without smoothing the stored axis is the answer, and neither the curves nor the timer
    // matter.
    if (!config->HasFlag(Flags::UseSmoothMovement))
        return config->XAxis;
    // While touched, the starting curve scales the live axis. With a duration of 0.5 and the timer
    // at 0.25, the curve is read at 0.5.
    if (config->PlayerIsTouchingJoystick)
        return config->StartingMovementAnimationCurve.Evaluate(animationDurationTimer_ /
                                                               config->StartingMovementDuration) *
               config->XAxis;
    // After release XAxis is already 0, so the ending curve scales the last non-zero heading that
    // Steer kept.
    return config->EndingMovementAnimationCurve.Evaluate(animationDurationTimer_ /
                                                         config->EndingMovementDuration) *
           previousXAxis_;
}

// Mirrors GetXAxis with the same timer and curves, so both axes ease together and the heading
// holds during a glide. A change to one getter belongs in the other too.
float QuorvinJoystick::GetYAxis() const {
    const JoystickConfiguration* config = Configuration();
    if (!config || !joystickEnabled_)
        return 0.0f;
    if (!config->HasFlag(Flags::UseSmoothMovement))
        return config->YAxis;
    if (config->PlayerIsTouchingJoystick)
        return config->StartingMovementAnimationCurve.Evaluate(animationDurationTimer_ /
                                                               config->StartingMovementDuration) *
               config->YAxis;
    return config->EndingMovementAnimationCurve.Evaluate(animationDurationTimer_ /
                                                         config->EndingMovementDuration) *
           previousYAxis_;
}

// Works from the getters instead of the stored direction, so a smoothed stick still hands over its
// last heading while the ending curve is above 0.
QuorvinJoystick::JoystickDirection QuorvinJoystick::GetJoystickDirection() const {
    return JoystickShaping::DirectionByAngle({GetXAxis(), GetYAxis()});
}

void QuorvinJoystick::EnableJoystick() {
    if (Configuration())
        joystickEnabled_ = true;
}

void QuorvinJoystick::DisableJoystick() {
    if (!Configuration())
        return;
    // Resetting first puts the knob and the base back at rest. Once the flag is off, Update
    // returns early and the getters give 0, so no ending glide is seen.
    ResetJoystick();
    joystickEnabled_ = false;
}

// Leaves previousXAxis_, previousYAxis_ and the timer alone, because the glide after a release
// still needs them.
void QuorvinJoystick::ResetJoystick() {
    JoystickConfiguration* config = Configuration();
    if (!config)
        return;
    // A zero originalPosition_ means that no resting place has been captured yet. The base moves
    // back before PlaceKnob runs, since the knob is placed around the current centre.
    if (SnapMode() && originalPosition_ != engine::Vector3{})
        transform().SetLocalPosition(originalPosition_);
    config->PlayerIsTouchingJoystick = false;
    PlaceKnob({});
    config->JoystickDirection = JoystickDirection::None;
    config->XAxis = config->YAxis = 0.0f;
    config->CurveModifiedXAxis = config->CurveModifiedYAxis = 0.0f;
}

void QuorvinJoystick::SetJoystickConfiguration(const JoystickConfiguration& configuration) {
    // Stores a copy, so later changes to the caller's object have no effect here. It also creates
    // the record when there was none, after which Configuration() is no longer null.
    _joystickConfiguration = configuration;
    _joystickConfiguration->ApplyBoundlessCheck();
    UpdateVisualRadii();
}

void QuorvinJoystick::SetJoystickImages(const std::string& baseSprite, const std::string& knobSprite,
                                        engine::Color baseColour, engine::Color knobColour) {
    if (engine::ui::Image* base = _joystickBaseImage.Get()) {
        base->SetSprite(baseSprite);
        base->SetColor(baseColour);
    }
    if (engine::ui::Image* knob = _joystickKnobImage.Get()) {
        knob->SetSprite(knobSprite);
        knob->SetColor(knobColour);
    }
}

// Writes the plain radii, not the pixel ones that the touch tests use. Each radius serves as both
// width and height.
void QuorvinJoystick::UpdateVisualRadii() {
    const JoystickConfiguration* config = Configuration();
    if (!config)
        return;
    if (engine::ui::RectTransform* base = _joystickBaseRectTransform.Get())
        base->SetSizeDelta({config->BaseRadius, config->BaseRadius});
    if (engine::ui::RectTransform* knob = _joystickKnobRectTransform.Get())
        knob->SetSizeDelta({config->KnobRadius, config->KnobRadius});
}

// The offset is a fraction of the knob's travel: with a travel of 80 pixels, {0.5, 0} puts the
// knob 40 pixels right of the centre and {0, 0} puts it on the centre.
void QuorvinJoystick::PlaceKnob(engine::Vector2 offset) {
    engine::ui::RectTransform* knob = _joystickKnobRectTransform.Get();
    const JoystickConfiguration* config = Configuration();
    if (!knob || !config)
        return;
    const engine::Vector3 centre = Centre();
    const float radius = config->KnobMovementRadiusInPixels;
    knob->transform().SetPosition({centre.x + offset.x * radius, centre.y + offset.y * radius, centre.z});
}

void QuorvinJoystick::Update() {
    JoystickConfiguration* config = Configuration();
    if (!config || !joystickEnabled_)
        return;
    // Another panel in front ends the touch, and the character is stopped explicitly because the
    // rest of Update is skipped.
    if (PlayerConcerns::GetPanels().ActivePanel() != UITypes::UIType::Game) {
        ResetJoystick();
        if (PlayerController* player =
                RequireInstance<PlayerController>("stopping the character when a panel opens"))
            player->StopWalking();
        return;
    }
    // While the world is not playing, the touch state is left as it was instead of being reset.
    if (!WorldIsPlaying())
        return;
    // A changed canvas scale would leave the pixel radii of the old one.
    if (CanvasScaleFactor() != lastCanvasScaleFactor_)
        RefreshRadii();
    // The resting place has to be taken before the snap below moves the base, because
    // ResetJoystick returns the base to it.
    if (SnapMode() && originalPosition_ == engine::Vector3{})
        originalPosition_ = transform().LocalPosition();

    config->DistanceBetweenTouchAndJoystick = 0.0f;
    // Must run before ReadTouch overwrites the current count. A previous count of 0 marks the
    // first frame of a touch.
    previousTouchCount_ = currentTouchCount_;
    engine::Vector2 touch;
    float distance = 0.0f;
    if (!ReadTouch(touch, distance))
        return;
    config->DistanceBetweenTouchAndJoystick = distance;

    // Tested only when a touch begins, so a drag that started on the stick may slide across other
    // elements without being cut off. RefuseTouch sets the count back to 0, which repeats this
    // test on the next frame; a refused touch can therefore start steering once it leaves the
    // element.
    if (previousTouchCount_ == 0 && config->HasFlag(Flags::IgnoreInputWhenTouchingUIElements) &&
        TouchIsOnBlockedElement(lastScreenTouch_)) {
        RefuseTouch();
        return;
    }
    // Applies to held touches too: dragging beyond the input radius releases the stick. A distance
    // equal to the radius still counts as inside.
    if (distance > config->InputRadiusInPixels) {
        ResetJoystick();
        return;
    }
    // The first touch in snap mode only brings the base under the finger. The axes stay 0 for this
    // frame, and steering starts on the next one, measured from the new centre.
    if (SnapMode() && !config->PlayerIsTouchingJoystick) {
        const engine::Vector3 centre = Centre();
        transform().SetPosition({touch.x, touch.y, centre.z});
        config->PlayerIsTouchingJoystick = true;
        config->XAxis = config->YAxis = 0.0f;
        PlaceKnob({});
        config->JoystickDirection = JoystickShaping::DirectionOfPadValues({0.0f, 0.0f}, true);
        return;
    }
    config->PlayerIsTouchingJoystick = true;
    if (!config->IsValidInput)
        return;
    Steer(touch, distance);
}

// Expects a configuration to exist. Both outputs are written only when it returns true.
bool QuorvinJoystick::ReadTouch(engine::Vector2& touch, float& distance) {
    JoystickConfiguration* config = Configuration();
    const int count = engine::Input::PointerCount();
    currentTouchCount_ = count;
    // With no pointers the stick goes to rest, which also sends a snapped base home.
    if (count == 0) {
        ResetJoystick();
        config->IsValidInput = false;
        return false;
    }
    const engine::Vector3 centre = Centre();
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 screen = engine::Input::GetPointer(i).position;
        const engine::Vector2 overlay = engine::ui::OverlayFromScreen(screen);
        const float d = (engine::Vector3{overlay.x, overlay.y, 0.0f} - centre).Magnitude();
        // The nearest pointer wins, and a tie keeps the earlier one: pointers 120 and 40 pixels
        // away give 40. The found flag keeps the caller's starting distance out of the comparison.
        if (!found || d < distance) {
            found = true;
            distance = d;
            touch = overlay;
            // The raw screen point is kept beside the overlay one because the blocked-element test
            // takes screen coordinates.
            lastScreenTouch_ = screen;
        }
    }
    // Validity is decided only while the stick is untouched, so a held touch keeps the verdict it
    // started with.
    if (!config->PlayerIsTouchingJoystick)
        config->IsValidInput = distance <= config->InputRadiusInPixels;
    return true;
}

bool QuorvinJoystick::TouchIsOnBlockedElement(engine::Vector2 screenPoint) const {
    const JoystickConfiguration* config = Configuration();
    // In this mode a single hit tagged as a game element lets the touch through, whatever else
    // lies under it. Otherwise one hit is enough to block, and a point with no hits is free.
    if (config->IgnoreAllUIElements) {
        std::vector<engine::ui::RaycastResult> hits;
        engine::ui::RaycastAll(screenPoint, hits);
        for (const engine::ui::RaycastResult& hit : hits) {
            if (hit.Tag() == "UIGameElement")
                return false;
        }
        return !hits.empty();
    }
    const float scale = CanvasScaleFactor();
    const engine::Vector2 overlay = engine::ui::OverlayFromScreen(screenPoint);
    for (const auto& ref : config->IgnoreInputWhenTouchingTheseRectTranforms) {
        const engine::ui::RectTransform* rect = ref.Get();
        if (!rect)
            continue;
        const engine::Vector3 centre = rect->transform().Position();
        // Size is in canvas units while the point is in pixels. A width of 200 at scale 1.5
        // reaches 150 pixels to each side of the centre, edges included.
        const engine::Vector2 half = rect->Size() * scale * 0.5f;
        if (overlay.x >= centre.x - half.x && overlay.x <= centre.x + half.x &&
            overlay.y >= centre.y - half.y && overlay.y <= centre.y + half.y)
            return true;
    }
    return false;
}

void QuorvinJoystick::RefuseTouch() {
    JoystickConfiguration* config = Configuration();
    // In snap mode only the axes and direction are cleared, and the base stays where it is.
    // Otherwise the whole stick is reset.
    if (SnapMode()) {
        config->XAxis = config->YAxis = 0.0f;
        config->JoystickDirection =
            JoystickShaping::DirectionOfPadValues({0.0f, 0.0f}, config->PlayerIsTouchingJoystick);
    } else {
        ResetJoystick();
    }
    // A refused touch stays refused while it is held: the next frame sees "no touch before".
    currentTouchCount_ = 0;
}

void QuorvinJoystick::Steer(engine::Vector2 touch, float distance) {
    JoystickConfiguration* config = Configuration();
    if (engine::ui::RectTransform* marker = _debugTouchRectTransform.Get())
        marker->transform().SetPosition({touch.x, touch.y, marker->transform().Position().z});
    if (engine::ui::Image* marker = _debugTouchImage.Get())
        marker->SetColor(config->ValidTapPositionColor);

    const engine::Vector3 centre = Centre();
    const engine::Vector2 delta{touch.x - centre.x, touch.y - centre.y};
    // Inside the knob's travel the offset grows with distance; outside it the length stays at 1.
    // With a travel of 80, a touch 40 pixels to the right gives 0.5 and one 160 pixels to the
    // right gives 1. The check on the next statement avoids dividing by 0 when both travel and
    // distance are 0.
    const float divisor =
        distance <= config->KnobMovementRadiusInPixels ? config->KnobMovementRadiusInPixels : distance;
    const engine::Vector2 offset = divisor > 0.0f ? delta / divisor : engine::Vector2{};

    if (config->HasFlag(Flags::UseSmoothMovement)) {
        // Smoothing uses the heading alone, since the strength comes from the curve in the
        // getters.
        const engine::Vector2 direction = offset.Normalized();
        config->XAxis = direction.x;
        config->YAxis = direction.y;
        // A touch exactly on the centre has no heading, so the last real one is kept for the glide
        // after release.
        if (offset.x != 0.0f || offset.y != 0.0f) {
            previousXAxis_ = direction.x;
            previousYAxis_ = direction.y;
        }
    } else {
        config->XAxis = offset.x;
        config->YAxis = offset.y;
    }
    // The edge belongs to the dead zone: with a radius of 10, a distance of 10 gives no movement.
    // The offset itself is kept, so the knob still follows the finger.
    if (config->DeadZoneRadiusInPixels >= distance) {
        config->DistanceBetweenTouchAndJoystick = 0.0f;
        config->XAxis = config->YAxis = 0.0f;
        config->CurveModifiedXAxis = config->CurveModifiedYAxis = 0.0f;
        if (engine::ui::Image* marker = _debugTouchImage.Get())
            marker->SetColor(config->InvalidTapPositionColor);
    }
    ShapeAxes();
    PlaceKnob(offset);
}

// Passes the previous direction to the pad shapers along with the new axes. Types without a case
// keep their axes and direction through the switch.
void QuorvinJoystick::ShapeAxes() {
    JoystickConfiguration* config = Configuration();
    const engine::Vector2 axes{config->XAxis, config->YAxis};
    JoystickShaping::Shaped shaped{axes, config->JoystickDirection};
    switch (config->JoystickType) {
        case InputType::DPad:
            shaped = JoystickShaping::ShapeLinear(axes, config->PadVariance, shaped.direction);
            break;
        case InputType::XPad:
            shaped = JoystickShaping::ShapeDiagonal(axes, config->PadVariance, shaped.direction);
            break;
        case InputType::EightDirection:
            // Both axes must exceed 0.2 to count as a diagonal: {0.5, 0.3} is shaped diagonally
            // and {0.9, 0.1} linearly.
            shaped = std::abs(axes.x) > 0.2f && std::abs(axes.y) > 0.2f
                         ? JoystickShaping::ShapeDiagonal(axes, config->PadVariance, shaped.direction)
                         : JoystickShaping::ShapeLinear(axes, config->PadVariance, shaped.direction);
            break;
        default:
            break;
    }
    config->XAxis = shaped.axes.x;
    config->YAxis = shaped.axes.y;
    config->JoystickDirection = shaped.direction;
    // Single-axis sticks drop the other axis last, after the values from the switch have been
    // written back.
    if (config->JoystickType == InputType::Vertical) {
        config->XAxis = 0.0f;
        config->CurveModifiedXAxis = 0.0f;
    } else if (config->JoystickType == InputType::Horizontal) {
        config->YAxis = 0.0f;
        config->CurveModifiedYAxis = 0.0f;
    }
}

void QuorvinJoystick::LateUpdate() {
    const JoystickConfiguration* config = Configuration();
    if (!config || !config->HasFlag(Flags::UseSmoothMovement))
        return;
    float duration = 0.0f;
    if (joystickEnabled_ && config->PlayerIsTouchingJoystick) {
        // A new touch starts its curve from the beginning, even if the previous glide had not
        // finished.
        if (!wasTouching_)
            animationDurationTimer_ = 0.0f;
        wasTouching_ = true;
        duration = config->StartingMovementDuration;
    } else {
        // Mirrors the progress so that a short touch gets a short glide. With a starting duration
        // of 0.5, an ending duration of 1.0 and the timer at 0.25, the glide begins at 0.5,
        // halfway through. A starting duration of 0 skips this, as it would divide by 0.
        if (wasTouching_ && config->StartingMovementDuration > 0.0f)
            animationDurationTimer_ = config->EndingMovementDuration *
                                      (1.0f - animationDurationTimer_ / config->StartingMovementDuration);
        wasTouching_ = false;
        duration = config->EndingMovementDuration;
    }
    // Capping at the duration keeps the curve position from passing 1, where it rests until the
    // touch state changes.
    if (animationDurationTimer_ < duration)
        animationDurationTimer_ = std::min(duration, animationDurationTimer_ + engine::Time::DeltaTime());
}

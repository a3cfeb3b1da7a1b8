/*
 * Turns hover, press, selection and interactability into one visible state on the target graphic.
 * Handlers change a flag and call ApplyState, which works the state out afresh from the flags and
 * either starts a tint fade or swaps the sprite at once; Update then carries the fade forward
 * frame by frame. Selection takes a detour: Select only asks the event system, and the flag
 * changes when OnSelect or OnDeselect arrives.
 */
#include "engine/ui/widgets/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace engine::ui {

void Selectable::Awake() {
    if (!targetGraphic_)
        targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

// Drops the transient flags so that the next OnEnable doesn't show an old hover or press, and
// takes the state tint off the graphic.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    selected_ = false;
    if (Graphic* graphic = targetGraphic_.Get())
        graphic->SetTint(Color::White());
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    if (!interactable) {
        pointerDown_ = false;
        // Gives up focus only if this object holds it, so disabling one widget leaves another's
        // selection alone.
        if (EventSystem* events = EventSystem::Current();
            events && events->CurrentSelectedGameObject() == &gameObject())
            events->SetSelectedGameObject(nullptr);
    }
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && EffectiveGroupState(transform()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // Makes ApplyState read the normal sprite again; otherwise the old graphic's sprite would be
    // put on the new one.
    normalSpriteKnown_ = false;
    ApplyState(true);
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the precedence: a selected widget under the pointer shows
    // Selected, not Highlighted, and a press outranks both.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointerDown_)
        return SelectionState::Pressed;
    if (selected_)
        return SelectionState::Selected;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState state) const {
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    // The multiplier scales alpha too, and each channel stops at 1: with 1.5, 0.5 becomes 0.75 and
    // 0.8 becomes 1.
    const float m = colors_.colorMultiplier;
    return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
            std::min(1.0f, c.a * m)};
}

const std::string& Selectable::StateSprite(SelectionState state) const {
    const std::string* sprite = &normalSprite_;
    if (state == SelectionState::Highlighted)
        sprite = &highlightedSprite_;
    else if (state == SelectionState::Pressed)
        sprite = &pressedSprite_;
    else if (state == SelectionState::Selected)
        sprite = &selectedSprite_;
    else if (state == SelectionState::Disabled)
        sprite = &disabledSprite_;
    // A state without a sprite of its own shows the normal one.
    return sprite->empty() ? normalSprite_ : *sprite;
}

void Selectable::ApplyState(bool instant) {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic)
        return;
    const SelectionState state = CurrentSelectionState();
    if (transition_ == Transition::ColorTint) {
        // Starting from the tint on show now lets a new state interrupt a running fade without a
        // jump.
        fadeFrom_ = graphic->Tint();
        fadeTo_ = StateColor(state);
        fadeElapsed_ = 0.0f;
        fadeDuration_ = instant ? 0.0f : colors_.fadeDuration;
        if (fadeDuration_ <= 0.0f)
            graphic->SetTint(fadeTo_);
    } else if (transition_ == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            // Read once, before the first swap; a later read would take a state sprite for the
            // normal one.
            if (!normalSpriteKnown_) {
                normalSprite_ = image->SpriteName();
                normalSpriteKnown_ = true;
            }
            image->SetSprite(StateSprite(state));
        }
    }
}

void Selectable::Update() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != Transition::ColorTint || fadeDuration_ <= 0.0f)
        return;
    fadeElapsed_ += Time::UnscaledDeltaTime();
    const float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    graphic->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    // Zero marks the fade as finished, so later frames leave the tint alone.
    if (t >= 1.0f)
        fadeDuration_ = 0.0f;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current())
        events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable())
        return;
    // Set before Select, so a state applied during that call already counts the press.
    pointerDown_ = true;
    Select();
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Not gated by IsInteractable, so a widget disabled during a press still clears the flag.
    pointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    pointerInside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    pointerInside_ = false;
    ApplyState(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyState(false);
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyState(false);
}

}  // namespace engine::ui

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/ColorBlock.h"

namespace engine::ui {

// Base of the widgets the player operates. It tracks hover, press and selection, and shows the
// state on its target graphic: a colour tint faded over ColorBlock::fadeDuration, or a sprite
// swap on an Image. Not interactable (itself, or through a canvas group) means it shows the
// disabled state and its widget ignores the pointer. Derived widgets that override a pointer
// handler call this base's first.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class Transition : int { None = 0, ColorTint = 1, SpriteSwap = 2 };
    HOPLIN_NESTED_ENUM(Transition, None, ColorTint, SpriteSwap)
    enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    HOPLIN_NESTED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

    template <class V>
    void Fields(V& v) {
        v("Interactable", interactable_);
        v("Transition", transition_);
        v("TargetGraphic", targetGraphic_);
        v("Colors", colors_);
        v("HighlightedSprite", highlightedSprite_);
        v("PressedSprite", pressedSprite_);
        v("SelectedSprite", selectedSprite_);
        v("DisabledSprite", disabledSprite_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    // Takes keyboard focus through the current event system.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    // Shows the current state, at once or fading.
    void ApplyState(bool instant);

private:
    Color StateColor(SelectionState state) const;
    const std::string& StateSprite(SelectionState state) const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    std::string highlightedSprite_;
    std::string pressedSprite_;
    std::string selectedSprite_;
    std::string disabledSprite_;

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::string normalSprite_;
    bool normalSpriteKnown_ = false;
};

}  // namespace engine::ui

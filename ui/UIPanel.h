#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectReference.h"
#include "ui/data/UITypes.h"

class UIAnimator;

// Base of every panel on the panel stack. Display brings the shared dim background (when asked),
// animates the panel in and pushes its type; Hide fades the background away or hands it to the
// panel underneath, animates the panel out and pops. The order matters: the background moves
// while the stack still names the panel underneath, and the push comes after the show animation
// has started. Derived panels add their extras in OnDisplayed and OnHidden, and are registered
// components of their own (HOPLIN_COMPONENT in the derived class).
class UIPanel : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
    }

    void Awake() override;
    void OnDestroy() override;

    virtual UITypes::UIType PanelType() const = 0;
    virtual void Display(bool displayUIBackground);
    virtual void Hide(bool hideUIBackground);

    // Redraws the panel's content from the game state (the premium shop closing over the upgrade
    // panel asks for it).
    virtual void UpdateUI() {}
    // Refreshes the panel's red-dot badges; the stack asks after every change of the wallet.
    virtual void CheckNotifyShow() {}

    UIAnimator* Animator() const { return _uiAnimator.Get(); }

protected:
    virtual void OnDisplayed() {}
    virtual void OnHidden() {}

    // The pattern's steps, for panels whose Display or Hide differ in between.
    void BringBackground(bool displayUIBackground);
    void ReleaseBackground(bool hideUIBackground);
    void PushSelf();
    void PopSelf();

private:
    engine::Ref<UIAnimator> _uiAnimator;
};

/*
 * Looks up the scroll rect on its own object once, in Awake; resetting before that, or without
 * one, does nothing.
 */
#include "ui/UIScrollRectController.h"

#include "engine/core/MethodTable.h"

HOPLIN_REGISTER_COMPONENT(UIScrollRectController);

HOPLIN_METHODS(UIScrollRectController) {
    m.Add("ResetScrollPosition", &UIScrollRectController::ResetScrollPosition);
}

void UIScrollRectController::Awake() {
    scrollRect_ = GetComponent<engine::ui::ScrollRect>();
}

void UIScrollRectController::ResetScrollPosition() {
    if (scrollRect_ != nullptr)
        scrollRect_->SetNormalizedPosition({0.0f, 1.0f});
}

/*
 * Keeps the panel stack together with three cached answers, which Push and Pop must update in step
 * with it.
 */
#include "ui/Controller/UIStackState.h"

void UIStackState::Reset() {
    entries_.clear();
    entries_.push_back(UIType::Display);
    active_ = UIType::Display;
}

void UIStackState::Push(UIType panel) {
    if (!entries_.empty() && entries_.back() == panel)
        return;
    previous_ = active_;
    entries_.push_back(panel);
    active_ = panel;
}

void UIStackState::Pop() {
    // From Display with Farm above it, Pop records Farm as previously used and leaves Display
    // active; previous_ keeps its value from the last Push.
    previouslyUsed_ = active_;
    if (entries_.size() > 1)
        entries_.pop_back();
    active_ = entries_.empty() ? UIType::Display : entries_.back();
}

bool UIStackState::IsOneOf(UIType type, std::initializer_list<UIType> types) {
    for (UIType candidate : types) {
        if (candidate == type)
            return true;
    }
    return false;
}

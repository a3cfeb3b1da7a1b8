#pragma once

#include <initializer_list>
#include <vector>

#include "ui/data/UITypes.h"

// The stack of panel identifiers: the panel on top, the one it opened over, and the one that was
// on top before the last pop. The bottom entry never leaves, so there is always a panel on top.
class UIStackState {
public:
    using UIType = UITypes::UIType;

    // Back to the display alone (a new panel layer).
    void Reset();
    // Pushing the panel already on top changes nothing.
    void Push(UIType panel);
    void Pop();

    const std::vector<UIType>& Entries() const { return entries_; }
    UIType Active() const { return active_; }
    UIType Previous() const { return previous_; }
    UIType PreviouslyUsed() const { return previouslyUsed_; }
    bool ActiveIsOneOf(std::initializer_list<UIType> types) const { return IsOneOf(active_, types); }

    static bool IsOneOf(UIType type, std::initializer_list<UIType> types);

private:
    std::vector<UIType> entries_;
    UIType active_ = UIType::Display;
    UIType previous_ = UIType::Display;
    UIType previouslyUsed_ = UIType::Display;
};

// The stack of panel identifiers on its own, before any controller has set it up.
#include <gtest/gtest.h>

#include <vector>

#include "ui/Controller/UIStackState.h"

namespace {

using UIType = UITypes::UIType;

// An empty stack reports the display as active without storing it. With a single entry, Pop
// removes nothing, yet PreviouslyUsed still gives that entry.
TEST(UIStackState, APopBeforeTheFirstResetLeavesTheDisplayOnTop) {
    UIStackState stack;
    stack.Pop();
    EXPECT_EQ(stack.Active(), UIType::Display);
    EXPECT_TRUE(stack.Entries().empty());

    stack.Push(UIType::Game);
    stack.Pop();
    EXPECT_EQ(stack.Active(), UIType::Game) << "a lone entry is the bottom one and stays";
    EXPECT_EQ(stack.PreviouslyUsed(), UIType::Game);
}

// The second Reset drops both pushed panels and leaves the display as a real entry. An empty list
// of candidates matches nothing.
TEST(UIStackState, AResetKeepsOnlyTheDisplay) {
    UIStackState stack;
    stack.Reset();
    stack.Push(UIType::Game);
    stack.Push(UIType::Options);
    stack.Reset();
    EXPECT_EQ(stack.Entries(), std::vector<UIType>{UIType::Display});
    EXPECT_EQ(stack.Active(), UIType::Display);
    EXPECT_TRUE(stack.ActiveIsOneOf({UIType::Game, UIType::Display}));
    EXPECT_FALSE(stack.ActiveIsOneOf({}));
}

}  // namespace

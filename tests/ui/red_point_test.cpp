// Red-dot badges: the count table's floors and resets, the trigger entry points, and what a badge
// shows for the sum of its topics.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"
#include "ui/NotifyTriggerComponent.h"
#include "ui/RedPointNotify.h"
#include "ui/RedpointNode.h"

namespace {

using Topic = ERedPointItem;

// The counts are kept in static state that outlives the world, so they are cleared on both sides
// of each test.
class RedPoints : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RedPointNotify::ResetForTests();
    }
    // The world goes first, so the table is cleared when the badges of the test are no longer in
    // use.
    void TearDown() override {
        WorldFixture::TearDown();
        RedPointNotify::ResetForTests();
    }

    // Plain pointers to objects the world owns; once the badge is destroyed, node must not be
    // used.
    struct Badge {
        RedpointNode* node;
        engine::GameObject* dot;
        engine::ui::Text* label;
    };
    // The dot is an object apart from the one holding the node. Were they the same, hiding the dot
    // at zero would switch the badge off too. The closing Refresh is needed because topics, dot
    // and label are set only after the component was added.
    Badge MakeBadge(std::vector<Topic> topics) {
        engine::GameObject* dot = engine::GameObject::Create("Dot");
        engine::GameObject* labelObject = engine::GameObject::Create("Count");
        labelObject->AddComponent<engine::ui::RectTransform>();
        auto* label = labelObject->AddComponent<engine::ui::Text>();
        engine::GameObject* owner = engine::GameObject::Create("Badge");
        auto* node = owner->AddComponent<RedpointNode>();
        node->SetSubscribe(std::move(topics));
        node->SetRedpointGroup(dot);
        node->SetCountTextPro(label);
        node->Refresh();
        return {node, dot, label};
    }
};

TEST_F(RedPoints, CountsFloorOnlyWhenAddedAndResetToZero) {
    NotifyTriggerComponent& quest =
        *engine::GameObject::Create("Trigger")->AddComponent<NotifyTriggerComponent>();
    quest.SetItemType(Topic::Quest);

    quest._SubtractOne();
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Quest), 0) << "subtract at 0";
    quest._Add(4);
    quest._AddOne();
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Quest), 5);
    // 5 - 9 would be -4, and adding stops at 0. The floor sits in the add path alone, as the next
    // step shows: a set mark of -3 is kept, and adding 1 then gives -2, which is raised to 0.
    quest._Add(-9);
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Quest), 0) << "a large subtraction floors";

    RedPointNotify::SetMark(Topic::Quest, -3);
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Quest), -3) << "set marks keep their sign";
    quest._AddOne();
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Quest), 0) << "-3 + 1 floors";

    RedPointNotify::SetMark(Topic::Quest, 7);
    quest._Reset();
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Quest), 0);
    RedPointNotify::SetMark(Topic::Quest, 7);
    // Init clears an existing count as well; it is not limited to topics that were never marked.
    RedPointNotify::Init(Topic::Quest);
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Quest), 0);
    EXPECT_EQ(RedPointNotify::GetCount(Topic::Achievement), 0) << "never marked";
}

TEST_F(RedPoints, BadgeShowsTheSumOrBangAndHidesTheDotAtZero) {
    struct Case {
        const char* name;
        int dailyReward;
        int quest;
        const char* text;
        bool dotVisible;
    };
    // The number appears from a sum of 2 upwards and the dot from 1. The negative marks enter the
    // sum with their sign: -3 and 5 give "2", while floored marks would give "5".
    const Case cases[] = {
        {"-3 plus 5", -3, 5, "2", true},     {"sum 1", 0, 1, "!", true},   {"sum 0", 0, 0, "!", false},
        {"negative sum", -2, 1, "!", false}, {"large", 40, 2, "42", true},
    };
    const Badge badge = MakeBadge({Topic::DailyReward, Topic::Quest});
    for (const Case& c : cases) {
        // Each SetMark refreshes the badge, so it passes through a mixed sum of the old and new
        // case. Only the state after the second call is checked.
        RedPointNotify::SetMark(Topic::DailyReward, c.dailyReward);
        RedPointNotify::SetMark(Topic::Quest, c.quest);
        EXPECT_EQ(badge.label->GetText(), c.text) << c.name;
        EXPECT_EQ(badge.dot->ActiveSelf(), c.dotVisible) << c.name;
    }
}

TEST_F(RedPoints, BadgeCountsATopicListedTwiceTwiceAndIgnoresOtherTopics) {
    const Badge badge = MakeBadge({Topic::Quest, Topic::Quest});
    // One mark on a topic listed twice adds up to 2, which is also the smallest sum shown as a
    // number.
    RedPointNotify::AddMark(Topic::Quest, 1);
    EXPECT_EQ(badge.node->TotalCount(), 2);
    EXPECT_EQ(badge.label->GetText(), "2");

    // A text that no refresh would write. If the badge reacted to the foreign topic, it would be
    // overwritten.
    badge.label->SetText("untouched");
    RedPointNotify::AddMark(Topic::Achievement, 3);
    EXPECT_EQ(badge.label->GetText(), "untouched");
}

TEST_F(RedPoints, BadgeRefreshesOnEnableAndStopsListeningWhenDestroyed) {
    const Badge badge = MakeBadge({Topic::PlayerUpgrade});
    badge.node->gameObject().SetActive(false);
    // Marked while the badge is off; after it is switched on, the label must show 3 without
    // another mark arriving.
    RedPointNotify::SetMark(Topic::PlayerUpgrade, 3);
    badge.node->gameObject().SetActive(true);
    EXPECT_EQ(badge.label->GetText(), "3");

    engine::World::Get().Destroy(&badge.node->gameObject());
    // Lets the destruction take effect before the next mark is added.
    StepFrames(1);
    RedPointNotify::AddMark(Topic::PlayerUpgrade, 1);  // must not reach the destroyed badge
    // The table doesn't depend on having a listener: 3 + 1 is still counted.
    EXPECT_EQ(RedPointNotify::GetCount(Topic::PlayerUpgrade), 4);
}

}  // namespace

/*
 * Checks which of several overlapping sprites ends up in front, by drawing a frame and reading the
 * colour of one pixel they share. Sprites are red, green or blue, so the colour names the winner.
 * The fixture installs a known list of sorting layers, which is static state, and clears it
 * afterwards. Plain layer and order rules run as a table of cases; the other tests change layers,
 * groups, parents or active state between frames and draw again, so that anything a renderer
 * remembers from the last frame is put to the test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class RenderSorting : public RenderFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the layer names change only
        // while it is in place.
        RenderFixture::SetUp();
        SortingLayers::SetNames({"Background", "Default", "Foreground"});
    }
    void TearDown() override {
        SortingLayers::SetNames({});
        RenderFixture::TearDown();
    }

    // Draws a new frame on each call, so changes made since the previous call are included in the
    // answer.
    Color Top() { return PixelAtWorld(DrawFrame(), {0.1f, 0.1f}); }
};

struct SortCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;
};

// Joins the layer fixture with the table's parameter, so each row runs as its own test with fresh
// sprites.
class RenderSortingCases : public RenderSorting, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RenderSortingCases, DecidesWhichOverlappingSpriteIsOnTop) {
    const SortCase& c = GetParam();
    // Both sprites share one position and First is created before Second, so creation order
    // favours green whenever layer and order are equal.
    SpriteRenderer* first = AddSprite("First", {0, 0, 0}, kRed);
    SpriteRenderer* second = AddSprite("Second", {0, 0, 0}, kGreen);
    first->SetSortingLayerName(c.firstLayer);
    first->SetSortingOrder(c.firstOrder);
    second->SetSortingLayerName(c.secondLayer);
    second->SetSortingOrder(c.secondOrder);
    EXPECT_TRUE(SameColor(c.firstOnTop ? kRed : kGreen, Top()));
}

// Layer position is compared before order: Foreground at -100 still beats Default at 100. In the
// last row the unknown layer has order 1 against 0, so it would lose if it were placed below
// Default. The row names become test names, which googletest requires to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSortingCases,
    ::testing::Values(SortCase{"LaterCreatedWinsATie", "Default", 0, "Default", 0, false},
                      SortCase{"HigherOrderWins", "Default", 1, "Default", 0, true},
                      SortCase{"LayerBeatsOrder", "Foreground", -100, "Default", 100, true},
                      SortCase{"BackgroundUnderDefault", "Background", 50, "Default", -50, false},
                      SortCase{"UnknownLayerSortsAsDefault", "NoSuchLayer", 1, "Default", 0, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A renderer keeps its layer's position between frames: a new name, a field set by name and a
// new list of layers must each reach the next frame.
TEST_F(RenderSorting, LayerChangesReachTheNextFrame) {
    SpriteRenderer* first = AddSprite("First", {0, 0, 0}, kRed);
    AddSprite("Second", {0, 0, 0}, kGreen);
    EXPECT_TRUE(SameColor(kGreen, Top()));
    first->SetSortingLayerName("Foreground");
    EXPECT_TRUE(SameColor(kRed, Top()));
    ReadContext context;
    // Goes through the JSON field route instead of the setter, and the remembered layer position
    // must be renewed there too.
    ASSERT_TRUE(first->SetFieldJson("SortingLayer", Json("Background"), context));
    EXPECT_TRUE(SameColor(kGreen, Top()));
    // The sprite itself is untouched here; only the meaning of its layer name changes, with
    // Background going from position 0 to 1 and Default from 1 to 0.
    SortingLayers::SetNames({"Default", "Background"});  // now in front of Default
    EXPECT_TRUE(SameColor(kRed, Top()));
}

TEST_F(RenderSorting, SortingGroupSortsItsMembersAsOneUnit) {
    // The group sits at order 10; its member's own order -5 only counts inside the group.
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<SortingGroup>()->SetSortingOrder(10);
    SpriteRenderer* member = AddSprite("Member", {0, 0, 0}, kRed, "TestSquare", &group->transform());
    // On its own the member's -5 would lose to the loose sprite's 5; red on top shows that the
    // group's 10 was compared instead.
    member->SetSortingOrder(-5);
    AddSprite("Loose", {0, 0, 0}, kGreen)->SetSortingOrder(5);
    EXPECT_TRUE(SameColor(kRed, Top()));
}

TEST_F(RenderSorting, InsideAGroupMembersSortByTheirOwnOrderAndStayTogether) {
    GameObject* group = GameObject::Create("Group");
    // The group keeps its default order, which the loose sprite added later shares, so that last
    // comparison is a tie settled by creation.
    group->AddComponent<SortingGroup>();
    SpriteRenderer* high = AddSprite("High", {0, 0, 0}, kRed, "TestSquare", &group->transform());
    high->SetSortingOrder(100);
    AddSprite("Low", {0, 0, 0}, kGreen, "TestSquare", &group->transform())->SetSortingOrder(-100);
    EXPECT_TRUE(SameColor(kRed, Top()));

    // A loose sprite with the group's own layer and order, made after the group, draws over
    // every member, however high a member's own order is.
    constexpr Color kBlue{0, 0, 1, 1};
    AddSprite("Loose", {0, 0, 0}, kBlue);
    EXPECT_TRUE(SameColor(kBlue, Top()));
}

TEST_F(RenderSorting, DisabledGroupLeavesMembersToTheirOwnSorting) {
    GameObject* group = GameObject::Create("Group");
    auto* sorting = group->AddComponent<SortingGroup>();
    sorting->SetSortingOrder(10);
    AddSprite("Member", {0, 0, 0}, kRed, "TestSquare", &group->transform())->SetSortingOrder(-5);
    AddSprite("Loose", {0, 0, 0}, kGreen)->SetSortingOrder(5);
    // Same numbers as in the enabled case, 10 for the group, -5 and 5 for the sprites; with the
    // group off, -5 against 5 puts green on top.
    sorting->SetEnabled(false);
    EXPECT_TRUE(SameColor(kGreen, Top()));
}

// Renderers keep the group they found between frames; each change below must reach them.
TEST_F(RenderSorting, MembersFollowGroupAndHierarchyChangesAfterBeingDrawn) {
    GameObject* group = GameObject::Create("Group");
    auto* sorting = group->AddComponent<SortingGroup>();
    sorting->SetSortingOrder(10);
    // An object between group and member makes the group a grandparent, so a change higher up the
    // chain has to reach the member as well.
    GameObject* middle = GameObject::Create("Middle", &group->transform());
    SpriteRenderer* member = AddSprite("Member", {0, 0, 0}, kRed, "TestSquare", &middle->transform());
    member->SetSortingOrder(-5);
    AddSprite("Loose", {0, 0, 0}, kGreen)->SetSortingOrder(5);
    ASSERT_TRUE(SameColor(kRed, Top())) << "grouped at order 10";

    // One change to the hierarchy or the group, with the colour expected on top afterwards. The
    // steps build on each other and cannot be reordered: expected colours alternate, starting from
    // red before the first step, so a renderer that kept its old group would show the previous
    // step's colour and fail.
    struct Step {
        const char* change;
        std::function<void()> apply;
        Color top;
    };
    const Step steps[] = {
        {"member moved out of the group", [&] { member->transform().SetParent(nullptr); }, kGreen},
        {"member moved back, below the middle object",
         [&] { member->transform().SetParent(&middle->transform()); }, kRed},
        {"middle moved out, taking the member along", [&] { middle->transform().SetParent(nullptr); },
         kGreen},
        {"middle moved back", [&] { middle->transform().SetParent(&group->transform()); }, kRed},
        {"group switched off while its object was inactive",
         [&] {
             group->SetActive(false);
             // Switching off while inactive is the point of this step: by the time the object is
             // active again, the group must no longer count.
             sorting->SetEnabled(false);
             group->SetActive(true);
         },
         kGreen},
        {"group switched on", [&] { sorting->SetEnabled(true); }, kRed},
        {"group destroyed", [&] { world().Destroy(sorting); }, kGreen},
        {"a new group on the middle object",
         [&] { middle->AddComponent<SortingGroup>()->SetSortingOrder(10); }, kRed},
    };
    // A frame is drawn after each step, so the renderers remember the new state before the next
    // change. The trace names the failing step.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_TRUE(SameColor(step.top, Top()));
    }
}

TEST_F(RenderSorting, InactiveAndDisabledRenderersAreNotDrawn) {
    SpriteRenderer* bottom = AddSprite("Bottom", {0, 0, 0}, kRed);
    SpriteRenderer* top = AddSprite("Top", {0, 0, 0}, kGreen);
    top->SetEnabled(false);
    EXPECT_TRUE(SameColor(kRed, Top()));
    // Enabled again so that the inactive object is the one reason for it to be missing from the
    // next frame.
    top->SetEnabled(true);
    bottom->gameObject().SetActive(false);
    top->gameObject().SetActive(false);
    EXPECT_TRUE(SameColor(Color::Black(), Top()));
}

}  // namespace
}  // namespace engine::test

// The enemies' debugging views: the range outline's ellipse, following and pause, and the pack
// label's lines.
#include <gtest/gtest.h>

#include "devtools/enemies/EnemyPackDebugUIView.h"
#include "devtools/enemies/EnemyPackSpawnRadiusDebugView.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using RangeOutline = engine::test::WorldFixture;

// The line renderer is added before the view, so it is already on the object when the view
// arrives; the tests read it back through Line().
EnemyPackSpawnRadiusDebugView& MakeOutline() {
    engine::GameObject* object = engine::GameObject::Create("Outline");
    object->AddComponent<engine::LineRenderer>();
    return *object->AddComponent<EnemyPackSpawnRadiusDebugView>();
}

TEST_F(RangeOutline, TheEllipseIsCentredOnTheFollowedEnemyAndMovesWithIt) {
    EnemyPackSpawnRadiusDebugView& outline = MakeOutline();
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->transform().SetPosition({100.0f, 50.0f, 0.0f});
    // The two sizes are full widths, so the half axes are 5 and 3.75. Thirty-six points lie 10
    // degrees apart: point 0 is at angle 0, (5, 0), and point 9 at 90 degrees, (0, 3.75).
    outline.StartFollowing(&enemy->transform(), 10.0f, 7.5f, {1.0f, 0.0f, 0.0f, 0.2f}, 36);
    const auto& points = outline.Line()->Positions();
    ASSERT_EQ(points.size(), 36u);
    EXPECT_NEAR(points[0].x, 5.0f, 1e-5f);
    EXPECT_NEAR(points[0].y, 0.0f, 1e-5f);
    EXPECT_NEAR(points[9].x, 0.0f, 1e-5f);
    EXPECT_NEAR(points[9].y, 3.75f, 1e-5f);
    EXPECT_TRUE(outline.Line()->Loop());
    // The points are local to the outline, which is why they stay around the origin although the
    // enemy stands at (100, 50); moving the transform moves the whole ring without a redraw.
    EXPECT_FALSE(outline.Line()->UseWorldSpace());
    // No frame has run yet, so StartFollowing itself must place the outline on its target.
    EXPECT_EQ(outline.transform().Position().x, 100.0f);
    enemy->transform().SetPosition({120.0f, 40.0f, 0.0f});
    // Later moves of the enemy are picked up by the frame update, hence the step before the
    // checks.
    StepFrames(1);
    EXPECT_EQ(outline.transform().Position().x, 120.0f);
    EXPECT_EQ(outline.transform().Position().y, 40.0f);
}

TEST_F(RangeOutline, APauseHidesItAndTheLastDrawnColourComesBack) {
    EnemyPackSpawnRadiusDebugView& outline = MakeOutline();
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    outline.StartFollowing(&enemy->transform(), 10.0f, 7.5f, {1.0f, 0.0f, 0.0f, 0.2f}, 36);
    // This colour differs from the one given to StartFollowing, so the checks after the pause can
    // tell which of the two was remembered.
    const engine::Color guard{0.0f, 0.0f, 0.0f, 0.1f};
    outline.DrawEllipseLineRenderer(20.0f, 15.0f, guard, 36);
    outline.SetPause(true);
    EXPECT_FALSE(outline.Line()->Enabled());
    // A pause both disables the line and sets its alpha to zero, so resuming has to undo both.
    EXPECT_EQ(outline.Line()->StartColor().a, 0.0f);
    outline.SetPause(false);
    EXPECT_TRUE(outline.Line()->Enabled());
    EXPECT_EQ(outline.Line()->StartColor(), guard);
    EXPECT_EQ(outline.Line()->EndColor(), guard);
}

TEST_F(RangeOutline, ATakenCopyAfterAPausedUseIsVisibleAndFollowsNothing) {
    EnemyPackSpawnRadiusDebugView& outline = MakeOutline();
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    outline.StartFollowing(&enemy->transform(), 10.0f, 7.5f, {1.0f, 0.0f, 0.0f, 0.2f}, 36);
    outline.SetPause(true);
    // Setup comes straight after the pause with no SetPause(false) between, so it must itself show
    // the line again and drop the old target.
    outline.Setup(WorldTypes::ObjectType::EnemyPackSpawnRadiusDebug);
    EXPECT_TRUE(outline.Line()->Enabled());
    EXPECT_EQ(outline.FollowTarget(), nullptr);
    // Outline and enemy are put in different places: had the old target survived Setup, the step
    // would pull x from 7 to 50.
    outline.transform().SetPosition({7.0f, 8.0f, 0.0f});
    enemy->transform().SetPosition({50.0f, 50.0f, 0.0f});
    StepFrames(1);
    EXPECT_EQ(outline.transform().Position().x, 7.0f);
}

TEST_F(RangeOutline, ThePackLabelListsEachPackAsRoomAndPackNumbers) {
    engine::GameObject* object = engine::GameObject::Create("Label");
    auto* room = engine::GameObject::Create("Room", &object->transform())->AddComponent<engine::ui::Text>();
    auto* ids = engine::GameObject::Create("Ids", &object->transform())->AddComponent<engine::ui::Text>();
    auto* label = object->AddComponent<EnemyPackDebugUIView>();
    // Both texts are wired by hand before Initialize, which writes the room's name into one and
    // the pack lines into the other.
    label->_roomText = room;
    label->_idText = ids;
    using Id = EnemyPackDebugUIView::EnemyPackDataIDType;
    label->Initialize(RoomTypes::RoomType::Room1, {Id::R1ID0, Id::R1ID1});
    EXPECT_EQ(room->GetText(), "Room1");
    EXPECT_EQ(ids->GetText(),
              "<size=80%>R</size>1 <size=80%>ID</size>0\n<size=80%>R</size>1 <size=80%>ID</size>1\n");
    // A pack number of two digits stays whole: R7ID19 gives room 7 and pack 19.
    EXPECT_EQ(EnemyPackDebugUIView::PackLine(Id::R7ID19), "<size=80%>R</size>7 <size=80%>ID</size>19\n");
}

}  // namespace

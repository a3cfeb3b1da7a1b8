// What tells a new player where to go in the first room, from a fresh data folder by a thumb on
// the joystick: the sign at the start whose arrows run to the device, the next sign once the
// zapper is fitted, another when the first part lands in the cargo and the last when the guards
// are down; and the animation events of the real game reaching their targets on the way (the
// footsteps' sound, the cargo bar the device switches on).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "integration/first_room_road.h"
#include "ui/UIGame.h"

namespace {

using banking_test::FirstRoomRoad;

constexpr int kFramesPerSecond = FirstRoomRoad::kFramesPerSecond;
constexpr float kDeviceX = -48.0f;
constexpr float kStartX = 0.0f;

class FirstRoomGuidance : public banking_test::FreshGameTest {
protected:
    FirstRoomGuidance() : FreshGameTest("hoplin-first-room-guidance") {}

    // The signs in their order under their container, which stays active while they come and go.
    static engine::GameObject* Sign(int index) {
        const engine::GameObject* signs = engine::World::Get().Find("Tutorial Texts");
        if (!signs || index >= signs->transform().ChildCount())
            return nullptr;
        return &signs->transform().GetChild(index)->gameObject();
    }
    // The sign that stands shown: active and scaled up.
    static int ShownSign() {
        int shown = -1;
        for (int index = 0; index < 4; ++index) {
            const engine::GameObject* sign = Sign(index);
            if (sign && sign->ActiveInHierarchy() && sign->transform().LocalScale().x > 0.9f)
                shown = shown == -1 ? index : 100;
        }
        return shown;
    }
    static bool FootstepPlayed() {
        for (const auto& record : engine::Audio::Null()->Played())
            if (record.clip.rfind("footstep", 0) == 0)
                return true;
        return false;
    }
    static bool HudShows(UIGameTypes::UIGameComponentsType part) {
        const UIGame* hud = UIGame::Instance();
        return hud && (hud->EnabledGameUI() & static_cast<int>(part)) != 0;
    }
};

TEST_F(FirstRoomGuidance, SignsLeadANewPlayerFromTheStartToTheDeviceTheGuardsAndTheGate) {
    ASSERT_EQ(Field("tutorial"), "open") << Status();
    Step(kFramesPerSecond);
    ASSERT_EQ(ShownSign(), 0) << "the first sign greets the player at the start";
    engine::GameObject* first = Sign(0);
    int arrows = 0;
    for (int child = 0; child < first->transform().ChildCount(); ++child) {
        const engine::Transform* part = first->transform().GetChild(child);
        if (part->gameObject().Name() != "Arrow")
            continue;
        ++arrows;
        const float x = part->Position().x;
        EXPECT_LT(x, kStartX) << "an arrow on the way to the device";
        EXPECT_GT(x, kDeviceX);
    }
    EXPECT_GE(arrows, 2);
    EXPECT_EQ(Field("objective"), "Room0:0/2") << Status();
    EXPECT_EQ(engine::World::Get().Find("Capacity Bar"), nullptr) << "no cargo bar before the zapper";

    ASSERT_NO_FATAL_FAILURE(road_.FitZapperAtTheDevice());
    EXPECT_NE(engine::World::Get().Find("Capacity Bar"), nullptr) << "the fitted zapper brings the cargo bar";
    EXPECT_TRUE(FootstepPlayed()) << "the walk's footstep events play their sound";
    EXPECT_TRUE(HudShows(UIGameTypes::UIGameComponentsType::SlotCapacityUI))
        << "the device's end switches the cargo bar on";
    EXPECT_EQ(ShownSign(), 1) << "the fitted zapper's sign takes over";

    bool sawCarrySign = false;
    for (int round = 0; round < 120 && Field("cargo") != "3/3"; ++round) {
        thumb_.WalkTo(FirstRoomRoad::kGuardGround, 3.0f, 3);
        Step(kFramesPerSecond / 2);
        sawCarrySign = sawCarrySign || ShownSign() == 2;
    }
    ASSERT_EQ(Field("cargo"), "3/3") << Status();
    EXPECT_TRUE(sawCarrySign || ShownSign() == 3) << "the first part in the cargo shows the carry sign";
    ASSERT_TRUE(road_.StepUntil("objective", "Room0:2/2", 60 * kFramesPerSecond)) << Status();
    Step(kFramesPerSecond);
    EXPECT_EQ(ShownSign(), 3) << "the guards are down: the sign points to the gate";
    road_.WalkToTheFurnace();
    ASSERT_TRUE(road_.StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << Status();
    EXPECT_EQ(ShownSign(), -1) << "the end of the tutorial takes the signs away";
}

}  // namespace

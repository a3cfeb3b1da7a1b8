#pragma once

// The farm's panel as a player opens it: a walk to the farm at the third room's upper right,
// where its button shows, and a tap on that button. The roads that buy the farm's upgrades share
// it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "integration/banking_game.h"
#include "integration/mission_claims.h"
#include "integration/thumb_steering.h"
#include "ui/Farm/UIFarm.h"

namespace banking_test {

// Beside the farm, where its buttons show.
inline constexpr Point kByTheFarm{48.0f, 574.0f};

// The open panel; null, with a failure recorded, when the tap did not open it.
inline const UIFarm* OpenTheFarmPanel(BankingGame& game, ThumbSteering& thumb, MissionClaims& claims) {
    thumb.WalkTo(kByTheFarm);
    game.Step(MissionClaims::kFramesPerSecond / 2);
    claims.TapOn("Farm Button");
    EXPECT_EQ(game.StatusField("panel"), "Farm") << game.StatusLine();
    const UIFarm* panel = engine::World::Get().FindObjectOfType<UIFarm>();
    EXPECT_NE(panel, nullptr) << game.StatusLine();
    return panel;
}

}  // namespace banking_test

#pragma once

// The real game scene started directly (no loading scene), ten frames in: every room has
// spawned, the HUD shows and a new player's how-to-play panel is open.
#include "engine/core/SceneManager.h"
#include "support/AgeGate.h"
#include "support/WorldFixture.h"

namespace world_test {

class GameSceneFixture : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BeforeTheScene();
        engine::SceneManager::LoadSceneNow("Game");
        StepFrames(10);
        if (engine::test::AnswerAgeGateThroughItsControls())
            StepFrames(10);
    }

    // What a case needs in place before the scene's objects wake.
    virtual void BeforeTheScene() {}
};

}  // namespace world_test

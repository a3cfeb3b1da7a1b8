// A level gained in the running game is an event the player sees and hears: a burst of sparks
// round the character, its new level rising over its head and the level-up fanfare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "integration/first_room_road.h"
#include "player/PlayerController.h"

namespace {

class LevelUpMoment : public banking_test::FreshGameTest {
protected:
    LevelUpMoment() : FreshGameTest("hoplin-level-up") {}

    static bool ShowsLabel(const std::string& text) {
        std::vector<engine::ui::Text*> labels;
        engine::World::Get().FindObjectsOfType(labels);
        for (const engine::ui::Text* label : labels)
            if (label->GetText().find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(LevelUpMoment, ALevelGainedBurstsRoundTheCharacterShowsTheNewLevelAndPlaysTheFanfare) {
    ASSERT_EQ(Field("level"), "1") << Status();
    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    engine::GameObject* burst = engine::World::Get().Find("Level Up Fx");
    ASSERT_NE(burst, nullptr) << "the character carries its level-up burst";

    player->AddExperience(10);
    Step(2);
    EXPECT_EQ(Field("level"), "1");
    EXPECT_FALSE(burst->GetComponent<engine::ParticleSystem>()->IsPlaying()) << "no level, no burst";

    player->AddExperience(1000);
    Step(2);
    EXPECT_EQ(Field("level"), "2") << Status();
    EXPECT_TRUE(burst->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(Field("last_sound"), "PlayerLevelUp");
    EXPECT_TRUE(ShowsLabel("Level 2!")) << "the new level rises over the character";
}

}  // namespace

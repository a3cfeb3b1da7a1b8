#pragma once

// A finger on the mission panel of the real game: waiting for a mission's row to show it done,
// and claiming it by a tap on the row and one on its reward card's button. The mission roads
// share it, whatever game they drive.
#include <gtest/gtest.h>

#include <string>

#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"

namespace banking_test {

class MissionClaims {
public:
    using ID = MissionTypes::MissionIDType;
    static constexpr int kFramesPerSecond = 60;

    MissionClaims(BankingGame& game, ThumbSteering& thumb) : game_(game), thumb_(thumb) {}

    static MissionUIItemView* Row(ID id) {
        const MissionController* missions = MissionController::Instance();
        return missions ? missions->MissionRow(id) : nullptr;
    }

    // A finger's tap, then a second to let the panels settle.
    void TapAt(const engine::ui::RectTransform& target) { thumb_.PressOn(target, 2, kFramesPerSecond); }
    void TapOn(const char* objectName) {
        engine::GameObject* object = engine::World::Get().Find(objectName);
        ASSERT_NE(object, nullptr) << objectName << ": " << game_.StatusLine();
        ASSERT_TRUE(object->ActiveInHierarchy()) << objectName << " is hidden: " << game_.StatusLine();
        TapAt(*object->GetComponent<engine::ui::RectTransform>());
    }

    void TapButton(const engine::ui::Button* button) {
        ASSERT_NE(button, nullptr) << game_.StatusLine();
        TapAt(*button->gameObject().GetComponent<engine::ui::RectTransform>());
    }

    bool StepUntilCompleted(ID id, int limitFrames) {
        for (int frame = 0; frame < limitFrames; ++frame) {
            const MissionUIItemView* row = Row(id);
            if (row && row->HasCompleted())
                return true;
            game_.Step(1);
        }
        return false;
    }

    // A tap on the done mission's row: the reward lands, its card shows it, a tap on the card's
    // button closes it, and the chain moves on to the next mission.
    void Claim(ID id, ID next) {
        MissionUIItemView* row = Row(id);
        ASSERT_NE(row, nullptr) << game_.StatusLine();
        ASSERT_TRUE(row->HasCompleted()) << game_.StatusLine();
        TapAt(*row->Transform());
        ASSERT_EQ(game_.StatusField("panel"), "Collect")
            << "the claim shows the reward card: " << game_.StatusLine();
        TapOn("collect_ok");
        ASSERT_EQ(game_.StatusField("panel"), "Game") << game_.StatusLine();
        ASSERT_EQ(game_.StatusField("mission"), std::string(engine::EnumName(next))) << game_.StatusLine();
        EXPECT_EQ(Row(id), nullptr) << "the claimed row left the panel";
    }

private:
    BankingGame& game_;
    ThumbSteering& thumb_;
};

}  // namespace banking_test

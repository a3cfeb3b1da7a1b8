// The options panel's developer section as a developer uses it: the options opened from the
// HUD, the section shown by its button, the wallet filled and the mission chain jumped to a room
// by taps; a player's game has no button and no section.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/util/TemporaryFolder.h"
#include "integration/banking_game.h"
#include "integration/hud_checks.h"
#include "integration/thumb_steering.h"

namespace {

using banking_test::BankingGame;
using banking_test::ThumbSteering;

class DeveloperSectionRoad : public ::testing::Test {
protected:
    DeveloperSectionRoad()
        : folder_("hoplin-developer-section"), game_(folder_.Path(), 540, 960), thumb_(game_) {}

    void Start(bool developer) {
        game_.SetDeveloperBuild(developer);
        game_.Start();
        BankingGame::CompleteFirstRoomTutorial();
        game_.Restart();
    }
    void OpenOptions() {
        thumb_.PressOn("hud_options_button", 2);
        ASSERT_EQ(game_.StatusField("panel"), "Options") << game_.StatusLine();
    }
    // Opens the dropdown and taps its entry.
    void Choose(const char* dropdownName, int entry) {
        thumb_.PressOn(dropdownName, 2);
        engine::GameObject* object = engine::World::Get().Find(dropdownName);
        ASSERT_NE(object, nullptr);
        engine::GameObject* item = object->GetComponent<engine::ui::Dropdown>()->ListItem(entry);
        ASSERT_NE(item, nullptr) << dropdownName;
        thumb_.PressOn(*item->GetComponent<engine::ui::RectTransform>(), 2);
    }

    engine::TemporaryFolder folder_;
    BankingGame game_;
    ThumbSteering thumb_;
};

TEST_F(DeveloperSectionRoad, ADeveloperFillsTheWalletAndJumpsTheChainFromTheOptions) {
    Start(true);
    EXPECT_EQ(game_.StatusField("dev"), "on");
    OpenOptions();
    EXPECT_EQ(game_.StatusField("devsection"), "hidden");
    thumb_.PressOn("dev_section_button", 2);
    EXPECT_EQ(game_.StatusField("devsection"), "shown");
    hud_checks::KeepScreenshot("options_developer_section");

    const std::string banked = game_.StatusField("banked");
    thumb_.PressOn("dev_add_currency", 2);
    EXPECT_NE(game_.StatusField("banked"), banked);
    EXPECT_EQ(game_.StatusField("panel"), "Game") << game_.StatusLine();

    // The panel opens with the section hidden again.
    game_.Step(60);
    OpenOptions();
    EXPECT_EQ(game_.StatusField("devsection"), "hidden");
    thumb_.PressOn("dev_section_button", 2);
    const std::string mission = game_.StatusField("mission");
    Choose("dev_complete_room", 3);
    thumb_.PressOn("dev_complete", 2);
    EXPECT_NE(game_.StatusField("mission"), mission) << game_.StatusLine();
    EXPECT_EQ(game_.StatusField("panel"), "Game");
}

TEST_F(DeveloperSectionRoad, APlayersOptionsHaveNoDeveloperSection) {
    Start(false);
    EXPECT_EQ(game_.StatusField("dev"), "off");
    OpenOptions();
    // Only active objects are found: the button is not there.
    EXPECT_EQ(engine::World::Get().Find("dev_section_button"), nullptr);
    EXPECT_EQ(game_.StatusField("devsection"), "hidden");
}

}  // namespace

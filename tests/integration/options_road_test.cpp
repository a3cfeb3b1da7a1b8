// The options panel as a player who has finished the first room uses it: opened from the HUD's
// button, music switched off, the hand of the layout switched twice, the language changed
// through the list and its confirm, and everything still as chosen after a restart. With
// HOPLIN_SCREENSHOT_DIR set the panel is kept as a picture in both languages.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/hud_checks.h"
#include "integration/thumb_steering.h"

namespace {

using banking_test::BankingGame;
using banking_test::ThumbSteering;

// The label's words, without the size tag a localised text comes in.
std::string LabelOf(const char* objectName, const char* childPath = nullptr) {
    engine::GameObject* object = engine::World::Get().Find(objectName);
    if (object && childPath) {
        engine::Transform* child = object->transform().Find(childPath);
        object = child ? &child->gameObject() : nullptr;
    }
    const engine::ui::Text* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    if (!text)
        return "<no label " + std::string(objectName) + ">";
    std::string words = text->GetText();
    if (words.starts_with("<size=") && words.ends_with("</size>"))
        words = words.substr(words.find('>') + 1, words.size() - words.find('>') - 1 - 7);
    return words;
}

engine::ui::RectTransform* RectOf(const char* objectName) {
    engine::GameObject* object = engine::World::Get().Find(objectName);
    return object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
}

class OptionsRoad : public ::testing::Test {
protected:
    OptionsRoad() : folder_("hoplin-options-road"), game_(folder_.Path(), 540, 960), thumb_(game_) {}

    void SetUp() override {
        game_.Start();
        BankingGame::CompleteFirstRoomTutorial();
        game_.Restart();
    }

    void OpenOptions() {
        thumb_.PressOn("hud_options_button", 2);
        ASSERT_EQ(game_.StatusField("panel"), "Options") << game_.StatusLine();
    }

    engine::TemporaryFolder folder_;
    BankingGame game_;
    ThumbSteering thumb_;
};

TEST_F(OptionsRoad, SettingsApplyAtOnceRelabelTheGameAndSurviveARestart) {
    OpenOptions();
    hud_checks::KeepScreenshot("options_en");
    EXPECT_EQ(LabelOf("options_music_label"), "Music");
    EXPECT_EQ(game_.StatusField("music").find(":muted"), std::string::npos) << game_.StatusLine();

    thumb_.PressOn("options_music_toggle", 2);
    EXPECT_NE(game_.StatusField("music").find(":muted"), std::string::npos) << game_.StatusLine();

    // The layout is a function of the switch: left hand mirrors the upgrade button, right hand
    // puts it back where the scene placed it.
    engine::ui::RectTransform* upgrade = RectOf("Player Upgrade Button");
    ASSERT_NE(upgrade, nullptr);
    const float rightHandX = upgrade->AnchoredPosition().x;
    thumb_.PressOn("options_right_hand_toggle", 2);
    EXPECT_FLOAT_EQ(upgrade->AnchoredPosition().x, -rightHandX);
    EXPECT_FLOAT_EQ(upgrade->AnchorMin().x, 0.0f);
    thumb_.PressOn("options_right_hand_toggle", 2);
    EXPECT_FLOAT_EQ(upgrade->AnchoredPosition().x, rightHandX);
    EXPECT_FLOAT_EQ(upgrade->AnchorMin().x, 1.0f);

    const std::string englishCargo = LabelOf("Capacity Bar", "Label");
    thumb_.PressOn("options_language_value", 2);
    ASSERT_EQ(game_.StatusField("panel"), "Language") << game_.StatusLine();
    thumb_.PressOn("language_ChangeLanguageToFR", 2);
    ASSERT_EQ(game_.StatusField("panel"), "Confirm") << game_.StatusLine();
    thumb_.PressOn("confirm_yes", 2);
    EXPECT_EQ(game_.StatusField("language"), "FR") << game_.StatusLine();
    // The HUD's labels follow at once, without a reload.
    EXPECT_EQ(LabelOf("Player Upgrade Button", "Label"), "Améliorations");
    EXPECT_EQ(LabelOf("hud_options_label"), "Options");
    // So does the cargo bar, which writes its label from code.
    const std::string frenchCargo = LabelOf("Capacity Bar", "Label");
    EXPECT_NE(frenchCargo, englishCargo);

    OpenOptions();
    EXPECT_EQ(LabelOf("options_music_label"), "Musique");
    EXPECT_EQ(LabelOf("options_language_label"), "Langue");
    EXPECT_EQ(LabelOf("options_language_value_text"), "Français");
    hud_checks::KeepScreenshot("options_fr");
    thumb_.PressOn("options_close", 2);
    EXPECT_EQ(game_.StatusField("panel"), "Game") << game_.StatusLine();
    game_.Step(120);

    game_.Restart();
    EXPECT_EQ(game_.StatusField("language"), "FR") << game_.StatusLine();
    EXPECT_NE(game_.StatusField("music").find(":muted"), std::string::npos) << game_.StatusLine();
    EXPECT_EQ(LabelOf("Player Upgrade Button", "Label"), "Améliorations");
    EXPECT_EQ(LabelOf("Capacity Bar", "Label"), frenchCargo) << "the switch wrote what a French start writes";
    const SaveGameData& saved = SaveGameController::Instance()->SaveGameData();
    EXPECT_FALSE(saved.BackgroundMusicEnabled);
    EXPECT_TRUE(saved.RightHandGameplayUIEnabled);
    EXPECT_FLOAT_EQ(RectOf("Player Upgrade Button")->AnchoredPosition().x, rightHandX);
}

}  // namespace

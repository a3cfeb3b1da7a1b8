// The options panel's developer section: only a developer build has the button that shows it;
// scrolling to it shows the stored rooms in its dropdowns without running their change handlers.
#include <gtest/gtest.h>

#include <string>

#include "devtools/DeveloperMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/util/LogCapture.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"
#include "ui/Options/UIOptionsDeveloperSection.h"

namespace {

// The section lies 640 below the content's origin, which is the distance the scrolling test
// expects the content to move. The ids tie the section's fields to these objects.
constexpr const char* kSectionScene = R"({"objects": [
  {"name": "SaveGameController", "components": [{"type": "SaveGameController"}]},
  {"id": "content", "name": "Content", "components": [{"type": "RectTransform"}], "children": [
    {"id": "button", "name": "Developer"},
    {"id": "section", "name": "Section", "components": [
        {"type": "RectTransform", "fields": {"AnchoredPosition": {"x": 0, "y": -640}}}], "children": [
      {"id": "progression", "name": "Progression", "components": [{"type": "RectTransform"}, {"type": "Dropdown"}]},
      {"id": "teleport", "name": "Teleport", "components": [{"type": "RectTransform"}, {"type": "Dropdown"}]}]}]},
  {"id": "options", "name": "Options", "components": [{"type": "UIOptionsDeveloperSection", "fields": {
      "_devSectionRectTransform": "section", "_containerTransform": "content", "_devSectionButton": "button",
      "_roomProgressionDropDown": "progression", "_roomTeleportDropDown": "teleport"}}]}]})";

class OptionsDeveloperSection : public engine::test::WorldFixture {
protected:
    // The developer switch is not among the settings the base fixture resets, so it is turned off
    // here; otherwise it would stay on for later cases in the same process.
    void TearDown() override {
        DeveloperMode::SetOn(false);
        WorldFixture::TearDown();
    }
    // The mode is set before the scene loads because the tests read the button's state right after
    // loading, without stepping a frame.
    UIOptionsDeveloperSection& Load(bool developer) {
        DeveloperMode::SetOn(developer);
        LoadSceneText("Options", kSectionScene);
        return *engine::World::Get().FindObjectOfType<UIOptionsDeveloperSection>(true);
    }
};

TEST_F(OptionsDeveloperSection, APlayersGameHasNoButtonAndRefusesToShowTheSection) {
    UIOptionsDeveloperSection& section = Load(false);
    EXPECT_FALSE(section._devSectionButton->ActiveSelf());
    engine::LogCapture log;
    // Called directly, past the hidden button, so the method itself has to refuse.
    section.ShowDevSection();
    EXPECT_FALSE(section.DevSectionShown());
}

TEST_F(OptionsDeveloperSection, ScrollingToItShowsTheStoredRoomsWithoutRunningTheHandlers) {
    UIOptionsDeveloperSection& section = Load(true);
    EXPECT_TRUE(section._devSectionButton->ActiveSelf());
    EXPECT_FALSE(section.DevSectionShown());
    // Stored after the scene has loaded, so the dropdown can only show this room if showing the
    // section reads the save data again.
    SaveGameController::SavedWorld()->ProgressionRoom = RoomTypes::RoomType::Room4;
    int changes = 0;
    // Added after loading, so the counter sees only changes reported from here on.
    section._roomProgressionDropDown->onValueChanged.AddListener([&](int) { ++changes; });
    section._roomTeleportDropDown->onValueChanged.AddListener([&](int) { ++changes; });
    // Nine options make index 4 valid, so the value checked below is not cut down to the end of
    // the list.
    ASSERT_EQ(section._roomProgressionDropDown->Options().size(), 9u);
    engine::LogCapture log;  // no character: the teleport dropdown keeps its room
    section.ShowDevSection();
    EXPECT_TRUE(section.DevSectionShown());
    // Room4 is expected at index 4, while the counter stays at 0: the value must be set without
    // telling the listeners.
    EXPECT_EQ(section._roomProgressionDropDown->Value(), 4);
    EXPECT_EQ(changes, 0);
    // The content scrolls to the section after a short wait.
    StepSeconds(1.0f);
    // The section's -640 with its sign turned: moving the content up by that much brings the
    // section to the top.
    EXPECT_FLOAT_EQ(section._containerTransform->AnchoredPosition().y, 640.0f);
    section.HideDevSection();
    EXPECT_FALSE(section.DevSectionShown());
}

}  // namespace

// The default how-to-play panel speaks every language of the text table: its labels' ids have
// a text in each, and its practice page shows the saved language's objective, coloured.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "foundation/assets/AssetController.h"
#include "panel_fixture.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/Tutorial/UITutorialPage.h"

namespace {

using Language = UIOptionsTypes::LanguageType;

// Both ends are inclusive, so the loop below checks nine ids.
constexpr int kFirstTextId = 1300;
constexpr int kLastTextId = 1308;
constexpr int kObjectiveTextId = 1302;

class HowToPlayTexts : public PanelScene {};

TEST_F(HowToPlayTexts, EveryLanguageHasThePanelsTextsAndThePracticeObjectiveShowsIt) {
    const HoplinGameDataAsset& texts = AssetController::Instance()->HoplinGameDataAsset;
    UITutorial* panel = engine::World::Get().FindObjectOfType<UITutorial>();
    ASSERT_NE(panel, nullptr) << "the panel is on the stack's canvas";
    for (const Language language : {Language::EN, Language::ZH_TW, Language::ZH_CN, Language::FR,
                                    Language::ES, Language::DE, Language::JP, Language::KR}) {
        SCOPED_TRACE(std::string(engine::EnumName(language)));
        for (int id = kFirstTextId; id <= kLastTextId; ++id)
            EXPECT_FALSE(texts.GetText(id, language).empty()) << "text " << id;

        // The language goes into the save data before the page is opened and its objective
        // refreshed, so each pass must show the new language and not the one of the pass before.
        SaveGameController::Instance()->SaveGameData().LanguageType = language;
        panel->FirstTutorialPage();
        UITutorialPage* practice = panel->CurrentPage();
        ASSERT_NE(practice, nullptr);
        practice->UpdateObjectiveText();
        const std::string shown = practice->ObjectiveTextLabel()->GetText();
        const std::string format = texts.GetText(kObjectiveTextId, language);
        // Keeps the words in front of the first placeholder: "Collect {0}" would give "Collect". A
        // text without " {" is kept whole, because find then returns npos.
        const std::string before = format.substr(0, format.find(" {"));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(shown.rfind(before, 0), 0u) << shown;
        // The space belongs inside the colour tag, in front of the number.
        EXPECT_NE(shown.find("<color=green> 1.5</color>"), std::string::npos) << shown;
    }
}

}  // namespace

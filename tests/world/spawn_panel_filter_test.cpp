// Which object records may spawn over the panel on top of the stack, on the real game scene.
#include <gtest/gtest.h>

#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"
#include "world/game_scene_fixture.h"
#include "world/objects/ObjectAsset.h"
#include "world/spawning/SpawnController.h"

namespace {

using Panels = SpawnTypes::ObjectSpawnUI;

// Builds a record with only the two fields the panel filter is tested on; the page list matters
// for the tutorial panel.
ObjectData Record(Panels panels, std::vector<int> pages = {}) {
    ObjectData record;
    record.ObjectSpawnUI = panels;
    record.TutorialPageList = std::move(pages);
    return record;
}

class SpawnPanelFilter : public world_test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        spawner = SpawnController::Instance();
        // Fatal checks, since the test uses both controllers without looking again.
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(UIController::Instance(), nullptr);
    }

    SpawnController* spawner = nullptr;
};

TEST_F(SpawnPanelFilter, TheHowToPlayPagesAndTheHudEachLetThroughTheirOwnRecords) {
    // A new player starts under the how-to-play panel, on its first page.
    ASSERT_EQ(UIController::Instance()->ActiveUI(), UITypes::UIType::Tutorial);
    // The panel's index counts from 0 and the records' pages from 1, so index 0 matches a record
    // listing page 1.
    const int page = UIController::Instance()->GetUITutorial()->CurrentTutorialPageIndex() + 1;
    EXPECT_TRUE(spawner->CanSpawnObjectInCurrentUI(Record(Panels::All)));
    EXPECT_TRUE(spawner->CanSpawnObjectInCurrentUI(Record(Panels::Tutorial, {page})));
    // The right panel is not enough: a record for the following page is held back until that page
    // shows.
    EXPECT_FALSE(spawner->CanSpawnObjectInCurrentUI(Record(Panels::Tutorial, {page + 1})));
    EXPECT_FALSE(spawner->CanSpawnObjectInCurrentUI(Record(Panels::Game)));

    // The frames give the panel time to go and the HUD to become the active one, which the next
    // check confirms before the filter is asked again.
    UIController::Instance()->GetUITutorial()->Hide(false);
    StepFrames(30);
    ASSERT_EQ(UIController::Instance()->ActiveUI(), UITypes::UIType::Game);
    EXPECT_TRUE(spawner->CanSpawnObjectInCurrentUI(Record(Panels::Game)));
    EXPECT_FALSE(spawner->CanSpawnObjectInCurrentUI(Record(Panels::Tutorial)));
    EXPECT_FALSE(spawner->CanSpawnObjectInCurrentUI(Record(Panels::MainMenu))) << "never consulted";
}

}  // namespace

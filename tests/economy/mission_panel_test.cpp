// The HUD's mission panel: a row's text, reward, blink and claim tap; the panel's toggle, its
// tweens and the claim dot as mission states change.
#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyController.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "economy/Missions/MissionUIPanelView.h"
#include "economy/Missions/NotifyDotView.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "mission_rows.h"
#include "support/WorldFixture.h"

namespace {

using ID = MissionTypes::MissionIDType;
using Kind = MissionCompleteCondition::ConditionType;
using CurrencyType = CurrencyTypes::CurrencyType;
using PackId = HoplinGameDataKeys::EnemyPackDataIDType;

// Component fields refer to objects by id. The order of children matters to the tests: Rows has to
// stay the last child of Panel, because RowsHeight reads the last one, and under Row the
// Description Panel and the Reward Plate have to keep the indices 1 and 2. The dot starts
// inactive, so finding it takes a search that includes inactive objects.
constexpr const char* kScene = R"({"objects": [
  {"id": "panel", "name": "Panel", "components": [{"type": "RectTransform"}, {"type": "MissionUIPanelView", "fields": {
     "_lightImage": "light", "_buttonImage": "toggle", "_dropDownImageSprite": "Down", "_collapseImageSprite": "Up",
     "_missionContainerTransform": "rows", "_missionContainerCanvasGroup": "rows", "_notifyDot": "dot",
     "_missionNewInfoColor": {"r": 1, "g": 0.8, "b": 0.3, "a": 1}}}],
   "children": [
     {"id": "light", "name": "Light", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
     {"id": "toggle", "name": "Toggle", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
     {"id": "dot", "name": "Dot", "active": false, "components": [{"type": "RectTransform"}, {"type": "NotifyDotView"}]},
     {"id": "rows", "name": "Rows", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]},
  {"id": "row", "name": "Row", "components": [{"type": "RectTransform"}, {"type": "Image"},
     {"type": "Button"}, {"type": "MissionUIItemView", "fields": {
     "_missionDescriptionText": "description", "_missionItemButton": "row", "_imageButtonImage": "highlight",
     "_missionIconImage": "icon", "_rewardImage": "reward_icon", "_rewardText": "reward_text",
     "_rewardGroup": "reward_plate", "_descriptionPanel": "description_panel"}}],
   "children": [
     {"id": "highlight", "name": "Highlight", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
     {"id": "description_panel", "name": "Description Panel", "components": [{"type": "RectTransform"}], "children": [
       {"id": "icon", "name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
       {"id": "description", "name": "Description", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
     {"id": "reward_plate", "name": "Reward Plate", "components": [{"type": "RectTransform"}]},
     {"id": "reward_icon", "name": "Reward Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
     {"id": "reward_text", "name": "Reward Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}
]})";

using mission_test::Amount;

// A row that reads the first mission's description.
MissionData Row(Kind kind, int count = 1) {
    // The qualified name is needed: a plain Row would call this function again.
    MissionData row = mission_test::Row(kind, count);
    // Text 900 is the one the tests look up themselves to build the expected label.
    row.MissionDescriptionID = 900;
    return row;
}

// Stands on WorldFixture directly and not on the shared mission fixture, since it loads a scene
// and then creates the save, tables, wallet and controller on top of it. It keeps plain pointers
// to these and to the scene's panel, row and dot.
class MissionPanelTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        LoadSceneText("MissionPanel", kScene);
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        assets = engine::GameObject::Create("Assets")->AddComponent<AssetController>();
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        missions = engine::GameObject::Create("Missions")->AddComponent<MissionController>();
        panelObject = engine::World::Get().Find("Panel");
        // Checked before the next line goes through the pointer. A fatal failure in SetUp also
        // keeps GoogleTest from running the test body.
        ASSERT_NE(panelObject, nullptr);
        panel = panelObject->GetComponent<MissionUIPanelView>();
        row = engine::World::Get().Find("Row")->GetComponent<MissionUIItemView>();
        // The true argument includes inactive objects; the scene creates the dot inactive.
        dot = engine::World::Get().Find("Panel")->GetComponentInChildren<NotifyDotView>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(dot, nullptr);
        // Links the controller to the panel by hand. Through this link a report to the controller
        // can open the panel and show the dot without the test touching the panel.
        missions->_missionUIPanelView = panelObject;
        table = assets->MissionAsset();
        // Pins the language, because the texts and the sizing of the labels depend on it.
        save->SaveGameData().LanguageType = UIOptionsTypes::LanguageType::EN;
    }

    WorldData& World() { return save->SaveGameData().WorldData; }
    // Looked up anew at each use, so that no test holds a record across a claim or a MakeCurrent,
    // both of which change the list.
    MissionSaveData* Record(ID id) { return World().GetCurrentMissionSaveData(id); }
    void MakeCurrent(std::initializer_list<ID> ids) { mission_test::MakeCurrent(World(), *missions, ids); }
    std::string Text(int id) const { return assets->HoplinGameDataAsset.GetText(id); }
    // What a label shows of the text, sized for the language.
    std::string Shown(const std::string& text) const {
        return assets->HoplinGameDataAsset.LabelTextFor(text, true).text;
    }
    // Takes the vertical scale of the last child, Rows: 0 is closed, 1 is fully open, and values
    // between occur while a tween runs.
    float RowsHeight() const { return panelObject->transform().Children().back()->LocalScale().y; }
    std::string ToggleSprite() const {
        return engine::World::Get().Find("Toggle")->GetComponent<engine::ui::Image>()->SpriteName();
    }
    // Half a second is enough for a show or hide tween to reach its end, so heights read
    // afterwards are final.
    void SettlePanel() { StepSeconds(0.5f); }

    SaveGameController* save = nullptr;
    AssetController* assets = nullptr;
    CurrencyController* wallet = nullptr;
    MissionController* missions = nullptr;
    MissionAsset* table = nullptr;
    engine::GameObject* panelObject = nullptr;
    MissionUIPanelView* panel = nullptr;
    MissionUIItemView* row = nullptr;
    NotifyDotView* dot = nullptr;
};

// Walks one row through its states: progress, finished, claimed. Set-up is repeated after the
// reports, because it is the step that reads the record and refreshes the label.
TEST_F(MissionPanelTest, ARowShowsProgressThenBlinksWhenDoneAndATapClaimsOnce) {
    MissionData kill = Row(Kind::KillEnemies, 2);
    kill.CompleteCondition.ConditionEnemyIDList = {PackId::R1ID0};
    table->SetMissionData(ID::ID50, kill);
    // The row that follows ID50 by id plus one; the tap further down claims ID50 and moves the
    // chain here.
    table->SetMissionData(ID::ID51, Row(Kind::AnyPlayerUpgrade));
    MakeCurrent({ID::ID50});

    row->SetupMissionItem(ID::ID50);
    EXPECT_EQ(row->DescriptionText(), Shown(Text(900) + "<br>(0/2)"));
    EXPECT_FALSE(row->Blinking());
    // 25 is the reward from the shared Row helper, run through the formatter the label is expected
    // to use.
    EXPECT_EQ(row->RewardText(), FormatStringExtension::FormatToFourCharString(25.0, true));

    missions->CheckAndAddObjective(PackId::R1ID0);
    row->SetupMissionItem(ID::ID50);
    EXPECT_EQ(row->DescriptionText(), Shown(Text(900) + "<br>(1/2)"));
    missions->CheckAndAddObjective(PackId::R1ID0);
    ASSERT_TRUE(Record(ID::ID50)->IsCompleted);
    EXPECT_FALSE(row->HasCompleted()) << "the sound of a finished mission is still to play";
    // This set-up is the first to see the completed record. It turns HasCompleted on, starts the
    // blink and replaces the progress text.
    row->SetupMissionItem(ID::ID50);
    EXPECT_TRUE(row->HasCompleted());
    EXPECT_TRUE(row->Blinking());
    // Without this check an empty text would let the comparison below pass on a blank label.
    ASSERT_FALSE(Text(MissionUIItemView::kCompletedTextId).empty());
    EXPECT_EQ(row->DescriptionText(), Shown(Text(MissionUIItemView::kCompletedTextId)));
    row->SetupMissionItem(ID::ID50);
    EXPECT_TRUE(row->Blinking()) << "a second set-up keeps the one blink";

    row->OnClickButton();
    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::AcornCurrency), 25.0f);
    EXPECT_EQ(missions->CurrentMissionType(), std::vector<ID>{ID::ID51});
    // The row is still set up for ID50, which is no longer current. The second tap must neither
    // pay again nor claim ID51, now in its place.
    row->OnClickButton();
    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::AcornCurrency), 25.0f) << "claimed once";

    // Stopping the blink must also leave the highlight fully transparent; if only the animation
    // stopped, the row could stay lit at whatever alpha it had reached.
    row->EnableBlink(false);
    EXPECT_FALSE(row->Blinking());
    const engine::Color off =
        engine::World::Get().Find("Highlight")->GetComponent<engine::ui::Image>()->GetColor();
    EXPECT_FLOAT_EQ(off.a, 0.0f);
}

TEST_F(MissionPanelTest, EveryRequiredCurrencyShowsItsOwnPairStartingAtZero) {
    MissionData earn = Row(Kind::EarnCurrency);
    // The pairs in the label appear in the order of this list, acorns first and then cheese.
    earn.CompleteCondition.ConditionCurrencyValue = {{CurrencyType::AcornCurrency, 100.0f},
                                                     {CurrencyType::YellowCheeseCurrency, 50.0f}};
    table->SetMissionData(ID::ID60, earn);
    MakeCurrent({ID::ID60});

    // Nothing has been earned yet, so both pairs must start at 0 from the requirement alone.
    row->SetupMissionItem(ID::ID60);
    EXPECT_EQ(row->DescriptionText(), Shown(Text(900) + "<br>(0/100)<br>(0/50)"));

    // Only the acorn pair moves, to 30 of 100. The cheese pair keeps its 0 although acorns now
    // have an earned amount.
    missions->CheckAndAddObjective(Amount(CurrencyType::AcornCurrency, 30.0f));
    row->SetupMissionItem(ID::ID60);
    EXPECT_EQ(row->DescriptionText(), Shown(Text(900) + "<br>(30/100)<br>(0/50)"));
}

TEST_F(MissionPanelTest, AWaitingRowHidesItsDescriptionAndAnUnlockRowSaysSo) {
    MissionData wait = Row(Kind::None);
    // The helper has already filled in 25 acorns as the reward, and they stay in the row. The type
    // None has to decide what is shown, not the leftover currency.
    wait.RewardType = MissionData::MissionRewardType::None;
    table->SetMissionData(ID::WAITFORNEXTUPDATE, wait);
    MakeCurrent({ID::WAITFORNEXTUPDATE});

    row->SetupMissionItem(ID::WAITFORNEXTUPDATE);
    // Child 1 is the Description Panel and child 2, read below, the Reward Plate, counted from 0
    // in the scene text.
    EXPECT_FALSE(engine::World::Get().Find("Row")->transform().Children()[1]->gameObject().ActiveSelf());
    EXPECT_EQ(row->RewardText(), MissionUIItemView::kUnlockText);
    EXPECT_FALSE(engine::World::Get().Find("Row")->transform().Children()[2]->gameObject().ActiveSelf())
        << "no currency plate without a currency";
}

// Separates the panel's logical state from its tween. The state and the arrow flip with each
// click, while a click during a running tween starts no other, so the two can disagree for a
// while.
TEST_F(MissionPanelTest, TheToggleDuringATweenFlipsItsStateButStartsNoSecondTween) {
    EXPECT_FALSE(panel->PanelShown());
    EXPECT_FLOAT_EQ(RowsHeight(), 0.0f);
    EXPECT_EQ(ToggleSprite(), "Down");

    panel->onClickShowPanel();
    EXPECT_TRUE(panel->PanelShown());
    EXPECT_TRUE(panel->Animating());
    EXPECT_EQ(ToggleSprite(), "Up");
    // Comes while the show tween runs: the state turns to hidden and the arrow to Down, yet the
    // height still goes on to 1.
    panel->onClickShowPanel();
    EXPECT_FALSE(panel->PanelShown());
    EXPECT_EQ(ToggleSprite(), "Down");
    SettlePanel();
    EXPECT_NEAR(RowsHeight(), 1.0f, 1e-3f) << "the show tween ran on alone";

    // The state is hidden while the rows stand open, so this click brings both back in line as
    // shown. The next one, after the tween has settled, closes the panel for real.
    panel->onClickShowPanel();
    SettlePanel();
    panel->onClickShowPanel();
    SettlePanel();
    EXPECT_FALSE(panel->PanelShown());
    EXPECT_NEAR(RowsHeight(), 0.0f, 1e-3f);
}

// Takes the panel through news, a waiting reward and a quiet refresh. The panel is closed by hand
// in between, to show that a waiting reward opens it again by itself.
TEST_F(MissionPanelTest, TheDotShowsWhileARewardWaitsAndAQuietChangeLeavesTheOpenPanelAlone) {
    table->SetMissionData(ID::ID70, Row(Kind::AnyPlayerUpgrade));
    table->SetMissionData(ID::ID71, Row(Kind::MiscCount, 3));
    MakeCurrent({ID::ID70});
    panel->updateMissionUI();  // as a new row does
    EXPECT_TRUE(panel->PanelShown()) << "news opens the panel";
    EXPECT_FALSE(dot->Shown());
    const engine::Color light =
        engine::World::Get().Find("Light")->GetComponent<engine::ui::Image>()->GetColor();
    // 0.8 is the green part of _missionNewInfoColor in the scene.
    EXPECT_FLOAT_EQ(light.g, 0.8f) << "the light takes the news colour";
    SettlePanel();

    // Closes the panel. The settling before it matters, because a click during a tween flips the
    // state without starting a tween.
    panel->onClickShowPanel();
    SettlePanel();
    ASSERT_FALSE(panel->PanelShown());
    // One report completes ID70, which counts to 1. It goes to the controller, so the dot and the
    // open panel are the result of the link made in SetUp.
    missions->CheckAndAddObjective(Kind::AnyPlayerUpgrade);
    EXPECT_TRUE(dot->Shown()) << "a reward waits";
    EXPECT_TRUE(panel->PanelShown());

    // The chain moves on to ID71 with 0 of 3, which leaves nothing to claim.
    missions->ClaimMissionReward(ID::ID70);
    // Lets any tween started by the claim run out, so that Animating below speaks for the refresh
    // alone.
    SettlePanel();
    panel->updateMissionUI();
    EXPECT_FALSE(dot->Shown());
    EXPECT_TRUE(panel->PanelShown());
    EXPECT_FALSE(panel->Animating()) << "nothing to claim and already open: no tween";
    EXPECT_FALSE(panel->NewInfo());
}

}  // namespace

// The upgrade panel in the running game, as a player reaches it: from a save with banked acorns,
// a tap on the HUD's upgrade button opens the panel, a tap on a row's price buys the level (the
// wallet, the saved level, the character's stat and the badge change), and the back key closes it.
#include <gtest/gtest.h>

#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/Application.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Files.h"
#include "foundation/audio/AudioController.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/UIGame.h"
#include "ui/UIPlayerUpgrade.h"
#include "world/WorldController.h"

namespace {

// Starts a headless game from a save written just beforehand, buys one upgrade through pointer
// input, and checks the result in the status line, the live objects and finally the save file on
// disk. The fixture writes the save, loads the start scene and steps until play begins, so the
// test body starts on a settled HUD. Input is scripted against the engine's frame counter and
// takes effect only as frames are stepped, which is why each tap or back press also advances the
// game. The game is shut down before the file is read back.
constexpr int kFrameLimit = 60 * 60;
// Cargo slots level 1 costs 120 acorns in the built-in table: the whole balance.
constexpr float kBankedAcorns = 120.0f;

using Kind = HoplinGameDataKeys::PlayerUpgradeType;

class UpgradePanelRun : public ::testing::Test {
protected:
    // The save has to be on disk before the scene loads, since loading is what brings the balance
    // and the finished tutorial into play. Stepping then stops at the first playing frame or after
    // 3600 frames, and reaching that limit fails the setup with the status line as its message.
    void SetUp() override {
        SaveGameData saved;
        saved.Version = std::string(kApplicationVersion);
        saved.SaveDataVersion = "1";
        Currency acorns;
        acorns.Value = kBankedAcorns;
        // Only the amount is set; the currency type keeps its default, which the status line later
        // reports as AcornCurrency.
        saved.CurrencySaveData = {acorns};
        TutorialSaveData firstRoom;
        firstRoom.TutorialCompleted = true;
        saved.WorldData.TutorialDataList = {firstRoom};
        ASSERT_TRUE(engine::WriteTextFile(SaveGameController::SaveFilePath(), StampedSaveFileText(saved)));

        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        while (frames < kFrameLimit && !Playing()) {
            Step(1);
            ++frames;
        }
        ASSERT_LT(frames, kFrameLimit) << app_->StatusLine();
        Step(30);
    }

    // A playing world is not enough: the loading controller must be gone as well, or taps could
    // come while loading is still under way.
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            game_.Step();
        }
    }
    std::string Status() const { return app_->StatusLine(); }

    // A finger on the middle of the rectangle for two frames, then a second to let it settle.
    void Tap(const engine::ui::RectTransform& target) {
        const engine::RectF area = engine::ui::ScreenRectOf(target);
        const engine::Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
        // Script entries carry absolute frame numbers, so they are counted from the current one.
        // At frame 200 the finger goes down on 201 and lifts on 203, and the 60 steps run on to
        // frame 260.
        const std::int64_t frame = engine::Time::FrameCount() + 1;
        engine::Input::SetScript({{frame, {engine::InputEventKind::PointerDown, 0, at}},
                                  {frame + 2, {engine::InputEventKind::PointerUp, 0, at}}});
        Step(60);
    }
    void PressBack() {
        engine::Input::SetScript({{engine::Time::FrameCount() + 1, {engine::InputEventKind::Back, 0, {}}}});
        Step(60);
    }
    static engine::ui::RectTransform& Rect(engine::GameObject* object) {
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<engine::ui::RectTransform>();
    }
    static UIPlayerUpgradeItem* Row(Kind kind) {
        const auto* panel = engine::World::Get().FindObjectOfType<UIPlayerUpgrade>();
        // Without an open panel the loop runs over an empty list, so the caller gets null just as
        // for a kind that has no row.
        for (const auto& row : panel ? panel->ItemList() : std::vector<engine::Ref<UIPlayerUpgradeItem>>{}) {
            if (row && row->UpgradeType() == kind) {
                return row.Get();
            }
        }
        return nullptr;
    }

    bench::HeadlessGame game_;
    // Declared after game_ because members initialise in declaration order and this pointer is
    // taken from it.
    engine::Application* app_ = &game_.app();
};

TEST_F(UpgradePanelRun, ATapOpensThePanelATapBuysALevelAndItsCloseButtonClosesIt) {
    // The leading space ties the match to the start of a field, so a longer key ending in the same
    // word cannot match.
    EXPECT_NE(Status().find(" panel=Game"), std::string::npos) << Status();
    ASSERT_NE(UIGame::Instance(), nullptr);
    EXPECT_TRUE(UIGame::Instance()->PlayerUpgradeNotifyShown()) << "the banked acorns buy a level";

    Tap(Rect(engine::World::Get().Find("Player Upgrade Button")));
    ASSERT_NE(Status().find(" panel=PlayerUpgrades"), std::string::npos) << Status();
    UIPlayerUpgradeItem* cargo = Row(Kind::SlotCapacity);
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->LevelText(), "Level 0 / 10");
    ASSERT_TRUE(cargo->PurchaseClickable()) << "a balance equal to the price buys";

    const PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    // Read before the purchase so that the later check compares against this character's own
    // capacity, not a fixed number.
    const int slots = player->MaxSlotCapacity();

    // The last_sound field names a sound but cannot show that it played twice; the counter's
    // difference across the tap can.
    const int soundsBefore = AudioController::Instance()->SoundEffectsPlayed();
    Tap(Rect(&cargo->PurchaseButton()->gameObject()));
    EXPECT_NE(Status().find(" banked=AcornCurrency:0"), std::string::npos) << Status();
    EXPECT_NE(Status().find(" last_sound=UpgradeButton"), std::string::npos)
        << "a purchase is heard: " << Status();
    EXPECT_EQ(AudioController::Instance()->SoundEffectsPlayed() - soundsBefore, 1)
        << "the purchase is heard once";
    EXPECT_EQ(SaveGameController::Instance()->SaveGameData().GetPlayerUpgrade(Kind::SlotCapacity),
              HoplinGameDataKeys::LevelType::Level1);
    EXPECT_EQ(cargo->LevelText(), "Level 1 / 10");
    EXPECT_EQ(player->MaxSlotCapacity(), slots + 1) << "the character carries the bought slot";
    // The price took the whole balance, 120 - 120 = 0, so both the row's button and the HUD badge
    // must switch off.
    EXPECT_FALSE(cargo->PurchaseClickable());
    EXPECT_FALSE(UIGame::Instance()->PlayerUpgradeNotifyShown()) << "nothing is affordable any more";
    EXPECT_NE(Status().find(" panel=PlayerUpgrades"), std::string::npos) << Status();

    // Back leaves the panel open, so the Close button is still there for the next tap.
    PressBack();
    EXPECT_NE(Status().find(" panel=PlayerUpgrades"), std::string::npos)
        << "over a panel the back key does nothing: " << Status();
    Tap(Rect(engine::World::Get().Find("Close")));
    EXPECT_NE(Status().find(" panel=Game"), std::string::npos) << Status();

    // What the save file keeps once the game quits.
    app_->Shutdown();
    std::string text;
    ASSERT_TRUE(engine::ReadTextFile(SaveGameController::SaveFilePath(), text));
    const engine::Json file = engine::Json::parse(text);
    // One purchase leaves exactly one upgrade entry. Enums are stored as numbers, so type 0 and
    // level 1 are the SlotCapacity and Level1 checked in memory above.
    ASSERT_EQ(file["PlayerUpgradeSaveData"].size(), 1u) << file["PlayerUpgradeSaveData"].dump();
    EXPECT_EQ(file["PlayerUpgradeSaveData"][0]["UpgradeType"], 0);
    EXPECT_EQ(file["PlayerUpgradeSaveData"][0]["LevelType"], 1);
    // A spent currency keeps its entry with a zero value.
    EXPECT_EQ(file["CurrencySaveData"][0]["Value"], 0.0);
}

}  // namespace

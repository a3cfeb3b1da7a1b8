// The mission chain's last stretch, the loot-box mission, as a player plays it: a second session
// whose save has the first room done, the chain at "Open a loot box", diamonds and a bronze key.
// Every step after the loading scene is a finger on the screen: the HUD's shop button opens the
// shop, a loot box is bought and opened, the piece is worn at once from the wardrobe (its look on
// the character, its buff in the stats), the wardrobe changes a piece back, a currency pack is
// bought, the free box is claimed after the ad stand-in, and a restart finds all of it again.
#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyController.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "economy/data/MissionSaveData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/hud_checks.h"
#include "integration/thumb_steering.h"
#include "player/PlayerController.h"
#include "ui/LootBox/LootBoxRateView.h"
#include "ui/LootBox/UILootBox.h"
#include "ui/Stats/UIStats.h"

namespace {

using ID = MissionTypes::MissionIDType;
using CurrencyType = CurrencyTypes::CurrencyType;

constexpr int kFramesPerSecond = 60;
constexpr float kDiamonds = 500.0f;

// The sprite the world character's head shows now.
std::string HeadLook() {
    engine::GameObject* head = engine::World::Get().Find("player_head");
    const auto* renderer = head ? head->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer ? renderer->SpriteName() : std::string();
}

bool Active(const char* name) {
    const engine::GameObject* object = engine::World::Get().Find(name);
    return object && object->ActiveInHierarchy();
}

// The phone sizes the road runs at: the reference portrait and a taller one.
struct ScreenSize {
    int width;
    int height;
};

class ShopRoad : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        engine::Audio::UseNull();
        engine::AudioMixer::Main().Reset();
        PrepareTheSave();
        game_.Start();
        ASSERT_EQ(Field("panel"), "Game") << Status();
    }
    void TearDown() override {
        game_.Stop();
        engine::Audio::UseNull();
    }

    // The first session, cut short: the first room done, the chain at the loot-box mission, and
    // the wallet of a player who has saved up diamonds and found a bronze key.
    void PrepareTheSave() {
        game_.Start();
        thumb_.PlayThroughHowToPlay();
        ASSERT_NO_FATAL_FAILURE(banking_test::BankingGame::CompleteFirstRoomTutorial());
        SaveGameController* save = SaveGameController::Instance();
        ASSERT_NE(save, nullptr);
        WorldData& world = save->SaveGameData().WorldData;
        MissionSaveData lootBoxMission;
        lootBoxMission.MissionID = ID::ID18;
        world.CurrentMissionSaveDataList.clear();
        world.CurrentMissionSaveDataList.push_back(lootBoxMission);
        CurrencyController* wallet = CurrencyController::Instance();
        ASSERT_NE(wallet, nullptr);
        wallet->AddPlayerCurrency(CurrencyType::DiamondCurrency, kDiamonds);
        wallet->AddPlayerCurrency(CurrencyType::LootBoxKeyTier1, 1.0f);
        save->SaveGame(true);
        game_.Stop();
    }

    void Step(int frames) { game_.Step(frames); }
    std::string Field(const std::string& key) const { return game_.StatusField(key); }
    std::string Status() const { return game_.StatusLine(); }
    void Press(const char* name) { thumb_.PressOn(name, 2); }

    float Balance(CurrencyType type) const {
        CurrencyController* wallet = CurrencyController::Instance();
        return wallet ? wallet->GetPlayerCurrencyFloat(type) : -1.0f;
    }

    // A finger that drags the shop's list up by `pixels` (down when negative), as a player
    // scrolls to what lies below (or back to the top).
    void ScrollTheList(float pixels) {
        constexpr int kSlideFrames = 12;
        const engine::Vector2 from{270.0f, pixels > 0 ? 700.0f : 300.0f};
        engine::Input::PushPointerDown(0, from);
        Step(1);
        for (int i = 1; i <= kSlideFrames; ++i) {
            engine::Input::PushPointerMove(0,
                                           {from.x, from.y - pixels * static_cast<float>(i) / kSlideFrames});
            Step(1);
        }
        Step(10);
        engine::Input::PushPointerUp(0, {from.x, from.y - pixels});
        Step(kFramesPerSecond);
    }

    // A yes on the shop's purchase question.
    void ConfirmPurchase() {
        ASSERT_EQ(Field("panel"), "CustomInfo") << "a purchase asks first: " << Status();
        Press("custom_confirm");
    }

    // Taps the box open and waits for the piece; the panel then offers to wear it.
    void OpenTheBox() {
        ASSERT_EQ(Field("panel"), "LootBox") << Status();
        const UILootBox* box = UILootBox::Find();
        ASSERT_NE(box, nullptr);
        // The box lands first; then a finger on it.
        Step(kFramesPerSecond / 2);
        EXPECT_EQ(box->CurrentStage(), UILootBox::Stage::Closed);
        Press("lootbox_tap");
        Step(2 * kFramesPerSecond);
        EXPECT_EQ(box->CurrentStage(), UILootBox::Stage::Revealed) << Status();
        EXPECT_TRUE(Active("lootbox_equip")) << "a revealed piece can be worn at once";
    }

    // The screenshots of each size under their own names.
    void Keep(const std::string& name) const {
        hud_checks::KeepScreenshot(name + "_" + std::to_string(GetParam().width) + "x" +
                                   std::to_string(GetParam().height));
    }

    engine::TemporaryFolder dataFolder_{"hoplin-shop-road"};
    banking_test::BankingGame game_{dataFolder_.Path(), GetParam().width, GetParam().height};
    banking_test::ThumbSteering thumb_{game_};
};

TEST_P(ShopRoad, ALootBoxFromTheShopCompletesItsMissionItsPieceIsWornAndEverythingOutlivesARestart) {
    ASSERT_EQ(Field("mission"), "ID18") << Status();
    ASSERT_EQ(Field("equipped"), "ID75,ID76,ID77,None") << "the default pieces are worn: " << Status();
    ASSERT_EQ(Field("owned"), "3");
    const std::string defaultHead = HeadLook();
    Keep("hud_before");

    Press("hud_shop_button");
    ASSERT_EQ(Field("panel"), "PremiumShop") << "the HUD's shop button opens the shop: " << Status();
    EXPECT_EQ(Field("music"), "music_shop");
    Keep("shop_panel");
    EXPECT_TRUE(Active("shop_item_LootBoxTier1")) << "the shop lists the bronze box";
    // Real-money items stay listed on the diamond tab, and a tap buys nothing.
    Press("shop_tab_premium");
    ASSERT_TRUE(Active("shop_item_DiamondTier1")) << Status();
    Keep("shop_diamonds_tab");
    Press("shop_item_DiamondTier1_buy");
    EXPECT_EQ(Field("panel"), "PremiumShop") << Status();
    EXPECT_EQ(Field("purchased"), "0");
    Press("shop_tab_diamond");
    ASSERT_TRUE(Active("shop_item_LootBoxTier1")) << Status();

    // The box costs the bronze key the player holds; the opening follows the confirmation.
    Press("shop_item_LootBoxTier1_buy");
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    EXPECT_EQ(Balance(CurrencyType::LootBoxKeyTier1), 0.0f) << "the key pays for the box";
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), kDiamonds);
    EXPECT_EQ(Field("owned"), "4") << "the drawn piece joins the inventory: " << Status();
    Keep("loot_box_closed");
    ASSERT_NO_FATAL_FAILURE(OpenTheBox());
    Keep("loot_box_opened");
    const EquipmentTypes::EquipmentID drawn = UILootBox::Find()->ShownPiece();
    const std::string drawnName(engine::EnumName(drawn));

    // Wear it at once: the wardrobe shows the piece and the equip button puts it on.
    Press("lootbox_equip");
    ASSERT_EQ(Field("panel"), "Stats") << Status();
    const UIStats* stats = UIStats::Find();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->SelectedID(), static_cast<int>(drawn)) << "the wardrobe shows the drawn piece";
    Press("stats_equip");
    EXPECT_NE(Field("equipped").find(drawnName), std::string::npos) << "the piece is worn: " << Status();
    EXPECT_FALSE(stats->BuffSummary().empty()) << "its buff shows in the stats";
    Keep("wardrobe_wearing");
    const bool headPiece = Field("equipped").rfind(drawnName + ",", 0) == 0;
    if (headPiece) {
        EXPECT_NE(HeadLook(), defaultHead) << "a worn head piece changes the character's look";
    }

    // A stat's breakdown explains its value.
    Press("stat_row_MoveSpeed");
    ASSERT_EQ(Field("panel"), "StatDisplay") << Status();
    EXPECT_TRUE(Active("statdisplay_additive_base")) << "move speed starts from its base value";
    Keep("stat_breakdown");
    Press("statdisplay_close");
    ASSERT_EQ(Field("panel"), "Stats") << Status();

    // Change the piece back: browse the owned pieces of its slot to the default and wear it.
    const std::string wearing = Field("equipped");
    Press("stats_next");
    Press("stats_equip");
    EXPECT_NE(Field("equipped"), wearing) << "the wardrobe changed a piece: " << Status();
    if (headPiece) {
        EXPECT_EQ(HeadLook(), defaultHead);
    }
    // The preview page dresses only the figure: the loadout stays as it is.
    const std::string worn = Field("equipped");
    const std::string figureHead = stats->Figure()->HeadSprite();
    Press("stats_page_preview");
    Press("stats_select_head");
    Press("stats_next");
    Press("stats_equip");
    EXPECT_EQ(Field("equipped"), worn) << "trying on changes no saved piece";
    EXPECT_NE(stats->Figure()->HeadSprite(), figureHead) << "the figure wears what is tried on";
    Keep("wardrobe_preview");
    Press("stats_close");
    ASSERT_EQ(Field("panel"), "Game") << Status();

    // A pack of acorns for diamonds: its price leaves the wallet and its acorns arrive.
    const std::string bankedBefore = Field("banked");
    const float acornsBefore = Balance(CurrencyType::AcornCurrency);
    Press("hud_shop_button");
    ASSERT_EQ(Field("panel"), "PremiumShop") << Status();
    ScrollTheList(420.0f);
    Keep("shop_scrolled");
    Press("shop_item_AcornTier1_buy");
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), kDiamonds - 10.0f) << Status();
    EXPECT_GT(Balance(CurrencyType::AcornCurrency), acornsBefore) << Status();
    EXPECT_NE(Field("banked"), bankedBefore);
    ASSERT_EQ(Field("panel"), "CustomInfo") << "the purchase is announced: " << Status();
    Press("custom_confirm");
    ASSERT_EQ(Field("panel"), "PremiumShop") << Status();

    // The free bronze box after the ad stand-in; the shop then counts down to the next one.
    Step(2 * kFramesPerSecond);
    ScrollTheList(-420.0f);
    ASSERT_TRUE(Active("shop_item_LootBoxTier1_free")) << "the free claim is on offer";
    Press("shop_item_LootBoxTier1_free");
    ASSERT_EQ(Field("panel"), "Confirm") << "the ad is asked for first: " << Status();
    Press("confirm_watch");
    // The stand-in ad loads and plays for a few seconds of real time.
    for (int frame = 0; frame < 20 * kFramesPerSecond && Field("panel") != "LootBox"; ++frame)
        Step(1);
    ASSERT_EQ(Field("panel"), "LootBox") << "the free box opens: " << Status();
    EXPECT_EQ(Field("owned"), "5") << Status();
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), kDiamonds - 10.0f) << "the free box costs nothing";
    ASSERT_NO_FATAL_FAILURE(OpenTheBox());
    EXPECT_FALSE(Active("lootbox_again")) << "a free box waits out its cooldown before another";
    Press("lootbox_back");
    Step(kFramesPerSecond);
    ASSERT_EQ(Field("panel"), "PremiumShop") << Status();
    EXPECT_FALSE(Active("shop_item_LootBoxTier1_free")) << "one free claim per cooldown";
    EXPECT_TRUE(Active("shop_item_LootBoxTier1_timer"));
    // The drop-rate list shows the bronze box's pieces, the two drawn ones as owned.
    Press("shop_rates_button");
    const auto* rates = engine::World::Get().Find("rates_group_1");
    ASSERT_NE(rates, nullptr);
    const auto* bronze = rates->GetComponent<LootBoxRateGroupView>();
    ASSERT_NE(bronze, nullptr);
    EXPECT_EQ(bronze->Rows().size(), 7u);
    int ownedRows = 0;
    std::string chances;
    for (const auto& row : bronze->Rows()) {
        chances += (row ? row->ChanceText() : std::string("?")) + ";";
        ownedRows += row && row->ChanceText().find(" %") == std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(ownedRows, 2) << "the two drawn pieces show as owned: " << chances;
    Keep("drop_rates");
    Press("shop_rates_close");
    Press("shop_close");
    ASSERT_EQ(Field("panel"), "Game") << Status();
    // The drawn box met the loot-box mission: a tap on its row claims the reward.
    const MissionController* missions = MissionController::Instance();
    MissionUIItemView* row = missions ? missions->MissionRow(ID::ID18) : nullptr;
    ASSERT_NE(row, nullptr) << "the panel lists the loot-box mission";
    EXPECT_TRUE(row->HasCompleted()) << Status();
    const float acornsBeforeClaim = Balance(CurrencyType::AcornCurrency);
    thumb_.Tap(*row->Transform());
    ASSERT_EQ(Field("panel"), "Collect") << "a claim shows its reward card: " << Status();
    Press("collect_ok");
    EXPECT_GT(Balance(CurrencyType::AcornCurrency), acornsBeforeClaim) << Status();
    EXPECT_NE(Field("mission"), "ID18") << "the chain moved past the loot-box mission: " << Status();

    const std::string equipped = Field("equipped");
    const std::string purchased = Field("purchased");
    game_.Restart();
    EXPECT_EQ(Field("equipped"), equipped) << Status();
    EXPECT_EQ(Field("owned"), "5");
    EXPECT_EQ(Field("purchased"), purchased);
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), kDiamonds - 10.0f);
    Press("hud_shop_button");
    ASSERT_EQ(Field("panel"), "PremiumShop") << Status();
    EXPECT_FALSE(Active("shop_item_LootBoxTier1_free")) << "the free claim's time is kept";
}

// A revealed piece offers another box: bought as the first was, it replays on the open panel.
TEST_P(ShopRoad, AnotherBoxBoughtFromTheOpenPanelReplaysThereWithANewPiece) {
    Press("hud_shop_button");
    ASSERT_EQ(Field("panel"), "PremiumShop") << Status();
    ASSERT_TRUE(Active("shop_item_LootBoxTier1")) << Status();
    Press("shop_item_LootBoxTier1_buy");
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    ASSERT_NO_FATAL_FAILURE(OpenTheBox());
    const EquipmentTypes::EquipmentID first = UILootBox::Find()->ShownPiece();
    ASSERT_TRUE(Active("lootbox_again")) << "pieces are left to win: " << Status();
    Keep("loot_box_again");

    // The key is spent: the second box asks its price in diamonds, over the open panel.
    Press("lootbox_again");
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    EXPECT_EQ(Field("panel"), "LootBox") << "the panel stays open: " << Status();
    EXPECT_EQ(Field("owned"), "5") << Status();
    EXPECT_LT(Balance(CurrencyType::DiamondCurrency), kDiamonds) << "the second box cost diamonds";
    ASSERT_NO_FATAL_FAILURE(OpenTheBox());
    EXPECT_NE(UILootBox::Find()->ShownPiece(), first) << "a box draws only pieces not yet owned";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ShopRoad, ::testing::Values(ScreenSize{540, 960}, ScreenSize{540, 1200}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

}  // namespace

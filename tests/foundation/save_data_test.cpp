/*
 * Pins down the save record without going through a file on disk: its JSON layout, its defaults
 * and the arithmetic of its helper methods. The layout tests turn records into JSON and compare
 * key names, order and value forms, then read text back to see what survives. The record tests
 * call the upgrade, room analytics and currency methods on a bare record. The last test needs a
 * running world, because the highest upgrade level comes from the tables of an AssetController
 * that stands beside the save controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/SaveGameData.h"
#include "support/WorldFixture.h"

namespace {

using LevelType = HoplinGameDataAsset::LevelType;
using RoomType = RoomTypes::RoomType;
using CurrencyType = CurrencyTypes::CurrencyType;

// Collects the top-level keys in the order in which the JSON yields them; nested records show up
// as one key and need a call of their own. The lists compared with it are not alphabetical, so the
// check depends on a JSON type that keeps the order of insertion.
template <class T>
std::vector<std::string> KeysOf(const T& record) {
    std::vector<std::string> keys;
    const engine::Json json = engine::ToJson(record);
    for (auto it = json.begin(); it != json.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

// The member names and their order are the file format: files of earlier builds must keep
// loading, and the digest covers the text in this order.
TEST(SaveDataLayout, EveryRecordWritesItsMembersInDeclarationOrder) {
    const SaveGameData data;
    // The end of this list matters most. The digest covers the text up to the HashOfContents key,
    // so a member placed after it, as HashOfGameData is, can change without the digest noticing. A
    // new member that needs protection belongs before it.
    EXPECT_EQ(KeysOf(data), (std::vector<std::string>{"Version",
                                                      "SaveDataVersion",
                                                      "GamePlayCounter",
                                                      "UserID",
                                                      "TotalPlayTime",
                                                      "CurrentRoomPlayTime",
                                                      "CurrentMissionPlayTime",
                                                      "LoggedDayList",
                                                      "RoomAnalyticsData",
                                                      "PlayerLevel",
                                                      "PlayerExperience",
                                                      "PlayerSlotList",
                                                      "PlayerBuffData",
                                                      "PlayerUpgradeSaveData",
                                                      "PlayerFarmUpgradeSaveData",
                                                      "PlayerPrototypeLabUpgradeSaveData",
                                                      "PlayerHealth",
                                                      "PlayerPosition",
                                                      "CurrencyCollectedFromFurnace",
                                                      "CurrencyCollectedFromFarm",
                                                      "PlayerRoomPosition",
                                                      "WorldData",
                                                      "PurchaseItemData",
                                                      "InventoryData",
                                                      "EquipSaveData",
                                                      "lootBoxFreeClaimData",
                                                      "AlphaModifier",
                                                      "BackgroundMusicEnabled",
                                                      "SoundEffectsEnabled",
                                                      "BackgroundMusicVolume",
                                                      "SoundEffectsVolume",
                                                      "VibrateEnabled",
                                                      "BoundlessJoystickEnabled",
                                                      "RightHandGameplayUIEnabled",
                                                      "UncappedFPSEnabled",
                                                      "TargetFrameRateType",
                                                      "NotificationEnabled",
                                                      "LanguageType",
                                                      "AgeRangeType",
                                                      "CCPAComplianceEnabled",
                                                      "UIRateGameEnabled",
                                                      "UIRateGameNextShowTime",
                                                      "InAppRateGame",
                                                      "CurrencySaveData",
                                                      "SyncedCurrencyToCloud",
                                                      "AdAction",
                                                      "HideAllAds",
                                                      "LastDisplayAdsTime",
                                                      "RewardedAdShownAmount",
                                                      "RewardedAdWatchedAmount",
                                                      "FirstInstallAndroid",
                                                      "PreviousGameTime",
                                                      "HashOfContents",
                                                      "HashOfGameData"}));
    // The world record is one key in the list above, so its own members are compared here.
    EXPECT_EQ(KeysOf(data.WorldData),
              (std::vector<std::string>{
                  "TutorialDataList", "RoomDataList", "ProgressionRoom", "SaveableGameObjectDataList",
                  "CompletedMissionList", "CurrentMissionSaveDataList", "RewardPackCollectedID",
                  "CompletedSurveyList", "AcornGeneratorData", "PrototypeLabUpgradeData",
                  "EnemyPackSaveDataList", "HelperBotData", "CollectorBotData", "TerminatorBotData",
                  "GameEventSaveDataList", "DiscoFreeOnNextLaunch", "TerminatorFreeOnNextLaunch"}));

    // The record's name is there for the failure message; the keys are worked out as the table is
    // built.
    struct Nested {
        const char* record;
        std::vector<std::string> keys;
        std::vector<std::string> expected;
    };
    // Spellings such as "_storedCurrency" or "repairState" do not match their neighbours, yet they
    // are what files on disk contain. Renaming such a member would make older files lose its
    // value, since an absent key leaves the default and an unknown one is ignored.
    const Nested nested[] = {
        {"TutorialSaveData",
         KeysOf(TutorialSaveData{}),
         {"RoomType", "TutorialCompleted", "CheckPointCompleted", "NumberOfItemPickedUp"}},
        {"RoomSaveData",
         KeysOf(RoomSaveData{}),
         {"RoomType", "RoomObjectiveMet", "RoomUnlocked", "PullObjectList"}},
        {"PullObjectData", KeysOf(PullObjectData{}), {"ID", "IsLock", "BlockPosition"}},
        {"SavableGameObjectData",
         KeysOf(SavableGameObjectData{}),
         {"ObjectID", "repairState", "IsRepairObjectActive", "IsRepairInCoolDown", "RepairProgress",
          "ActiveTimer", "RepairCoolDownTimer", "SavedPosition"}},
        {"AcornGeneratorSaveData",
         KeysOf(AcornGeneratorSaveData{}),
         {"IsActivate", "_storedCurrency", "LastUpdateTime"}},
        {"CurrencyData",
         KeysOf(CurrencyData{}),
         {"AcornCurrency", "DiamondCurrency", "YellowCheeseCurrency", "WhiteCheeseCurrency",
          "BlueCheeseCurrency", "OrangeCheeseCurrency", "MissionItemType", "MissionItemParts"}},
        {"PrototypeLabUpgradeSaveData",
         KeysOf(PrototypeLabUpgradeSaveData{}),
         {"UpgradeType", "TargetLevel", "CompleteTime", "IsCompleted", "IsCollected"}},
        {"EnemyPackSaveData",
         KeysOf(EnemyPackSaveData{}),
         {"PackId", "CurrentNumberOfEnemies", "LastUpdateTime", "NextSpawnTime"}},
        {"HelperBotSaveData", KeysOf(HelperBotSaveData{}), {"BotState", "SlotList", "BotPosition"}},
        {"CollectorBotSaveData", KeysOf(CollectorBotSaveData{}), {"BotState", "SlotList", "BotPosition"}},
        {"TerminatorBotSaveData",
         KeysOf(TerminatorBotSaveData{}),
         {"BotState", "BotPosition", "LastActivateTime", "TrialElapsedTime", "Purchased", "AdActivateMode",
          "ShowActivateUI"}},
        {"GameEventSaveData",
         KeysOf(GameEventSaveData{}),
         {"EventType", "EventStartTimeList", "ShowActivateUI"}},
        {"MissionSaveData",
         KeysOf(MissionSaveData{}),
         {"MissionID", "CurrentCounter", "CurrentCurrencyCounter", "GrantedItemsBeforeMission", "IsCompleted",
          "RewardClaimed", "CinematicCameraPlayed"}},
        {"Currency", KeysOf(Currency{}), {"CurrencyType", "ItemType", "Value", "Part"}},
        {"BuffSaveData",
         KeysOf(BuffSaveData{}),
         {"BuffType", "StartUnixTime", "LastUpdateUnixTime", "ElapseDuration"}},
        {"PlayerUpgradeSaveData", KeysOf(PlayerUpgradeSaveData{}), {"UpgradeType", "LevelType"}},
        {"InventorySaveData", KeysOf(InventorySaveData{}), {"MaxSlot", "InventoryEquipment"}},
        {"PlayerEquipSaveData",
         KeysOf(PlayerEquipSaveData{}),
         {"HeadEquipped", "HandEquipped", "BodyEquipped", "LegEquipped"}},
        {"PurchaseItemData", KeysOf(PurchaseItemData{}), {"PurchasedItems"}},
        {"LootBoxSaveData", KeysOf(LootBoxSaveData{}), {"LootBoxID", "LastFreeClaimUnixTime"}},
        {"RoomAnalyticsData",
         KeysOf(RoomAnalyticsData{}),
         {"Room", "StartSnapShot", "EndSnapShot", "RoomPlayTime", "PurchasedItemData", "WatchedAdData",
          "CollectedCurrency"}},
        {"PlayerSnapshotData",
         KeysOf(PlayerSnapshotData{}),
         {"SnapshotUnixTime", "PlayerLevel", "PlayerUpgrade", "PlayerFarmUpgrade",
          "PlayerPrototypeLabUpgrade", "PlayerPurchasedItem"}},
        {"RewardedAdData",
         KeysOf(RewardedAdData{}),
         {"IsCurrencyRewardType", "CurrencyRewardType", "BuffRewardType", "RewardValue"}},
    };
    // EXPECT and not ASSERT, so that one run reports all the records whose layout changed.
    for (const Nested& record : nested) {
        EXPECT_EQ(record.keys, record.expected) << record.record;
    }
}

TEST(SaveDataLayout, ValuesAreWrittenInTheirFileForms) {
    SaveGameData data;
    // 9007199254740993 is 2^53 + 1. Passing through a double would turn it into 9007199254740992,
    // so finding the exact digits shows that 64-bit integers stay integers.
    data.LoggedDayList.push_back(9'007'199'254'740'993);  // beyond a double's exact range
    data.CurrencySaveData.push_back({CurrencyType::LootBoxKeyTier2, CurrencyTypes::ItemType::None, 2.5f, 1});
    data.PlayerPosition = {1.5f, -2.0f, 0.0f};
    const std::string text = engine::ToJsonText(data);
    // Eight spaces are two levels of four: the number is an element of a list that is itself a
    // top-level member.
    EXPECT_NE(text.find("        9007199254740993"), std::string::npos);
    // Enums go into the file as their numbers, not their names, so renumbering a currency would
    // change the meaning of files already saved.
    EXPECT_NE(text.find("\"CurrencyType\": 80002"), std::string::npos);
    // Members that still hold an empty or zero default are written all the same, not left out.
    EXPECT_NE(text.find("\"UserID\": \"\""), std::string::npos);
    EXPECT_NE(text.find("\"PlayerRoomPosition\": 0"), std::string::npos);
    EXPECT_NE(text.find("\"x\": 1.5"), std::string::npos);

    SaveGameData read;
    ASSERT_TRUE(engine::FromJsonText(text, read));
    EXPECT_EQ(read.LoggedDayList, data.LoggedDayList);
    // Stops the test here if the list came back empty, since the next line reads its first
    // element.
    ASSERT_EQ(read.CurrencySaveData.size(), 1u);
    EXPECT_EQ(read.CurrencySaveData[0].CurrencyType, CurrencyType::LootBoxKeyTier2);
}

// The text names one known member, one unknown member and an empty world record. The defaults
// checked are -1 or true on purpose: a reader that zeroed absent members would pass a check for 0
// or false.
TEST(SaveDataLayout, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    SaveGameData read;
    ASSERT_TRUE(
        engine::FromJsonText(R"({"PlayerLevel": 3, "SomethingNewer": [1, 2], "WorldData": {}})", read));
    EXPECT_EQ(read.PlayerLevel, 3);
    EXPECT_EQ(read.PlayerHealth, -1.0f);
    EXPECT_TRUE(read.BackgroundMusicEnabled);
    // WorldData is present but empty, so this checks that defaults also survive inside a nested
    // record that was read.
    EXPECT_TRUE(read.WorldData.PrototypeLabUpgradeData.IsCompleted);
    EXPECT_TRUE(read.WorldData.TerminatorBotData.AdActivateMode);
}

TEST(SaveGameDataRecord, NewRecordHasTheDocumentedDefaults) {
    const SaveGameData data;
    EXPECT_EQ(data.PlayerLevel, 1);
    EXPECT_EQ(data.PlayerHealth, -1.0f);
    EXPECT_EQ(data.PlayerPosition, engine::Vector3(0, 0, 0));
    // These options are on in a new record; UncappedFPSEnabled, checked after the loop, is off.
    for (const bool option :
         {data.BackgroundMusicEnabled, data.SoundEffectsEnabled, data.VibrateEnabled,
          data.BoundlessJoystickEnabled, data.RightHandGameplayUIEnabled, data.NotificationEnabled}) {
        EXPECT_TRUE(option);
    }
    EXPECT_FALSE(data.UncappedFPSEnabled);
    EXPECT_EQ(data.BackgroundMusicVolume, 1.0f);
    EXPECT_EQ(data.SoundEffectsVolume, 1.0f);
    EXPECT_EQ(data.TargetFrameRateType, GameTypes::TargetFrameRateType::Auto);
    EXPECT_EQ(data.LanguageType, UIOptionsTypes::LanguageType::None);
    EXPECT_TRUE(data.UIRateGameEnabled);
    EXPECT_TRUE(data.AdAction.empty());
    EXPECT_EQ(data.InventoryData.MaxSlot, 1000);
    EXPECT_TRUE(data.RoomAnalyticsData.empty() && data.PlayerSlotList.empty() &&
                data.PlayerBuffData.empty() && data.PlayerUpgradeSaveData.empty() &&
                data.CurrencySaveData.empty() && data.lootBoxFreeClaimData.empty() &&
                data.LoggedDayList.empty());
}

// Follows one upgrade from no record at all to a stored one. A kind that was never stored reads as
// Level0, and each upgrade returns the level it has just reached.
TEST(SaveGameDataRecord, UpgradeLevelsStartAtLevel0AndRiseOneAtATimePerFamily) {
    SaveGameData data;
    using Player = HoplinGameDataAsset::PlayerUpgradeType;
    using Farm = HoplinGameDataAsset::FarmUpgradeType;
    using Lab = HoplinGameDataAsset::PrototypeLabUpgradeType;

    EXPECT_EQ(data.GetPlayerUpgrade(Player::ZapPower), LevelType::Level0);
    EXPECT_EQ(data.UpgradePlayerUpgrade(Player::ZapPower), LevelType::Level1);
    EXPECT_EQ(data.UpgradePlayerUpgrade(Player::ZapPower), LevelType::Level2);
    EXPECT_EQ(data.GetPlayerUpgrade(Player::ZapPower), LevelType::Level2);
    // Two upgrades of the same kind leave one record, so the second changed the first's entry and
    // did not append another.
    EXPECT_EQ(data.PlayerUpgradeSaveData.size(), 1u);

    // The families do not share records even where the kinds have the same number.
    EXPECT_EQ(data.GetPlayerUpgrade(Lab::MoveSpeed), LevelType::Level0);
    // Raises the lab's MoveSpeed to Level1; the last check of this test then finds the player's
    // MoveSpeed still at Level0.
    EXPECT_EQ(data.UpgradePlayerUpgrade(Lab::MoveSpeed), LevelType::Level1);
    // Setting replaces the level whether it rises or falls: Level5 followed by Level3 reads as
    // Level3, in a single record. No AssetController is set up here, unlike in the last test, so
    // no table is at hand to limit the level.
    data.SetPlayerUpgrade(Farm::AcornPerHour, LevelType::Level5);
    data.SetPlayerUpgrade(Farm::AcornPerHour, LevelType::Level3);
    EXPECT_EQ(data.GetPlayerUpgrade(Farm::AcornPerHour), LevelType::Level3);
    EXPECT_EQ(data.PlayerFarmUpgradeSaveData.size(), 1u);
    EXPECT_EQ(data.GetPlayerUpgrade(Player::MoveSpeed), LevelType::Level0);
}

TEST(SaveGameDataRecord, RoomAnalyticsRecordsAreCreatedOncePerRoomAndCountWatchedAds) {
    SaveGameData data;
    EXPECT_EQ(data.GetTotalAdsWatched(), 0);
    // The first request for a room creates its record and returns a reference to it, which the
    // test keeps while the list grows.
    RoomAnalyticsData& room2 = data.GetRoomAnalyticsData(RoomType::Room2);
    EXPECT_EQ(room2.Room, RoomType::Room2);
    // Default-made entries will do, because the total counts entries and does not look into them.
    room2.WatchedAdData.resize(2);
    data.GetRoomAnalyticsData(RoomType::Room3).WatchedAdData.resize(1);
    // Callers may hold such a reference across later calls. A container that moves its elements
    // when it grows, as std::vector can, would leave it dangling.
    EXPECT_EQ(&data.GetRoomAnalyticsData(RoomType::Room2), &room2);  // still in place after growing
    EXPECT_EQ(data.RoomAnalyticsData.size(), 2u);
    // Summed over the rooms: 2 in Room2 and 1 in Room3.
    EXPECT_EQ(data.GetTotalAdsWatched(), 3);
}

// The answer follows from ProgressionRoom alone: standing in Room1 means none is finished yet, and
// Room2 implies that Room1 is.
TEST(SaveGameDataRecord, AnyRoomIsCompleteOnlyBeyondRoom1) {
    SaveGameData data;
    data.WorldData.ProgressionRoom = RoomType::Room1;
    EXPECT_FALSE(data.HasCompleteAnyRoom());
    data.WorldData.ProgressionRoom = RoomType::Room2;
    EXPECT_TRUE(data.HasCompleteAnyRoom());
}

TEST(SaveGameDataRecord, CurrencyListsAndDictionariesConvertInOrderOfFirstAppearance) {
    // Two diamond entries with an acorn entry between them, so that both the summing and the order
    // can be seen.
    const SaveList<Currency> list = {
        {CurrencyType::DiamondCurrency, CurrencyTypes::ItemType::MetalParts, 2.0f, 3},
        {CurrencyType::AcornCurrency, CurrencyTypes::ItemType::None, 1.0f, 0},
        {CurrencyType::DiamondCurrency, CurrencyTypes::ItemType::None, 0.5f, 0},
    };
    // Amounts are added up per currency type: 2.0 + 0.5 gives 2.5 diamonds. The result is a
    // sequence of pairs, so an index means a position, and diamonds come first because they
    // appeared first.
    const CurrencyValueMap totals = SaveGameData::CurrencyListToDictionary(list);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0], std::make_pair(CurrencyType::DiamondCurrency, 2.5f));
    EXPECT_EQ(totals[1], std::make_pair(CurrencyType::AcornCurrency, 1.0f));

    // The way back cannot restore what the totals dropped: the 3 metal parts of the first entry
    // are gone, and the item type is None.
    const SaveList<Currency> back = SaveGameData::CurrencyDictionaryToList(totals);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].CurrencyType, CurrencyType::DiamondCurrency);
    EXPECT_EQ(back[0].Value, 2.5f);
    EXPECT_EQ(back[0].ItemType, CurrencyTypes::ItemType::None);
    EXPECT_EQ(back[0].Part, 0);
}

TEST(CurrencyRecord, AcornValuesAndFieldWiseArithmetic) {
    // 10 acorns spread over 4 parts give 2.5 per part, and the whole is worth 10 again.
    const Currency acorns{CurrencyType::AcornCurrency, CurrencyTypes::ItemType::MetalParts, 10.0f, 4};
    const Currency diamonds{CurrencyType::DiamondCurrency, CurrencyTypes::ItemType::DiamondParts, 3.0f, 2};
    EXPECT_EQ(acorns.GetAcornValuePerPart(), 2.5f);
    EXPECT_EQ(acorns.GetAcornValue(), 10.0f);
    // A currency other than acorns has no acorn value, so both methods give 0 here although there
    // are 3 diamonds in 2 parts.
    EXPECT_EQ(diamonds.GetAcornValuePerPart(), 0.0f);
    EXPECT_EQ(diamonds.GetAcornValue(), 0.0f);

    // The operators work on Value and Part separately: 3 + 3 = 6 and 2 + 2 = 4. Subtracting gives
    // 10 - 3 = 7, and multiplying the parts gives 4 * 2 = 8. Different currencies combine without
    // complaint, so a caller has to keep track of the type.
    const Currency sum = diamonds + diamonds;
    EXPECT_EQ(sum.Value, 6.0f);
    EXPECT_EQ(sum.Part, 4);
    EXPECT_EQ(sum.CurrencyType, CurrencyType::AcornCurrency);  // never the operands'
    EXPECT_EQ(sum.ItemType, CurrencyTypes::ItemType::None);
    EXPECT_EQ((acorns - diamonds).Value, 7.0f);
    EXPECT_EQ((acorns * diamonds).Part, 8);
}

}  // namespace

namespace {

// A plain record has no tables to look levels up in; these tests run in a world that holds both
// controllers.
class SaveGameDataWithTablesTest : public engine::test::WorldFixture {};

TEST_F(SaveGameDataWithTablesTest, SetLevelsBeyondTheTablesAreLoweredToTheirHighestLevel) {
    // Both components join in one batch, and neither is used before it has ended.
    world().BeginBatch();
    engine::GameObject* root = engine::GameObject::Create("Controllers");
    auto* save = root->AddComponent<SaveGameController>();
    auto* assets = root->AddComponent<AssetController>();
    world().EndBatch();
    using Player = HoplinGameDataAsset::PlayerUpgradeType;
    const LevelType highest = assets->HoplinGameDataAsset.GetPlayerUpgradeMaxLevel(Player::ZapPower);
    // Without these bounds the test would prove nothing: the table's highest level must lie above
    // the start and below the Level340 asked for, or lowering it could not be seen.
    ASSERT_GT(highest, LevelType::Level0);
    ASSERT_LT(highest, LevelType::Level340);

    SaveGameData& data = save->SaveGameData();
    // Asks for more than the table offers; the request is not refused but stored as the highest
    // level there is.
    data.SetPlayerUpgrade(Player::ZapPower, LevelType::Level340);
    EXPECT_EQ(data.GetPlayerUpgrade(Player::ZapPower), highest);
    // The table is an upper limit only, so a lower level can still be set afterwards and is kept
    // as it is.
    data.SetPlayerUpgrade(Player::ZapPower, LevelType::Level1);
    EXPECT_EQ(data.GetPlayerUpgrade(Player::ZapPower), LevelType::Level1);
}

}  // namespace

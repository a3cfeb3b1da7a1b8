#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/Upgrades/data/UpgradeLevelSaveData.h"
#include "economy/data/Currency.h"
#include "economy/data/InventorySaveData.h"
#include "economy/data/LootBoxSaveData.h"
#include "economy/data/PurchaseItemData.h"
#include "economy/data/WalletBalances.h"
#include "engine/math/Vector3.h"
#include "foundation/data/CurrencyValueMap.h"
#include "foundation/data/GameTypes.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/data/SaveList.h"
#include "foundation/save/WorldData.h"
#include "player/data/BuffSaveData.h"
#include "player/data/PlayerEquipSaveData.h"
#include "services/data/PrivacyAnswers.h"
#include "services/data/RoomAnalyticsData.h"
#include "services/data/UIPrivacyTypes.h"
#include "ui/data/LanguageSetting.h"
#include "ui/data/UIOptionsTypes.h"
#include "world/data/RoomTypes.h"

// The root record of the save file: all progress of the game. The fields are the file's
// members in declaration order, so their order and names are part of the file format.
// Times are UTC Unix seconds, durations seconds.
struct SaveGameData {
    using LevelType = HoplinGameDataAsset::LevelType;
    using RoomType = RoomTypes::RoomType;

    // App version and save-data layout version of the last write.
    std::string Version;
    std::string SaveDataVersion;
    int GamePlayCounter = 0;
    // 32 lower-case hexadecimal digits.
    std::string UserID;
    double TotalPlayTime = 0.0;
    double CurrentRoomPlayTime = 0.0;
    double CurrentMissionPlayTime = 0.0;
    // The first start on each distinct UTC day.
    std::vector<std::int64_t> LoggedDayList;
    SaveList<::RoomAnalyticsData> RoomAnalyticsData;
    int PlayerLevel = 1;
    int PlayerExperience = 0;
    // The carried cargo, one entry per slot.
    SaveList<Currency> PlayerSlotList;
    SaveList<BuffSaveData> PlayerBuffData;
    SaveList<::PlayerUpgradeSaveData> PlayerUpgradeSaveData;
    SaveList<::PlayerFarmUpgradeSaveData> PlayerFarmUpgradeSaveData;
    SaveList<::PlayerPrototypeLabUpgradeSaveData> PlayerPrototypeLabUpgradeSaveData;
    // -1 stands for full health.
    float PlayerHealth = -1.0f;
    // The zero vector stands for no saved position.
    engine::Vector3 PlayerPosition;
    // Stored; nothing reads them.
    SaveList<Currency> CurrencyCollectedFromFurnace;
    SaveList<Currency> CurrencyCollectedFromFarm;
    RoomType PlayerRoomPosition = RoomType::Room0;
    ::WorldData WorldData;
    ::PurchaseItemData PurchaseItemData;
    InventorySaveData InventoryData;
    PlayerEquipSaveData EquipSaveData;
    SaveList<LootBoxSaveData> lootBoxFreeClaimData;
    // Stored; nothing reads it.
    float AlphaModifier = 0.0f;
    bool BackgroundMusicEnabled = true;
    bool SoundEffectsEnabled = true;
    float BackgroundMusicVolume = 1.0f;
    float SoundEffectsVolume = 1.0f;
    bool VibrateEnabled = true;
    bool BoundlessJoystickEnabled = true;
    bool RightHandGameplayUIEnabled = true;
    bool UncappedFPSEnabled = false;
    GameTypes::TargetFrameRateType TargetFrameRateType = GameTypes::TargetFrameRateType::Auto;
    bool NotificationEnabled = true;
    // None until the loading scene picks one.
    UIOptionsTypes::LanguageType LanguageType = UIOptionsTypes::LanguageType::None;
    UIPrivacyTypes::AgeRangeType AgeRangeType = UIPrivacyTypes::AgeRangeType::None;
    bool CCPAComplianceEnabled = false;
    bool UIRateGameEnabled = true;
    // Stored; nothing reads it.
    std::int64_t UIRateGameNextShowTime = 0;
    bool InAppRateGame = false;
    // The banked wallet.
    SaveList<Currency> CurrencySaveData;
    bool SyncedCurrencyToCloud = false;
    // Action text of the last house-ad reply.
    std::string AdAction;
    bool HideAllAds = false;
    // Stored; nothing reads it.
    std::int64_t LastDisplayAdsTime = 0;
    int RewardedAdShownAmount = 0;
    int RewardedAdWatchedAmount = 0;
    bool FirstInstallAndroid = false;
    // Stored; nothing reads it.
    std::int64_t PreviousGameTime = 0;
    // Digest of the file's own text up to this member's name.
    std::string HashOfContents;
    // Digest of the remote data texts in use; outside the file digest.
    std::string HashOfGameData;

    template <class V>
    void Fields(V& v) {
        v("Version", Version);
        v("SaveDataVersion", SaveDataVersion);
        v("GamePlayCounter", GamePlayCounter);
        v("UserID", UserID);
        v("TotalPlayTime", TotalPlayTime);
        v("CurrentRoomPlayTime", CurrentRoomPlayTime);
        v("CurrentMissionPlayTime", CurrentMissionPlayTime);
        v("LoggedDayList", LoggedDayList);
        v("RoomAnalyticsData", RoomAnalyticsData);
        v("PlayerLevel", PlayerLevel);
        v("PlayerExperience", PlayerExperience);
        v("PlayerSlotList", PlayerSlotList);
        v("PlayerBuffData", PlayerBuffData);
        v("PlayerUpgradeSaveData", PlayerUpgradeSaveData);
        v("PlayerFarmUpgradeSaveData", PlayerFarmUpgradeSaveData);
        v("PlayerPrototypeLabUpgradeSaveData", PlayerPrototypeLabUpgradeSaveData);
        v("PlayerHealth", PlayerHealth);
        v("PlayerPosition", PlayerPosition);
        v("CurrencyCollectedFromFurnace", CurrencyCollectedFromFurnace);
        v("CurrencyCollectedFromFarm", CurrencyCollectedFromFarm);
        v("PlayerRoomPosition", PlayerRoomPosition);
        v("WorldData", WorldData);
        v("PurchaseItemData", PurchaseItemData);
        v("InventoryData", InventoryData);
        v("EquipSaveData", EquipSaveData);
        v("lootBoxFreeClaimData", lootBoxFreeClaimData);
        v("AlphaModifier", AlphaModifier);
        v("BackgroundMusicEnabled", BackgroundMusicEnabled);
        v("SoundEffectsEnabled", SoundEffectsEnabled);
        v("BackgroundMusicVolume", BackgroundMusicVolume);
        v("SoundEffectsVolume", SoundEffectsVolume);
        v("VibrateEnabled", VibrateEnabled);
        v("BoundlessJoystickEnabled", BoundlessJoystickEnabled);
        v("RightHandGameplayUIEnabled", RightHandGameplayUIEnabled);
        v("UncappedFPSEnabled", UncappedFPSEnabled);
        v("TargetFrameRateType", TargetFrameRateType);
        v("NotificationEnabled", NotificationEnabled);
        v("LanguageType", LanguageType);
        v("AgeRangeType", AgeRangeType);
        v("CCPAComplianceEnabled", CCPAComplianceEnabled);
        v("UIRateGameEnabled", UIRateGameEnabled);
        v("UIRateGameNextShowTime", UIRateGameNextShowTime);
        v("InAppRateGame", InAppRateGame);
        v("CurrencySaveData", CurrencySaveData);
        v("SyncedCurrencyToCloud", SyncedCurrencyToCloud);
        v("AdAction", AdAction);
        v("HideAllAds", HideAllAds);
        v("LastDisplayAdsTime", LastDisplayAdsTime);
        v("RewardedAdShownAmount", RewardedAdShownAmount);
        v("RewardedAdWatchedAmount", RewardedAdWatchedAmount);
        v("FirstInstallAndroid", FirstInstallAndroid);
        v("PreviousGameTime", PreviousGameTime);
        v("HashOfContents", HashOfContents);
        v("HashOfGameData", HashOfGameData);
    }

    // Upgrade levels of the player, farm and prototype-lab families. A kind that was never
    // bought is at Level0.

    // Raises the kind's level by one (Level1 for a first purchase) and returns the new level.
    LevelType UpgradePlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType kind);
    LevelType UpgradePlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType kind);
    LevelType UpgradePlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType kind);
    void SetPlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType kind, LevelType level);
    void SetPlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType kind, LevelType level);
    void SetPlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType kind, LevelType level);
    LevelType GetPlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType kind) const;
    LevelType GetPlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType kind) const;
    LevelType GetPlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType kind) const;

    // The banked wallet, the one way to change CurrencySaveData (CurrencyController::Credit).
    WalletBalances Wallet() { return WalletBalances(CurrencySaveData); }
    // The one way to change LanguageType.
    LanguageSetting Language() { return LanguageSetting(LanguageType); }
    // The one way to change AgeRangeType and CCPAComplianceEnabled.
    PrivacyAnswers Privacy() { return PrivacyAnswers(AgeRangeType, CCPAComplianceEnabled); }

    // Analytics records. The getter creates and stores a missing record without saving.
    ::RoomAnalyticsData& GetRoomAnalyticsData(RoomType room);
    int GetTotalAdsWatched() const;

    // Beyond the first room and its tutorial.
    bool HasCompleteAnyRoom() const;

    static CurrencyValueMap CurrencyListToDictionary(const SaveList<Currency>& currencies);
    // One entry per map entry, in the map's order, with only the type and the value set.
    static SaveList<Currency> CurrencyDictionaryToList(const CurrencyValueMap& values);

    // Called when a new game starts; nothing to reset in the record itself.
    void NewGameReset() {}
    void ResetDisco() {}
};

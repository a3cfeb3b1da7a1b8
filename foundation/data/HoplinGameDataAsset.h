#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Upgrades/data/UpgradeLevelRows.h"
#include "economy/Upgrades/data/UpgradeSheetRecords.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/data/BuffAsset.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/data/EnemyPackSheetRecords.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/data/LanguageData.h"
#include "foundation/data/LocalisedLabelText.h"
#include "foundation/data/PlayerStatData.h"
#include "foundation/data/RemoteJsonRowRecords.h"
#include "foundation/data/RewardPackData.h"
#include "foundation/data/RewardedAdData.h"
#include "world/data/RoomTypes.h"

// The central game data: the player's base stats per level, the player, farm and prototype-lab
// upgrade tables, the enemy packs and reward packs of the rooms, and the localised texts with a
// font per language. Built from content/data at start-up and, when the remote data is newer,
// from the remote tables (the asset registry swaps them in as a whole). Every table keeps the
// order its rows were added in.
//
// Every player-visible text is a text id resolved here in the language saved in the save data,
// at the moment of the call.
class HoplinGameDataAsset : public HoplinGameDataKeys {
public:
    template <class Row>
    using LevelTable = OrderedDictionary<LevelType, Row>;
    using PlayerUpgradeTable = OrderedDictionary<PlayerUpgradeType, LevelTable<PlayerUpgradeData>>;
    using FarmUpgradeTable = OrderedDictionary<FarmUpgradeType, LevelTable<FarmUpgradeData>>;
    using PrototypeLabUpgradeTable =
        OrderedDictionary<PrototypeLabUpgradeType, LevelTable<PrototypeLabUpgradeData>>;
    using EnemyPackTable = OrderedDictionary<EnemyPackDataIDType, EnemyPackData>;
    using RewardPackTable = OrderedDictionary<IDType, RewardPackData>;
    using RoomType = RoomTypes::RoomType;
    using LanguageType = UIOptionsTypes::LanguageType;

    // The records the remote texts are read through.
    using PlayerUpgradeDataConverter = ::PlayerUpgradeDataConverter;
    using PlayerUpgradeDataArrayConverter = ::PlayerUpgradeDataArrayConverter;
    using FarmDataConverter = ::FarmDataConverter;
    using FarmDataArrayConverter = ::FarmDataArrayConverter;
    using PrototypeLabUpgradeDataConverter = ::PrototypeLabUpgradeDataConverter;
    using PrototypeLabUpgradeDataArrayConverter = ::PrototypeLabUpgradeDataArrayConverter;
    using EnemyPackDataConverter = ::EnemyPackDataConverter;
    using EnemyPackDataArrayConverter = ::EnemyPackDataArrayConverter;
    using BuffDataConverter = ::BuffDataConverter;
    using MissionDataConverter = ::MissionDataConverter;
    using ShopDataConverter = ::ShopDataConverter;
    using ShopDynamicDataConverter = ::ShopDynamicDataConverter;
    using EquipmentDataConverter = ::EquipmentDataConverter;
    using PlayerStatDataConverter = ::PlayerStatDataConverter;
    using LanguageDataArrayConverter = ::LanguageDataArrayConverter;

    LevelTable<PlayerStatData> PlayerStatDictionary;
    PlayerUpgradeTable PlayerUpgradeDictionary;
    FarmUpgradeTable FarmUpgradeDictionary;
    PrototypeLabUpgradeTable PrototypeLabUpgradeDictionary;
    EnemyPackTable EnemyPackDictionary;
    RewardPackTable RewardPackDictionary;
    // Authored offers; nothing reads them.
    LevelTable<RewardedAdData> RewardedAdDictionary;
    LanguageTable LanguageDataDictionary;
    // Font family of the text renderer for labels in that language; a language without one
    // keeps the label's font.
    OrderedDictionary<LanguageType, std::string> LanguageFontDictionary;

    template <class V>
    void Fields(V& v) {
        v("PlayerStatDictionary", PlayerStatDictionary);
        v("PlayerUpgradeDictionary", PlayerUpgradeDictionary);
        v("FarmUpgradeDictionary", FarmUpgradeDictionary);
        v("PrototypeLabUpgradeDictionary", PrototypeLabUpgradeDictionary);
        v("EnemyPackDictionary", EnemyPackDictionary);
        v("RewardPackDictionary", RewardPackDictionary);
        v("RewardedAdDictionary", RewardedAdDictionary);
        v("LanguageDataDictionary", LanguageDataDictionary);
        v("LanguageFontDictionary", LanguageFontDictionary);
    }

    // The room's rows in table order; the rows stay owned by the table.
    std::vector<const EnemyPackData*> GetEnemyPackDataList(RoomType room) const;
    std::vector<const RewardPackData*> GetRewardPackDataList(RoomType room) const;
    // The key under which this very row is stored (not an equal copy): ID0 for a row the table
    // does not hold.
    IDType GetRewardPackID(const RewardPackData& row) const;
    // ERROR for a row the table does not hold.
    EnemyPackDataIDType GetEnemyID(const EnemyPackData& row) const;

    // The last level added for the kind, which is its highest; Level0 for a kind without rows.
    LevelType GetPlayerUpgradeMaxLevel(PlayerUpgradeType kind) const;
    LevelType GetFarmUpgradeMaxLevel(FarmUpgradeType kind) const;
    LevelType GetPrototypeUpgradeMaxLevel(PrototypeLabUpgradeType kind) const;
    template <class Row>
    static LevelType GetLastKeyFromInnerDictionary(const LevelTable<Row>& levels) {
        return levels.empty() ? LevelType::Level0 : levels.back().first;
    }

    // The saved language, or None before a save controller exists.
    static LanguageType CurrentLanguage();

    // The id's text in the saved language; empty for -1, an unknown id or a language it lacks.
    std::string GetText(int textID) const;
    std::string GetText(int textID, LanguageType language) const;

    // What SetText puts on a label; nothing when the id has no text in the saved language.
    std::optional<LocalisedLabelText> LabelTextFor(int textID) const;
    LocalisedLabelText LabelTextFor(std::string_view text, bool modifyFontSizeBaseOnLanguage) const;

    // Sets a label (the UI text, or a world-space text with the same setters) to the id's text,
    // with the language's size, line spacing and font. A missing text leaves the label as it was.
    template <class Label>
    bool SetText(Label& label, int textID) const {
        const std::optional<LocalisedLabelText> text = LabelTextFor(textID);
        if (text) {
            ApplyTo(label, *text);
        }
        return text.has_value();
    }
    template <class Label>
    void SetText(Label& label, std::string_view text, bool modifyFontSizeBaseOnLanguage) const {
        ApplyTo(label, LabelTextFor(text, modifyFontSizeBaseOnLanguage));
    }

    // The buff's description with its values filled in; empty for a buff the table lacks.
    std::string GetBuffDescText(BuffAsset::BuffType buffID, bool forceInOneLine) const;
    std::string GetBuffDescText(const BuffAsset& buffs, BuffAsset::BuffType buffID,
                                bool forceInOneLine) const;
    template <class Label>
    void SetBuffDescText(Label& label, BuffAsset::BuffType buffID) const {
        SetText(label, GetBuffDescText(buffID, false), true);
    }

private:
    std::optional<std::string> FontFor(LanguageType language) const;

    template <class Label>
    static void ApplyTo(Label& label, const LocalisedLabelText& text) {
        if (text.lineSpacing) {
            label.SetLineSpacing(*text.lineSpacing);
        }
        label.SetText(text.text);
        if (text.font) {
            label.SetFont(*text.font);
        }
    }
};

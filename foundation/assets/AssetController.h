#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "economy/Upgrades/data/UpgradeItemAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "foundation/assets/RemoteTableStep.h"
#include "foundation/data/BuffAsset.h"
#include "foundation/data/ColorAsset.h"
#include "foundation/data/EntityBrainAsset.h"
#include "foundation/data/GameCurrencyAsset.h"
#include "foundation/data/GameDropItemsAsset.h"
#include "foundation/data/GameEventAsset.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/data/RemoteDataTexts.h"
#include "foundation/data/RoomDesignatedStatsAsset.h"
#include "foundation/data/SpriteAsset.h"
#include "foundation/data/ZapperBeamAsset.h"
#include "services/data/AdPopUpRewardAsset.h"
#include "ui/data/UIOptionsTypes.h"

class MissionAsset;

// The one place through which every part reaches the data assets. It lives for the whole run:
// the first instance survives scene loads and later copies destroy themselves. At creation it
// fills the assets from the built-in content (content/data), read through the same converters
// as the remote tables; the remote configuration client then calls LoadAsset with the remote
// texts, which replaces the tables as a whole or not at all.
//
// The mission, shop and equipment tables belong to their own subsystems. Each hands the
// registry a RemoteTableStep so that their remote texts join the same all-or-nothing load.
class AssetController : public engine::Singleton<AssetController> {
    HOPLIN_COMPONENT(AssetController)
public:
    enum class OwnedElsewhere { Missions, Shop, Equipment };

    ::HoplinGameDataAsset HoplinGameDataAsset;
    ::SpriteAsset SpriteAsset;
    ::ColorAsset ColorAsset;
    ::EntityBrainAsset EntityBrainAsset;
    ::ZapperBeamAsset ZapperBeamAsset;
    ::UpgradeItemAsset UpgradeItemAsset;
    ::GameEventAsset GameEventAsset;
    ::RoomDesignatedStatsAsset RoomDesignatedStatAsset;
    ::GameCurrencyAsset GameCurrencyAsset;
    ::GameDropItemsAsset GameDropItemsAsset;
    ::AdPopUpRewardAsset AdPopUpRewardAsset;
    ::BuffAsset BuffAsset;

    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;
    void Start() override;
    bool IsReady() const { return _isReady; }

    // Rebuilds the tables from the twelve texts, in the registry's order: the player upgrade,
    // enemy pack, lab and farm tables, the text table, the pop-up conditions and tiers, then
    // missions, buffs, shop and equipment. Every text is read first; only when all were read
    // are the new tables swapped in. Otherwise the error is logged with its text and line, the
    // tables stay as they were, and the result is false.
    bool LoadAsset(const RemoteDataTexts& texts);
    bool LoadAsset(std::string playerUpgradeJSON, std::string enemyPackJSON, std::string prototypeLabJSON,
                   std::string farmJSON, std::string languageJSON, std::string adRewardCSV,
                   std::string adEnticementCSV, std::string missionJSON, std::string buffJSON,
                   std::string shopJSON, std::string shopDynamicCSV, std::string equipmentJSON);

    // Adds or overwrites one language's texts from an "id,text" sheet; malformed lines are skipped.
    void LoadLanguageAsset(UIOptionsTypes::LanguageType language, std::string_view csv);

    // Lower-case hex SHA-256 of the text's UTF-8 bytes, 64 digits.
    static std::string GetHash(std::string_view text);

    // Lowers saved upgrade levels above the highest level of their tables (by number) to it,
    // then asks for a deferred save. Levels of kinds without rows stay.
    void CheckSaveGameFile();

    // An identity of the object as decimal text, for the cloud texts' change checks.
    template <class T>
    static std::string HashDictionary(const T& object) {
        return std::to_string(std::hash<const void*>{}(static_cast<const void*>(&object)));
    }

    // Hands the registry the remote step of a table another subsystem owns; null takes it back.
    // Until a step is set, that table's remote text is only checked to be readable.
    void SetRemoteTableStep(OwnedElsewhere table, std::unique_ptr<RemoteTableStep> step);

    // Reads content/data into the assets. Awake does it once; tests call it on a fresh instance.
    bool LoadBuiltInContent();

    // The version of the remote data the tables were last rebuilt from; kBuiltInDataVersion
    // while they are the built-in ones. The remote data step sets it after a successful load.
    static constexpr const char* kBuiltInDataVersion = "builtin";
    const std::string& DataVersion() const { return dataVersion_; }
    void SetDataVersion(std::string version) { dataVersion_ = std::move(version); }

    // The data assets of other subsystems (audio, missions, shop, equipment, loot boxes, paths),
    // held by type until the registry names them: the owner provides its asset once, readers
    // find it. Null when none was provided.
    template <class T>
    void ProvideAsset(std::shared_ptr<T> asset) {
        otherAssets_[std::type_index(typeid(T))] = std::move(asset);
    }
    // The mission table (its owner, economy, provides it with the built-in content).
    ::MissionAsset* MissionAsset() const;

    template <class T>
    T* FindAsset() const {
        const auto found = otherAssets_.find(std::type_index(typeid(T)));
        return found != otherAssets_.end() ? static_cast<T*>(found->second.get()) : nullptr;
    }

private:
    void ProvideMissionTable();
    RemoteTableStep* StepOf(OwnedElsewhere table) const;
    bool PrepareStepsOwnedElsewhere(const RemoteDataTexts& texts);
    void DiscardStepsOwnedElsewhere();

    bool _isReady = false;
    std::string dataVersion_ = kBuiltInDataVersion;
    std::unique_ptr<RemoteTableStep> missionStep_;
    std::unique_ptr<RemoteTableStep> shopStep_;
    std::unique_ptr<RemoteTableStep> equipmentStep_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> otherAssets_;
};

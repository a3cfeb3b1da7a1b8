// The remote data tables: the texts of one remote version, through the sheet converters and
// the step that applies them to a registry holding the built-in tables, as the loading screen
// runs it. The input holds the texts in the remote keys' order, separated by the byte 0x1E;
// missing texts are absent keys. After the step, the shop, loot-box and equipment tables that
// the shop and equipment texts change are read as the shop, the loot-box panel and the
// drop-rate list read them.
#include <map>
#include <memory>
#include <string>

#include "economy/Equipment/EquipmentAsset.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/Shop/DynamicCurrencyAmount.h"
#include "economy/Shop/InAppPurchaseAsset.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/EnumNames.h"
#include "engine/util/MainThreadQueue.h"
#include "foundation/assets/AssetController.h"
#include "foundation/data/RemoteSheetTexts.h"
#include "fuzz/FuzzSupport.h"
#include "services/RemoteConfigApply.h"

namespace {

constexpr char kSeparator = '\x1e';

class MapRemoteValues : public RemoteValues {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = values.find(std::string(key));
        return found != values.end() ? found->second : std::string(defaultValue);
    }
    std::map<std::string, std::string, std::less<>> values;
};

MapRemoteValues RemoteVersionOf(std::string_view text) {
    MapRemoteValues remote;
    remote.values[RemoteConfigApply::kLocalVersionKey] = "fuzz";
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources()) {
        if (text.empty()) {
            break;
        }
        const std::size_t end = text.find(kSeparator);
        remote.values[source.remoteKey] = std::string(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (!text.empty()) {
        remote.values["LanguageCSVString_FR"] = std::string(text);
    }
    return remote;
}

// One world for the whole run, with the registry loaded from the built-in content once.
AssetController& Registry() {
    static AssetController* assets = [] {
        fuzz::DataFolder();
        engine::MainThread::BindToCurrentThread();
        static engine::World world;
        return engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    }();
    return *assets;
}

void ReadShop(const InAppPurchaseAsset& catalogue, const AssetController& assets) {
    for (const auto& item : engine::EnumEntries<InAppPurchaseTypes::ShopItemType>()) {
        catalogue.Find(item.value);
        catalogue.IsRealMoneyProduct(item.value);
    }
    for (const auto& group : engine::EnumEntries<InAppPurchaseTypes::ShopItemHeaderType>()) {
        catalogue.TitleTextOf(group.value);
    }
    for (const auto& currency : engine::EnumEntries<CurrencyTypes::CurrencyType>()) {
        for (const int completedMissions : {0, 10, 1000}) {
            DynamicCurrencyAmount(catalogue.ShopDynamicCurrencyList,
                                  assets.AdPopUpRewardAsset.AdRewardConditionList, completedMissions,
                                  RoomTypes::RoomType::Room3, currency.value, 1.0f);
        }
    }
}

void ReadLootBoxes(const LootBoxAsset& boxes, const EquipmentAsset& equipment) {
    const LootBoxAsset::Owned none;
    for (const auto& box : engine::EnumEntries<LootBoxTypes::LootBoxType>()) {
        ShopTables::HasBoxAndKeyRows(static_cast<int>(box.value));
        boxes.GetLootBoxItems(box.value, equipment);
        boxes.HaveObtainAllItemOptimized(box.value, equipment, none);
        for (const float roll : {0.0f, 0.5f, 1.0f}) {
            boxes.DrawItem(box.value, equipment, none, [roll] { return roll; });
        }
    }
    for (const auto& piece : engine::EnumEntries<EquipmentTypes::EquipmentID>()) {
        equipment.GetEquipmentTierColor(piece.value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Registry();
    const MapRemoteValues remote = RemoteVersionOf(fuzz::Text(data, size));
    RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    const EquipmentAsset* equipment = ShopTables::Equipment();
    if (catalogue && boxes && equipment) {
        ReadShop(*catalogue, Registry());
        ReadLootBoxes(*boxes, *equipment);
    }
    return 0;
}

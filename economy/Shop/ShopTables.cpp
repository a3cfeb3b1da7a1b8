/*
 * Loads three shop tables from JSON files, hands them to the asset registry and installs the steps
 * through which remote texts later change the catalogue and the equipment. A step parses in
 * Prepare without touching its table and writes only in Commit, so a text that fails to parse
 * leaves the table as it was. The loot boxes get no step here. The accessors ask the registry on
 * each call and keep no pointer of their own.
 */
#include "economy/Shop/ShopTables.h"

#include <memory>
#include <optional>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/Shop/InAppPurchaseAsset.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/Files.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/BuiltInContent.h"
#include "foundation/converters/RemoteJsonRows.h"

namespace {

// No failure is passed on to the caller: a missing file or broken JSON is logged and ProvideTo
// carries on. Problems collected in the context, with the text itself readable, are only warnings.
template <class Asset>
void ReadEditorPart(const char* fileName, Asset& asset) {
    std::string text;
    if (!engine::ReadTextFile(BuiltInContent::Folder() / fileName, text)) {
        Debug::LogWarning(std::string("content/data/") + fileName + " is missing; its table starts empty");
        return;
    }
    std::string error;
    engine::ReadContext context;
    if (!engine::FromJsonText(text, asset, &error, &context)) {
        Debug::LogError(std::string("content/data/") + fileName + " is not JSON: " + error);
        return;
    }
    for (const std::string& problem : context.errors)
        Debug::LogWarning(std::string("content/data/") + fileName + ": " + problem);
}

class ShopTableStep : public RemoteTableStep {
public:
    explicit ShopTableStep(std::shared_ptr<InAppPurchaseAsset> table) : table_(std::move(table)) {}

    // Drops leftovers of an earlier load first. Both texts are parsed before either result is
    // stored, so shop_ and dynamic_ are set together or not at all. An empty return value means
    // success.
    std::optional<TableReadError> Prepare(const RemoteDataTexts& texts) override {
        Discard();
        auto shop = ReadRemoteJsonRows<ShopDataConverter>("ShopDataJSONString", texts.shopJSON);
        if (!shop)
            return shop.Error();
        auto dynamic =
            ReadRemoteJsonRows<ShopDynamicDataConverter>("ShopDynamicJSONString", texts.shopDynamicJSON);
        if (!dynamic)
            return dynamic.Error();
        shop_ = shop.TakeValue();
        dynamic_ = dynamic.TakeValue();
        return std::nullopt;
    }
    void Commit() override {
        // Does nothing unless Prepare succeeded, and the Discard after it keeps a second Commit
        // from applying the same rows again.
        if (shop_ && dynamic_)
            table_->UpdateData(*shop_, *dynamic_);
        Discard();
    }
    void Discard() override {
        shop_.reset();
        dynamic_.reset();
    }

private:
    // The same object that ProvideTo gives to the registry; sharing it also keeps the table alive
    // as long as the step.
    std::shared_ptr<InAppPurchaseAsset> table_;
    std::optional<std::vector<ShopDataConverter>> shop_;
    std::optional<std::vector<ShopDynamicDataConverter>> dynamic_;
};

class EquipmentTableStep : public RemoteTableStep {
public:
    explicit EquipmentTableStep(std::shared_ptr<EquipmentAsset> table) : table_(std::move(table)) {}

    // Follows the same order as the shop step, with one text: discard, parse, and store only on
    // success.
    std::optional<TableReadError> Prepare(const RemoteDataTexts& texts) override {
        Discard();
        auto rows = ReadRemoteJsonRows<EquipmentDataConverter>("EquipmentJSONString", texts.equipmentJSON);
        if (!rows)
            return rows.Error();
        rows_ = rows.TakeValue();
        return std::nullopt;
    }
    void Commit() override {
        // Empty when Prepare failed or was not called; the table then stays untouched.
        if (rows_)
            table_->UpdateData(*rows_);
        Discard();
    }
    void Discard() override { rows_.reset(); }

private:
    std::shared_ptr<EquipmentAsset> table_;
    std::optional<std::vector<EquipmentDataConverter>> rows_;
};

// Looks the table up afresh each time, so a call that comes too early gets null and a later one
// can succeed. The text in what goes into the log message.
template <class T>
T* Table(const char* what) {
    const AssetController* assets = AssetController::Instance();
    T* table = assets ? assets->FindAsset<T>() : nullptr;
    if (!table)
        LogMissingInstanceOnce(SimpleTypeName<T>(), what);
    return table;
}

}  // namespace

namespace ShopTables {

void ProvideTo(AssetController& assets) {
    // The catalogue stands for all three tables, as they are provided together below. A second
    // call therefore neither reads the files again nor replaces tables that are in use.
    if (assets.FindAsset<InAppPurchaseAsset>())
        return;
    auto catalogue = std::make_shared<InAppPurchaseAsset>();
    auto boxes = std::make_shared<LootBoxAsset>();
    auto equipment = std::make_shared<EquipmentAsset>();
    // The files are read before the tables are provided, so the registry is not handed one that is
    // still to be filled.
    ReadEditorPart("InAppPurchaseAsset.json", *catalogue);
    ReadEditorPart("LootBoxAsset.json", *boxes);
    ReadEditorPart("EquipmentAsset.json", *equipment);
    assets.ProvideAsset(catalogue);
    assets.ProvideAsset(boxes);
    assets.ProvideAsset(equipment);
    // Each step receives the pointer provided above and not a copy; otherwise a remote load would
    // update a table nobody looks at.
    assets.SetRemoteTableStep(AssetController::OwnedElsewhere::Shop,
                              std::make_unique<ShopTableStep>(catalogue));
    assets.SetRemoteTableStep(AssetController::OwnedElsewhere::Equipment,
                              std::make_unique<EquipmentTableStep>(equipment));
}

EquipmentAsset* Equipment() {
    return Table<EquipmentAsset>("the equipment catalogue");
}

LootBoxAsset* LootBoxes() {
    return Table<LootBoxAsset>("the loot boxes");
}

InAppPurchaseAsset* Catalogue() {
    return Table<InAppPurchaseAsset>("the shop catalogue");
}

bool HasBoxAndKeyRows(int lootBoxType) {
    const LootBoxAsset* boxes = LootBoxes();
    const InAppPurchaseAsset* catalogue = Catalogue();
    // The number is cast without a range check; one that matches no row finds no box and the
    // answer is false.
    const LootBoxData* box =
        boxes ? boxes->Find(static_cast<LootBoxTypes::LootBoxType>(lootBoxType)) : nullptr;
    // A key item counts as listed even when its entry is inactive, since Find does not look at
    // that flag.
    return box && catalogue && catalogue->Find(box->UnlockKeyShopItem) != nullptr;
}

}  // namespace ShopTables

/*
 * Turns rows of the remote shop tables into catalogue entries and answers lookups on them.
 * UpdateData swaps in the new multiplier list, then passes each shop row to UpdateRow, which
 * matches names to enum values through ExactRemoteName and pairs the comma-separated type and
 * value columns by position. A row with uneven lists or an unreadable grant keeps its entry in the
 * map but turns inactive. The lookups read the same map and do not look at the active flag, so a
 * caller that cares has to check it.
 */
#include "economy/Shop/InAppPurchaseAsset.h"

#include <algorithm>
#include <optional>

#include "economy/Shop/ExactRemoteName.h"
#include "foundation/converters/RemoteNumber.h"

namespace {

using ReceiveItemType = InAppPurchaseReceiveItem::ReceiveItemType;

// The result is a float, so whole numbers above 16,777,216 may be rounded to a neighbouring value.
float NumberOf(std::string_view text) {
    return static_cast<float>(RemoteNumber::ParseValue(text));
}

// Reads values[i] without a bounds check, so the caller must have compared the two lengths first.
std::vector<Currency> ReadPrice(const std::vector<std::string_view>& types,
                                const std::vector<std::string_view>& values) {
    std::vector<Currency> price;
    for (std::size_t i = 0; i < types.size(); ++i) {
        CurrencyTypes::CurrencyType type{};
        if (!ExactRemoteName::Read(types[i], type))
            continue;
        // The first entry of a currency wins, which keeps the price at one entry per currency: the
        // same currency listed with 5 and then 9 costs 5.
        const bool listed = std::any_of(price.begin(), price.end(),
                                        [type](const Currency& entry) { return entry.CurrencyType == type; });
        if (listed)
            continue;
        Currency entry;
        entry.CurrencyType = type;
        entry.Value = NumberOf(values[i]);
        price.push_back(entry);
    }
    return price;
}

// One "Kind_Id" entry; nothing (the row turns inactive) for a malformed one.
std::optional<InAppPurchaseReceiveItem> ReadReceive(std::string_view entry, std::string_view value) {
    // Exactly two parts are accepted, so an id that itself contains an underscore is rejected:
    // "Kind_A_B" splits into three.
    const std::vector<std::string_view> parts = ExactRemoteName::Split(entry, '_');
    InAppPurchaseReceiveItem item;
    if (parts.size() != 2 || !ExactRemoteName::Read(parts[0], item.ReceiveType))
        return std::nullopt;
    const std::string_view id = parts[1];
    item.ReceiveValue = NumberOf(value);
    // Stays false for a kind without a case below, such as None, so that entry is refused like one
    // with an unknown id.
    bool read = false;
    switch (item.ReceiveType) {
        case ReceiveItemType::Currency:
            read = ExactRemoteName::Read(id, item.ReceiveCurrency.CurrencyType);
            // The amount of a currency grant is held twice, here and in ReceiveValue, and both
            // have to agree.
            item.ReceiveCurrency.Value = item.ReceiveValue;
            break;
        case ReceiveItemType::ShopDynamic:
            read = ExactRemoteName::Read(id, item.ReceiveDynamicCurrencyType);
            break;
        case ReceiveItemType::LootBox:
            read = ExactRemoteName::Read(id, item.LootBoxType);
            break;
        case ReceiveItemType::Buff:
            read = ExactRemoteName::Read(id, item.BuffID);
            break;
        case ReceiveItemType::Shop:
            read = ExactRemoteName::Read(id, item.ShopItemType);
            break;
        case ReceiveItemType::Equipment:
            read = ExactRemoteName::Read(id, item.EquipmentID);
            break;
        default:
            break;
    }
    return read ? std::optional<InAppPurchaseReceiveItem>(item) : std::nullopt;
}

}  // namespace

void InAppPurchaseAsset::UpdateData(const std::vector<ShopDataConverter>& shopRows,
                                    const std::vector<ShopDynamicDataConverter>& dynamicRows) {
    // Built aside and moved in whole: the old list is replaced, not merged, and no rows at all
    // leave it empty.
    std::vector<ShopDynamicCurrencyData> dynamic;
    for (const ShopDynamicDataConverter& row : dynamicRows) {
        ShopDynamicCurrencyData data;
        data.Room = static_cast<RoomTypes::RoomType>(row.Room);
        data.CompletedMissionCount = row.CompleteMission;
        // A row always yields two multipliers, acorns first and yellow cheese second.
        data.DynamicCurrencyMultiplierDataList = {
            {CurrencyTypes::CurrencyType::AcornCurrency, row.AcornCurrency},
            {CurrencyTypes::CurrencyType::YellowCheeseCurrency, row.YellowCheeseCurrency}};
        dynamic.push_back(std::move(data));
    }
    ShopDynamicCurrencyList = std::move(dynamic);
    for (const ShopDataConverter& row : shopRows)
        UpdateRow(row);
}

void InAppPurchaseAsset::UpdateRow(const ShopDataConverter& row) {
    ShopItemType item{};
    // Checked before the map is indexed, because indexing would create an entry for a product that
    // names nothing.
    if (!ExactRemoteName::Read(row.ProductID, item) || item == ShopItemType::None)
        return;
    ShopItemHeaderType header{};
    // The result is not checked: an unknown group name does not reject the row.
    ExactRemoteName::Read(row.HeaderType, header);
    // Creates a default entry for a new product. An existing one is edited in place, so what the
    // row does not carry, such as the sprite, the visibility conditions and the discount, keeps
    // its built-in value.
    InAppPurchaseData& entry = InAppPurchaseDictionary[item];
    entry.ShopItemHeaderType = header;
    entry.ShopItemNameID = row.NameID;
    entry.ShopItemDescID = row.DescID;
    entry.Active = row.Active;
    entry.OneTimePurchase = row.OneTime;

    const auto spendTypes = ExactRemoteName::Split(row.SpendType, ',');
    const auto spendValues = ExactRemoteName::Split(row.SpValue, ',');
    const auto receiveTypes = ExactRemoteName::Split(row.ReceiveType, ',');
    const auto receiveValues = ExactRemoteName::Split(row.ReValue, ',');
    // Both loops over these lists index the values by the position of the type, so lengths must
    // match before either runs. Three types with two values, for example, end here: the texts are
    // already updated, while the price and the grants stay as they were.
    if (spendTypes.size() != spendValues.size() || receiveTypes.size() != receiveValues.size()) {
        Debug::LogWarning("[Shop] Remote row '" + row.ProductID +
                          "' has lists of different lengths; it is inactive");
        entry.Active = false;
        return;
    }
    entry.CurrencySpend = ReadPrice(spendTypes, spendValues);
    // Without this a second update would append the row's grants to those of the first.
    entry.ItemReceiveItem.clear();
    // An inactive row skips the loop, so its grant list ends up empty.
    for (std::size_t i = 0; i < receiveTypes.size() && entry.Active; ++i) {
        const std::optional<InAppPurchaseReceiveItem> receive =
            ReadReceive(receiveTypes[i], receiveValues[i]);
        if (!receive) {
            Debug::LogWarning("[Shop] Remote row '" + row.ProductID + "' grants '" +
                              std::string(receiveTypes[i]) + "', which names nothing; the item is inactive");
            // Grants read before the bad one stay in the list; the flag alone marks the item as
            // unusable.
            entry.Active = false;
            break;
        }
        entry.ItemReceiveItem.push_back(*receive);
    }
}

// The pointer leads into the map. Map nodes do not move on insertion, so it stays valid while the
// entry exists, but a later UpdateData may change what it points to.
const InAppPurchaseData* InAppPurchaseAsset::Find(ShopItemType item) const {
    const auto found = InAppPurchaseDictionary.find(item);
    return found != InAppPurchaseDictionary.end() ? &found->second : nullptr;
}

bool InAppPurchaseAsset::IsRealMoneyProduct(ShopItemType item) const {
    const InAppPurchaseData* entry = Find(item);
    // One real-money entry is enough, even beside other currencies; an empty price gives false.
    return entry &&
           std::any_of(entry->CurrencySpend.begin(), entry->CurrencySpend.end(), [](const Currency& price) {
               return price.CurrencyType == CurrencyTypes::CurrencyType::RealMoney;
           });
}

int InAppPurchaseAsset::TitleTextOf(ShopItemHeaderType group) const {
    const auto found = TitleLanguageID.find(group);
    return found != TitleLanguageID.end() ? found->second : 0;
}

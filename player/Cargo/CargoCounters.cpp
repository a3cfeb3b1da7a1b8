/*
 * Adds up carried currency records by kind and shows the sums on the cargo counters. SumCargo
 * folds the records into a CargoTotals, and CargoCounterLabels::Draw sends each total through a
 * formatter to DrawCounter, which switches the counter on or off and sets its text. Nothing is
 * kept between calls, so a change in the cargo shows only after summing and drawing again.
 */
#include "player/Cargo/CargoCounters.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;

// Shows the counter's container only while it counts something.
void DrawCounter(const engine::Ref<engine::ui::Text>& label, bool shown, const std::string& text) {
    engine::ui::Text* counter = label.Get();
    if (!counter)
        return;
    engine::Transform* container = counter->gameObject().transform().Parent();
    // A text without a parent is switched itself, so it still disappears at zero.
    engine::GameObject& shownObject = container ? container->gameObject() : counter->gameObject();
    shownObject.SetActive(shown);
    if (shown)
        counter->SetText(text);
}

}  // namespace

CargoTotals SumCargo(const std::vector<Currency>& records) {
    CargoTotals totals;
    for (const Currency& record : records) {
        switch (record.CurrencyType) {
            case CurrencyType::AcornCurrency:
                totals.acorn += static_cast<double>(record.Value);
                break;
            case CurrencyType::YellowCheeseCurrency:
                totals.yellowCheese += record.Value;
                break;
            case CurrencyType::DiamondCurrency:
                totals.diamond += record.Value;
                break;
            case CurrencyType::WhiteCheeseCurrency:
                totals.whiteCheese += record.Value;
                break;
            case CurrencyType::LootBoxKeyTier1:
                totals.keyT1 += record.Value;
                break;
            case CurrencyType::LootBoxKeyTier2:
                totals.keyT2 += record.Value;
                break;
            case CurrencyType::LootBoxKeyTier3:
                totals.keyT3 += record.Value;
                break;
            case CurrencyType::Items:
                // Mission items are counted by Part, not by Value, and a record without pieces
                // changes neither the count nor the picture. Records with 2 and then 3 pieces give
                // 5, with the item type of the second.
                if (record.Part > 0) {
                    totals.missionItems += record.Part;
                    totals.missionItem = record.ItemType;
                }
                break;
            default:
                break;
        }
    }
    return totals;
}

std::string FormatAcornCount(double acorns) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return std::to_string(static_cast<long long>(std::nearbyint(acorns)));
}

std::string FormatCargoAmount(float amount) {
    // Rounding to whole tenths first leaves only integer arithmetic: 2.54 becomes 25 tenths and
    // reads "2.5", while 2.96 becomes 30 and reads "3".
    const long long tenths = std::llround(static_cast<double>(amount) * 10.0);
    const long long whole = tenths / 10;
    const long long tenth = std::llabs(tenths % 10);
    // Integer division loses the sign when the whole part is zero. For -0.5 the tenths are -5 and
    // the whole is 0, so the minus has to be added by hand.
    std::string text = (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (tenth != 0)
        text += "." + std::to_string(tenth);
    return text;
}

void CargoCounterLabels::Draw(const CargoTotals& totals) const {
    DrawCounter(acorn, totals.acorn != 0.0, FormatAcornCount(totals.acorn));
    DrawCounter(cheese, totals.yellowCheese != 0.0f, FormatCargoAmount(totals.yellowCheese));
    DrawCounter(whiteCheese, totals.whiteCheese != 0.0f, FormatCargoAmount(totals.whiteCheese));
    DrawCounter(diamond, totals.diamond != 0.0f, FormatCargoAmount(totals.diamond));
    DrawCounter(keyT1, totals.keyT1 != 0.0f, FormatCargoAmount(totals.keyT1));
    DrawCounter(keyT2, totals.keyT2 != 0.0f, FormatCargoAmount(totals.keyT2));
    DrawCounter(keyT3, totals.keyT3 != 0.0f, FormatCargoAmount(totals.keyT3));
    DrawCounter(missionItem, totals.missionItems != 0,
                FormatCargoAmount(static_cast<float>(totals.missionItems)));
    engine::ui::Image* image = missionItemImage.Get();
    const AssetController* assets = AssetController::Instance();
    // The image keeps its earlier sprite when no mission item is carried or no sprite is found for
    // it.
    if (image && assets && totals.missionItem)
        if (const auto sprite = assets->GameDropItemsAsset.GetDropItemSprite(*totals.missionItem))
            image->SetSprite(*sprite);
}

/*
 * Builds the rich-text strings for upgrade stats and costs. Amounts and stats all end in
 * PlainNumber, with percentages rounded beforehand. The secondary cost text walks the cost list,
 * asks the wallet about each entry and wraps the amount in a gradient or a plain colour tag.
 * Nothing is kept between calls, and the wallet and the currency table may both be null.
 */
#include "economy/Upgrades/UIPlayerUpgradeCostTexts.h"

#include <charconv>
#include <cmath>

#include "economy/CurrencyController.h"
#include "foundation/data/ColorAsset.h"
#include "foundation/data/GameCurrencyAsset.h"
#include "foundation/extensions/ColorExtension.h"

namespace UpgradeCostTexts {

namespace {

constexpr int kEntriesPerLine = 2;

bool IsCount(HoplinGameDataKeys::PlayerUpgradeType kind) {
    return kind == HoplinGameDataKeys::PlayerUpgradeType::SlotCapacity ||
           kind == HoplinGameDataKeys::PlayerUpgradeType::SideZapper;
}

std::string SecondaryEntry(const Currency& entry, bool covered, const GameCurrencyData* display,
                           engine::Color cannotAffordColour) {
    // Without display data the sprite name is empty, but the tag and the amount are still written.
    const std::string sprite = display ? display->CurrencyIconTextSprite : std::string();
    std::string text = "<size=100%><sprite name=" + sprite + "></size>";
    const std::string amount = PlainNumber(entry.Value);
    if (covered) {
        const std::string preset =
            display ? ColorAsset::PresetName(display->CurrencyColorPreset) : std::string();
        text += "<gradient=" + preset + "> " + amount + " </gradient>";
    } else {
        // Takes the first six characters of the hex text, as the tag is written with six digits.
        const std::string rgb = ColorExtension::ColorToHex(cannotAffordColour).substr(0, 6);
        text += "<color=#" + rgb + "> " + amount + " </color>";
    }
    return text;
}

}  // namespace

std::string PlainNumber(float value) {
    // The shortest form of any float fits easily in 32 characters, so the error code is not
    // needed. std::to_chars writes no terminating zero, hence the string built up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string StatText(HoplinGameDataKeys::PlayerUpgradeType kind, float stat) {
    return StatText(stat, !IsCount(kind));
}

std::string StatText(float stat, bool isPercentage) {
    if (!isPercentage) {
        return PlainNumber(stat);
    }
    // Scaling by 1000, rounding and dividing by 10 leaves one decimal of a percent: 0.1256 becomes
    // 125.6, then 126, then 12.6, shown as "12.6%". The cast back to float lets PlainNumber print
    // 12.6 without a long tail of digits.
    const double tenths = std::round(static_cast<double>(stat) * 1000.0) / 10.0;
    return PlainNumber(static_cast<float>(tenths)) + "%";
}

std::string SecondaryCostText(const std::vector<Currency>& cost, const CurrencyController* wallet,
                              const GameCurrencyAsset* currencies, engine::Color cannotAffordColour) {
    std::string text;
    // Starts at 1 because the first entry is shown in the row's primary currency box.
    for (std::size_t index = 1; index < cost.size(); ++index) {
        const Currency& entry = cost[index];
        // Each entry is judged on its own, so some can show as covered while others do not.
        // Without a wallet none is.
        const bool covered = wallet && wallet->CanAfford(entry);
        const GameCurrencyData* display =
            currencies ? currencies->GetCurrencyData(entry.CurrencyType) : nullptr;
        text += SecondaryEntry(entry, covered, display, cannotAffordColour);
        // As the index starts at 1, the break follows entries 2, 4 and so on: three secondary
        // entries give two on the first line and one on the second.
        if (index % kEntriesPerLine == 0) {
            text += "<br>";
        }
    }
    return text;
}

}  // namespace UpgradeCostTexts

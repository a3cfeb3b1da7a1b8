/*
 * Builds display strings by plain concatenation, and no method here keeps state between calls.
 * Currency amounts go through FormatToFourCharString, which chooses the suffix and the size tags;
 * the currency methods then append a unit word or a sprite. The two record methods first turn the
 * record into one ordered list and walk that. Words and currency rows are looked up through
 * AssetController on each call, and without a controller the text falls back to an empty word or a
 * bare amount.
 */
#include "foundation/extensions/FormatStringExtension.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/SaturatingCast.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;
using HeadingType = UpgradeItemAsset::UpgradeItemData::UpgardeHeadingType;

constexpr int kArmourHeadingTextId = 29;
constexpr int kZapperHeadingTextId = 30;
constexpr int kCollectorHeadingTextId = 31;
constexpr int kHelperHeadingTextId = 32;
constexpr int kLevelWordTextId = 47;

// Threshold and divisor are separate because the K row starts at 10 000 but divides by 1 000: 12
// 345 becomes 12.3 with K. Rows must stay sorted from largest to smallest, since the search stops
// at the first match.
struct Suffix {
    double threshold;
    double divisor;
    const char* text;
};
// The first threshold the number reaches picks the suffix; 10 000 (not 1 000) starts the K range
// so that four digits still show whole.
constexpr Suffix kSuffixes[] = {
    {1e15, 1e15, "Q"}, {1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e4, 1e3, "K"},
};

// The shortest text that reads back as the same number: "0", "-3", "-2.5".
std::string PlainNumberText(double number) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// The largest double has 309 digits before the point, so the buffer holds any value at the zero or
// one decimals used here; longer output would be cut off by snprintf.
std::string FixedText(double number, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    return buffer;
}

// At most one decimal and no trailing zero.
std::string OneOptionalDecimal(double number) {
    std::string text = FixedText(number, 1);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

// The sign is put on after padding, so -5 becomes "-05" and not "-5".
std::string TwoDigits(long long value) {
    const long long magnitude = value < 0 ? -value : value;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

std::string Text(int textId) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.GetText(textId) : std::string();
}

// Null when there is no controller, so callers test the row before reading it.
const GameCurrencyData* DisplayRowOf(CurrencyType type) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->GameCurrencyAsset.GetCurrencyData(type) : nullptr;
}

struct AmountOfRecord {
    CurrencyType type;
    double amount;
    const char* unit;
};

// The order in which a record's amounts are written.
std::vector<AmountOfRecord> AmountsInDisplayOrder(const CurrencyData& data) {
    // Both record methods see only the currencies listed here; a new one needs a row before it can
    // appear in either text.
    return {
        {CurrencyType::AcornCurrency, data.AcornCurrency, "Acorn(s)"},
        {CurrencyType::YellowCheeseCurrency, data.YellowCheeseCurrency, "Yellow Cheese(s)"},
        {CurrencyType::BlueCheeseCurrency, data.BlueCheeseCurrency, "Blue Cheese(s)"},
        {CurrencyType::OrangeCheeseCurrency, data.OrangeCheeseCurrency, "Orange Cheese(s)"},
        {CurrencyType::WhiteCheeseCurrency, data.WhiteCheeseCurrency, "White Cheese(s)"},
        {CurrencyType::DiamondCurrency, data.DiamondCurrency, "Diamond(s)"},
    };
}

std::string AmountText(const AmountOfRecord& entry, bool resizeFont, bool includeUnit) {
    std::string text = FormatStringExtension::FormatToFourCharString(entry.amount, resizeFont);
    if (includeUnit)
        text += entry.unit;
    return text;
}

}  // namespace

std::string FormatStringExtension::FormatToFourCharString(double number, bool resizeFont) {
    // Zero, negative, infinite and NaN values leave here, so the suffix search and the rounding
    // below deal only with positive finite numbers.
    if (number <= 0.0 || !std::isfinite(number))
        return PlainNumberText(number);
    const Suffix* suffix = nullptr;
    for (const Suffix& candidate : kSuffixes) {
        if (number >= candidate.threshold) {
            suffix = &candidate;
            break;
        }
    }
    std::string numberText;
    if (suffix) {
        // Cut, not rounded, so the text doesn't overstate the amount: 999 999 / 1 000 * 10 is
        // 9999.99, cut to 9999, which gives 999.9 and K. Rounding would show 1000K instead.
        const double cutToOneDecimal = std::trunc(number / suffix->divisor * 10.0) / 10.0;
        numberText = OneOptionalDecimal(cutToOneDecimal);
    } else {
        // Rounding first sends halves away from zero, so 2.5 shows as 3; printf alone would
        // usually round that tie to the even 2.
        numberText = FixedText(std::round(number), 0);
    }
    // Only a suffixed number can contain a point, because the other branch prints no decimals.
    const std::size_t point = numberText.find('.');
    if (point != std::string::npos) {
        numberText = "<size=100%>" + numberText.substr(0, point) +
                     (resizeFont ? "</size><size=80%>." : "</size><size=100%>.") +
                     numberText.substr(point + 1) + "</size>";
    }
    if (resizeFont) {
        if (!suffix)
            return "<size=100%>" + numberText + "</size>";
        return "<size=95%>" + numberText + "</size><size=100%><space=1.5px>" + suffix->text + "</size>";
    }
    if (!suffix)
        return numberText;
    return "<size=100%>" + numberText + "</size><size=100%><space=1.5px>" + suffix->text + "</size>";
}

std::string FormatStringExtension::FormatTimeInSeconds(float seconds) {
    // Times beyond the 32-bit range are held at its ends.
    const long long t = SaturatingCast<int>(seconds);
    // 3599 gives "59:59" and 3600 gives "1:00:00"; 3725 splits into 1 hour, 125 / 60 = 2 minutes
    // and 5 seconds, so "1:02:05".
    if (t < 3600)
        return TwoDigits((t % 3600) / 60) + ":" + TwoDigits(t % 60);
    return std::to_string(t / 3600) + ":" + TwoDigits((t % 3600) / 60) + ":" + TwoDigits(t % 60);
}

std::string FormatStringExtension::FormatTimeInSecondsToMinute(float seconds, const std::string& prefix) {
    // A started minute counts as a full one: 60 seconds give 1, 61 give 2.
    const double minutes = std::ceil(static_cast<double>(seconds) / 60.0);
    // Converting an infinity or NaN to an integer is undefined, so those become 0.
    const long long whole = std::isfinite(minutes) ? static_cast<long long>(minutes) : 0;
    return std::to_string(whole) + "<size=80%>" + prefix + "</size>";
}

std::string FormatStringExtension::FormatCurrency(const Currency& currency, bool resizeFont,
                                                  bool includeUnit) {
    // Written as a negated comparison so that NaN also yields the empty text.
    if (!(currency.Value > 0.0f))
        return std::string();
    std::string text = FormatToFourCharString(currency.Value, resizeFont);
    if (includeUnit) {
        if (const GameCurrencyData* row = DisplayRowOf(currency.CurrencyType))
            text += text == "1" ? row->CurrencyName : row->CurrencyPluralName;
    }
    return text;
}

std::string FormatStringExtension::FormatCurrencyToTextSprite(const Currency& currency, bool gradient) {
    // Decided before the row lookup, so this type needs no display row and its value is ignored.
    if (currency.CurrencyType == CurrencyType::RealMoney)
        return "RealMoney";
    const GameCurrencyData* row = DisplayRowOf(currency.CurrencyType);
    // Without a row there is neither sprite nor colour name, so the bare amount is returned even
    // when a gradient was asked for.
    if (!row)
        return FormatToFourCharString(currency.Value, false);
    std::string text;
    if (gradient) {
        // The preset's enumerator name goes straight into the tag, so renaming an enumerator
        // changes which gradient the text asks for.
        text = " <gradient=" + std::string(engine::EnumName(row->CurrencyColorPreset)) + ">" +
               FormatToFourCharString(currency.Value, true) + "</gradient>";
    } else {
        text = FormatToFourCharString(currency.Value, false);
    }
    return text + " <sprite name=" + row->CurrencyIconTextSprite + ">";
}

std::string FormatStringExtension::FormatCurrencyData(const CurrencyData& data, bool resizeFont,
                                                      bool includeUnit) {
    std::string text;
    for (const AmountOfRecord& entry : AmountsInDisplayOrder(data)) {
        if (entry.amount > 0.0)
            text += AmountText(entry, resizeFont, includeUnit);
    }
    return text.empty() ? std::string("0") : text;
}

std::string FormatStringExtension::FormatCurrencyDataOneCurrency(const CurrencyData& data,
                                                                 CurrencyTypes::CurrencyType currencyType,
                                                                 bool resizeFont, bool includeUnit) {
    // A type missing from the list and a listed one with nothing in it both run through to the "0"
    // below.
    for (const AmountOfRecord& entry : AmountsInDisplayOrder(data)) {
        if (entry.type == currencyType && entry.amount > 0.0)
            return AmountText(entry, resizeFont, includeUnit);
    }
    return "0";
}

std::string FormatStringExtension::FormatUpgradeHeading(HeadingType heading) {
    switch (heading) {
        case HeadingType::TovikArmor:
            return Text(kArmourHeadingTextId);
        case HeadingType::TovikZapper:
            return Text(kZapperHeadingTextId);
        case HeadingType::Collector:
            return Text(kCollectorHeadingTextId);
        case HeadingType::Helper:
            return Text(kHelperHeadingTextId);
        case HeadingType::None:
            break;
    }
    // Reached for None and for any value outside the enumeration.
    return std::string();
}

std::string FormatStringExtension::FormatLevelType(HoplinGameDataKeys::LevelType level) {
    const std::string spaced = SpaceBeforeDigits(engine::EnumName(level));
    const std::string levelWord = Text(kLevelWordTextId);
    constexpr std::string_view kLevel = "Level";
    std::string text;
    std::size_t from = 0;
    // The search runs over the spaced name while the result grows separately, so a localised word
    // that itself contains "Level" is not replaced again. "Level12" is first spaced to "Level 12",
    // then the word is swapped and the tail " 12" is appended after the loop.
    for (std::size_t at = spaced.find(kLevel); at != std::string::npos; at = spaced.find(kLevel, from)) {
        text.append(spaced, from, at - from);
        text += levelWord;
        from = at + kLevel.size();
    }
    text.append(spaced, from, std::string::npos);
    return text;
}

std::string FormatStringExtension::FormatRoomType(RoomTypes::RoomType room) {
    return SpaceBeforeDigits(engine::EnumName(room));
}

std::string FormatStringExtension::SpaceBeforeDigits(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string text;
    text.reserve(name.size() + 2);
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The index test protects the look back at the previous character and prevents a leading
        // space. Only the first digit of a run gets a space, so 12 stays together, and nothing is
        // inserted from digit to letter: "A1B2" becomes "A 1B 2".
        if (i > 0 && isDigit(name[i]) && !isDigit(name[i - 1]))
            text += ' ';
        text += name[i];
    }
    return text;
}

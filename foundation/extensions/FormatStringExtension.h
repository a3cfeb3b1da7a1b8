#pragma once

#include <string>

#include "economy/Upgrades/data/UpgradeItemAsset.h"
#include "economy/data/Currency.h"
#include "foundation/data/CurrencyData.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/RoomTypes.h"

// The one place where numbers, times, currency amounts, levels and upgrade headings become
// display text. The texts carry the rich-text size, space, gradient and inline-sprite tags that
// give the game's numbers their look. Names and words come from the registry's assets at the
// moment of the call, so a text made after a language switch is in the new language.
class FormatStringExtension {
public:
    // Short number: below 10 000 the whole number; from there a value cut to one decimal with
    // the suffix K, M, B, T or Q. With resizeFont the number is drawn at 95 % beside the suffix
    // and its decimals at 80 %. Zero and negative numbers come back in the plain number format.
    static std::string FormatToFourCharString(double number, bool resizeFont);
    // "mm:ss" below an hour, "h:mm:ss" from an hour; the seconds are cut to whole seconds.
    static std::string FormatTimeInSeconds(float seconds);
    // Whole minutes rounded up, then the unit text at 80 %.
    static std::string FormatTimeInSecondsToMinute(float seconds, const std::string& prefix);

    // Empty for an amount of 0 or less. The unit is the currency's name when the amount reads
    // exactly 1 and its plural name otherwise, so it agrees with the number shown.
    static std::string FormatCurrency(const Currency& currency, bool resizeFont, bool includeUnit);
    // The amount followed by the currency's inline sprite, optionally in its colour gradient.
    static std::string FormatCurrencyToTextSprite(const Currency& currency, bool gradient);
    // Every positive amount one after the other (acorn, yellow, blue, orange, white cheese,
    // diamond), with fixed English unit words; "0" when none is positive.
    static std::string FormatCurrencyData(const CurrencyData& data, bool resizeFont, bool includeUnit);
    // One amount of the record; "0" for a currency the record has no amount of, or none above 0.
    static std::string FormatCurrencyDataOneCurrency(const CurrencyData& data,
                                                     CurrencyTypes::CurrencyType currencyType,
                                                     bool resizeFont, bool includeUnit);

    static std::string FormatUpgradeHeading(UpgradeItemAsset::UpgradeItemData::UpgardeHeadingType heading);
    // "Level12" becomes the localised word for level, a space and 12.
    static std::string FormatLevelType(HoplinGameDataKeys::LevelType level);
    // "Room3" becomes "Room 3"; None stays "None".
    static std::string FormatRoomType(RoomTypes::RoomType room);

    // A space wherever a letter run meets a digit run: "Room3" -> "Room 3".
    static std::string SpaceBeforeDigits(std::string_view name);
};
